// The harmonies in the details panel on the real window: each row shows the set turned from the
// current color, follows it and the analogous angle; a click makes a swatch current, "Store all"
// stores a row from the cursor as one step, and "Copy" gives its CSS custom properties.

#include "color/color_text.h"
#include "test_support.h"
#include "widgets/color_box.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/harmony_swatches.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QClipboard>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

class HarmonySwatchesTest : public testing::TestWithParam<Harmony>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        ASSERT_TRUE(test::chooseMenuItem(window, c.detailsAction));
        ASSERT_TRUE(test::waitUntil([&] { return harmonies().isVisible(); }));
        window.editor().writeColor(kColor, ColorStep::Typing);
    }
    HarmonySwatches& harmonies() { return window.harmonies(); }

    static constexpr ColorValue kColor = rgb(40, 120, 200);
    MainWindow window;
    const Controls& c = window.controls();
};

TEST_P(HarmonySwatchesTest, ShowsTheSetOfTheCurrentColorAndStoresItAsOneStep)
{
    const Harmony harmony = GetParam();
    EXPECT_EQ(harmonies().colors(harmony), harmonyColors(kColor, harmony));
    window.storedColors().storeCurrentColor(); // the cursor moves on to slot 1
    ASSERT_EQ(window.storedColors().storeIndex(), 1);
    const auto before = window.storedColors().state();
    QTest::mouseClick(harmonies().storeButton(harmony), Qt::LeftButton);
    const std::vector<ColorValue> set = harmonyColors(kColor, harmony);
    for (std::size_t i = 0; i < set.size(); ++i)
        EXPECT_EQ(c.storedSlots[1 + i]->color(), set[i]) << i;
    window.history().undo();
    EXPECT_EQ(window.storedColors().state(), before);

    QTest::mouseClick(harmonies().copyButton(harmony), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), harmonies().cssVariables(harmony));

    ColorBox* last = harmonies().swatches(harmony).back();
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(c.swatch->color(), set.back());
}

INSTANTIATE_TEST_SUITE_P(Sets, HarmonySwatchesTest,
                         testing::Values(Harmony::Complementary, Harmony::Analogous,
                                         Harmony::Triadic, Harmony::SplitComplementary,
                                         Harmony::Tetradic, Harmony::Square));

TEST_F(HarmonySwatchesTest, FollowsTheColorAndTheAngle)
{
    window.editor().writeColor(rgb(200, 30, 30), ColorStep::Typing);
    EXPECT_EQ(harmonies().colors(Harmony::Triadic),
              harmonyColors(rgb(200, 30, 30), Harmony::Triadic));
    QSpinBox* angle = harmonies().angleBox();
    angle->setFocus();
    angle->selectAll();
    QTest::keyClicks(angle, QStringLiteral("45"));
    EXPECT_EQ(harmonies().colors(Harmony::Analogous),
              harmonyColors(rgb(200, 30, 30), Harmony::Analogous, 45));
}

TEST_F(HarmonySwatchesTest, CopiesCustomProperties)
{
    const std::vector<ColorValue> set = harmonyColors(kColor, Harmony::Complementary);
    ASSERT_EQ(set.size(), 2u);
    QTest::mouseClick(harmonies().copyButton(Harmony::Complementary), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("--complementary-1: #2878C8;\n--complementary-2: %1;")
                  .arg(QString::fromStdString(hexColorText(set[1]))));
}

} // namespace
} // namespace velmora
