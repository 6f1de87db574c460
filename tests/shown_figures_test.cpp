// The HSV, HSL and OKLCH figures as shown: every 8-bit color comes back from them.

#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color/shown_figures.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Every color comes back from the figures the details panel shows for it, rounded as shown.
TEST(ShownFigures, EveryColorComesBackFromItsShownHsvHslAndOklch)
{
    int failures = 0;
    for (int n = 0; n < test::kColorCount && failures < 5; ++n) {
        const ColorValue c = test::nthColor(n);
        const ShownHsv hsv = shownHsv(c);
        const ShownHsl hsl = shownHsl(c);
        const ShownOklch lch = shownOklch(c);
        const ColorValue fromShownHsv = fromHsv({hsv.hue, hsv.saturation / 100, hsv.value / 100});
        const ColorValue fromShownHsl =
            fromHsl({hsl.hue, hsl.saturation / 100, hsl.lightness / 100});
        const ColorValue fromShownOklch = fromOklch({lch.lightness / 100, lch.chroma, lch.hue});
        if (fromShownHsv != c || fromShownHsl != c || fromShownOklch != c) {
            ADD_FAILURE() << hexColorText(c) << " via HSV " << hexColorText(fromShownHsv)
                          << ", HSL " << hexColorText(fromShownHsl) << ", OKLCH "
                          << hexColorText(fromShownOklch);
            ++failures;
        }
    }
}

} // namespace
} // namespace velmora
