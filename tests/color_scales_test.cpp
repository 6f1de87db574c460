// Tints and shades in OKLCH lightness.

#include "color/color_scales.h"
#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace velmora {
namespace {

using test::rgb;

TEST(TintsAndShades, RunFromLightToDarkThroughTheColorInEvenLightnessSteps)
{
    for (ColorValue color : {rgb(26, 43, 60), rgb(255, 0, 0), rgb(70, 130, 180), rgb(0, 0, 0)}) {
        SCOPED_TRACE(hexColorText(color));
        for (int steps : {1, 5, 9}) {
            const auto row = tintsAndShades(color, steps);
            ASSERT_EQ(row.size(), std::size_t(2 * steps + 1));
            EXPECT_EQ(row[std::size_t(steps)], color);
            const double l = toOklch(color).lightness;
            // Within what sRGB's gamut and its 8-bit steps near black allow.
            constexpr double kTolerance = 0.03;
            for (std::size_t i = 1; i < row.size(); ++i)
                EXPECT_LE(toOklch(row[i]).lightness, toOklch(row[i - 1]).lightness + 1e-9);
            for (int i = 0; i < steps; ++i) {
                // Step i of each side lies (i + 1) / (steps + 1) of the way to white or black.
                const double t = double(steps - i) / (steps + 1);
                EXPECT_NEAR(toOklch(row[std::size_t(i)]).lightness, l + (1 - l) * t, kTolerance);
                const double s = double(i + 1) / (steps + 1);
                EXPECT_NEAR(toOklch(row[std::size_t(steps + 1 + i)]).lightness, l * (1 - s),
                            kTolerance);
            }
        }
    }
}

TEST(TintsAndShades, KeepTheHue)
{
    const ColorValue steelBlue = rgb(70, 130, 180);
    const double hue = toOklch(steelBlue).hue;
    const auto row = tintsAndShades(steelBlue, 5);
    for (std::size_t i = 1; i + 1 < row.size(); ++i)
        EXPECT_NEAR(toOklch(row[i]).hue, hue, 3) << hexColorText(row[i]);
}

} // namespace
} // namespace velmora
