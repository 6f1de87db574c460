// The recent colors on the real window: which changes of the current color enter the row, newest
// first and each once, sixteen at most; a click makes one current and a drag stores it; Edit /
// "Clear recent colors" empties the row, and the row comes back in the next run.

#include "selector/image_selector.h"
#include "test_support.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"
#include "window/color_editor.h"
#include "window/color_history.h"
#include "window/controls.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QDrag>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::rgb;

// Each test gets a window of its own, already shown, so the row starts empty and nothing carries
// over from the test before.
class RecentColorsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    ColorHistory& recent() { return window.recentColors(); }
    // Reads the row as a user sees it, from box 0 on, so the order of the result is the order on
    // screen. isVisibleTo asks about the box relative to the row, so the answer holds even when
    // the row itself is not on screen.
    std::vector<ColorValue> shown()
    {
        std::vector<ColorValue> colors;
        for (int i = 0; i < ColorHistory::kLength; ++i)
            if (recent().box(i)->isVisibleTo(&recent()))
                colors.push_back(recent().box(i)->color());
        return colors;
    }
    // Turns a position inside the picture into one in the widget by adding the border on both
    // axes: at(20, 30) is (20 + kBorder, 30 + kBorder).
    static QPoint at(int x, int y) { return {x + PictureArea::kBorder, y + PictureArea::kBorder}; }

    MainWindow window;
    // Refers into window, so it must stay declared after it: members are initialized in the order
    // of declaration.
    const Controls& c = window.controls();
};

struct StepCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    ColorStep step;
    bool enters;
};

constexpr StepCase kSteps[] = {
    {"Pick", ColorStep::Pick, true},
    {"ScreenPick", ColorStep::ScreenPick, true},
    {"Paste", ColorStep::Paste, true},
    {"Drop", ColorStep::Drop, true},
    {"StoredColor", ColorStep::StoredColor, true},
    {"DetailsSwatch", ColorStep::DetailsSwatch, true},
    {"Typing", ColorStep::Typing, false},
    {"Slider", ColorStep::Slider, false},
    {"DetailsFigure", ColorStep::Details, false},
    {"RecentColor", ColorStep::RecentColor, false},
};

class RecentColorsStepTest : public RecentColorsTest, public testing::WithParamInterface<StepCase>
{
};

TEST_P(RecentColorsStepTest, OnlyChosenColorsEnter)
{
    // The color is the same in every case and only the step differs, so the step alone decides
    // whether the row takes it.
    window.editor().writeColor(rgb(1, 2, 3), GetParam().step);
    EXPECT_EQ(shown(), GetParam().enters ? std::vector<ColorValue>{rgb(1, 2, 3)}
                                         : std::vector<ColorValue>{});
}

INSTANTIATE_TEST_SUITE_P(Steps, RecentColorsStepTest, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecentColorsTest, NewestFirstEachOnceSixteenAtMost)
{
    auto pick = [this](int i) { window.editor().writeColor(rgb(i, 0, 0), ColorStep::Paste); };
    pick(1);
    pick(2);
    pick(1); // a repeat moves to the front
    EXPECT_EQ(shown(), (std::vector<ColorValue>{rgb(1, 0, 0), rgb(2, 0, 0)}));
    // With 1 and 2 already in, this makes twenty different colors. At a length of sixteen the row
    // keeps 20 down to 5, and 1 to 4 drop off the end.
    for (int i = 3; i <= 20; ++i)
        pick(i);
    std::vector<ColorValue> expected;
    for (int i = 20; i > 20 - ColorHistory::kLength; --i)
        expected.push_back(rgb(i, 0, 0));
    EXPECT_EQ(shown(), expected);
    // The list behind the row must agree with the boxes, not merely be cut when shown.
    EXPECT_EQ(recent().colors(), expected);
}

TEST_F(RecentColorsTest, TypingAndUndoLeaveTheRowAlone)
{
    window.editor().writeColor(rgb(9, 9, 9), ColorStep::StoredColor);
    test::typeOver(c.redField, QStringLiteral("200"));
    c.greenField->setFocus(); // the typing ends
    window.history().undo();
    window.history().undo();
    window.history().redo();
    EXPECT_EQ(shown(), std::vector<ColorValue>{rgb(9, 9, 9)});
}

TEST_F(RecentColorsTest, ASlotClickEntersAndOnePressOnThePictureEntersOnce)
{
    // Fills the slot without making its color current; the click below does that.
    window.storedColors().setSlot(4, rgb(10, 20, 30));
    QTest::mouseClick(c.storedSlots[4], Qt::LeftButton);
    window.expand();
    ASSERT_TRUE(test::waitUntil([&] { return c.pictureArea->isVisible(); }));
    PictureArea* area = c.pictureArea;
    // One press, three moves and a release: the row must gain a single entry from them, the color
    // current at the end.
    QTest::mousePress(area, Qt::LeftButton, {}, at(20, 30));
    for (int x : {60, 120, 180}) {
        QTest::mouseMove(area, at(x, 100));
        // The move's frame ends, so that each move picks.
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().pickFrameRunning(); }));
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(200, 120));
    const auto current = window.editor().channels();
    ASSERT_TRUE(current);
    const ColorValue picked = rgb((*current)[0], (*current)[1], (*current)[2]);
    // Were both colors the same, the repeat rule would leave one entry and the check below could
    // not tell the two sources apart.
    ASSERT_NE(picked, rgb(10, 20, 30));
    EXPECT_EQ(shown(), (std::vector<ColorValue>{picked, rgb(10, 20, 30)}));
}

TEST_F(RecentColorsTest, AClickMakesCurrentWithoutReorderingAndADragStores)
{
    window.editor().writeColor(rgb(1, 1, 1), ColorStep::Paste);
    window.editor().writeColor(rgb(2, 2, 2), ColorStep::Paste);
    // Box 1 holds the older color, so moving it to the front would show as a changed order.
    QTest::mouseClick(recent().box(1), Qt::LeftButton);
    EXPECT_EQ(c.swatch->color(), rgb(1, 1, 1));
    EXPECT_EQ(shown(), (std::vector<ColorValue>{rgb(2, 2, 2), rgb(1, 1, 1)}));

    ColorBox* from = recent().box(0);
    const QPoint start = from->rect().center();
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    // Two pixels past Qt's drag threshold, so that the move counts as a drag and not as part of a
    // click.
    QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 2, 0));
    auto* started = from->findChild<QDrag*>();
    ASSERT_NE(started, nullptr);
    ColorBox* to = c.storedSlots[7];
    // The drag's events are sent to the slot by hand. They only point to the mime data, which
    // belongs to the QDrag, so the drag must live until the drop is handled.
    QDragEnterEvent enter(to->rect().center(), Qt::CopyAction, started->mimeData(), Qt::LeftButton,
                          {});
    QApplication::sendEvent(to, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(to->rect().center(), Qt::CopyAction, started->mimeData(), Qt::LeftButton,
                       {});
    QApplication::sendEvent(to, &dropped);
    QTest::mouseRelease(from, Qt::LeftButton, {}, start);
    EXPECT_EQ(to->color(), rgb(2, 2, 2));
    // The color alone is not enough: the slot must also count as stored.
    EXPECT_TRUE(window.storedColors().holdsStoredColor(7));
}

TEST_F(RecentColorsTest, TheEditMenuClearsTheRow)
{
    window.editor().writeColor(rgb(1, 1, 1), ColorStep::Paste);
    ASSERT_TRUE(test::chooseMenuItem(window, c.clearRecentAction));
    EXPECT_EQ(shown(), std::vector<ColorValue>{});
    EXPECT_EQ(recent().colors(), std::vector<ColorValue>{});
}

TEST(RecentColorsKept, TheRowComesBackInTheNextRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.conf"));
    {
        // The first run ends with this block: history, settings and window are destroyed, in that
        // order, before the second run opens the same file.
        MainWindow window;
        KeptSettings settings;
        // The path is set before the history is built on these settings, in both runs.
        settings.keep(path);
        ColorHistory recent(window.editor(), settings);
        window.editor().writeColor(rgb(5, 5, 5), ColorStep::Paste);
        window.editor().writeColor(rgb(6, 6, 6), ColorStep::Drop);
    }
    MainWindow window;
    KeptSettings settings;
    settings.keep(path);
    ColorHistory recent(window.editor(), settings);
    EXPECT_EQ(recent.colors(), (std::vector<ColorValue>{rgb(6, 6, 6), rgb(5, 5, 5)}));
    // Names count from 1 while boxes count from 0, and the color is given in hex: 6, 6, 6 is
    // #060606.
    EXPECT_EQ(recent.box(0)->accessibleName(), QStringLiteral("Recent color 1, #060606"));
}

} // namespace
} // namespace velmora
