// The swatch's tooltip and screen-reader description follow the background color too: a change of
// the background alone, and its undo and redo, give the contrast against the new one.

#include "test_support.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QAccessible>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::rgb;

// White (the current color at start) against each background; the ratios are WCAG 2.x's,
// worked out apart from Velmora: 1.05 / 0.0727 for #1A2B3C, 1.05 / 0.3225 for #8080FF.
constexpr char kOnNavy[] = "#FFFFFF\n"
                           "rgb(255, 255, 255)\n"
                           "hsl(0, 0%, 100%)\n"
                           "Contrast with the background color #1A2B3C: 14.43:1\n"
                           "Normal text: AA pass, AAA pass\n"
                           "Large text: AA pass, AAA pass";
constexpr char kOnStartBackground[] = "#FFFFFF\n"
                                      "rgb(255, 255, 255)\n"
                                      "hsl(0, 0%, 100%)\n"
                                      "Contrast with the background color #8080FF: 3.25:1\n"
                                      "Normal text: AA fail, AAA fail\n"
                                      "Large text: AA pass, AAA fail";

TEST(SwatchTooltip, FollowsAChangeOfTheBackgroundAlone)
{
    MainWindow window;
    ASSERT_TRUE(test::showWindow(window));
    const Controls& c = window.controls();
    StoredColors& stored = window.storedColors();
    stored.setSlot(0, rgb(26, 43, 60));

    struct Step
    {
        const char* what;
        std::function<void()> change;
        const char* told;
    };
    const Step steps[] = {
        {"Set as background color", [&] { stored.setBackgroundFromSlot(0); }, kOnNavy},
        {"Undo", [&] { window.history().undo(); }, kOnStartBackground},
        {"Redo", [&] { window.history().redo(); }, kOnNavy},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(c.swatch->color(), kWhite) << step.what;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.swatch);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Description).toStdString(), step.told) << step.what;
        EXPECT_EQ(c.swatch->toolTip().toStdString(), step.told) << step.what;
    }
}

} // namespace
} // namespace velmora
