// Tints and shades in OKLCH lightness, and the nearest color that reaches a contrast ratio,
// checked against a brute-force walk over the lightness.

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

// The lightness nearest the color's among those whose color reaches the ratio, found by walking
// every 1/2000 of the lightness range.
std::optional<double> bruteForceLightness(ColorValue color, ColorValue background, double ratio)
{
    const Oklch lch = toOklch(color);
    std::optional<double> best;
    for (int i = 0; i <= 2000; ++i) {
        const double l = i / 2000.0;
        if (contrastRatio(fromOklch({l, lch.chroma, lch.hue}), background) < ratio)
            continue;
        if (!best || std::abs(l - lch.lightness) < std::abs(*best - lch.lightness))
            best = l;
    }
    return best;
}

TEST(NearestPassingColor, AgreesWithABruteForceSearch)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> anyColor(0, test::kColorCount - 1);
    int searched = 0;
    for (int i = 0; i < 300; ++i) {
        const ColorValue color = test::nthColor(anyColor(random));
        const ColorValue background = i % 3 == 0 ? kWhite : test::nthColor(anyColor(random));
        for (double ratio : {4.5, 7.0}) {
            SCOPED_TRACE(testing::Message() << hexColorText(color) << " on "
                                            << hexColorText(background) << " for " << ratio);
            const auto found = nearestPassingColor(color, background, ratio);
            const auto brute = bruteForceLightness(color, background, ratio);
            if (contrastRatio(color, background) >= ratio) {
                EXPECT_EQ(found, color);
                continue;
            }
            ++searched;
            ASSERT_EQ(found.has_value(), brute.has_value());
            if (!found)
                continue;
            EXPECT_GE(contrastRatio(*found, background), ratio);
            const double l = toOklch(color).lightness;
            EXPECT_LE(std::abs(toOklch(*found).lightness - l), std::abs(*brute - l) + 0.002);
        }
    }
    EXPECT_GT(searched, 100); // most random pairs fail and need the search
}

TEST(NearestPassingColor, TheRedThatJustFailsOnWhiteGetsDarkerByAStep)
{
    const ColorValue red = rgb(0xEF, 0, 0);
    ASSERT_LT(contrastRatio(red, kWhite), 4.5);
    const auto passing = nearestPassingColor(red, kWhite, 4.5);
    ASSERT_TRUE(passing.has_value());
    EXPECT_GE(contrastRatio(*passing, kWhite), 4.5);
    EXPECT_LT(toOklch(*passing).lightness, toOklch(red).lightness);
    EXPECT_NEAR(toOklch(*passing).hue, toOklch(red).hue, 2);
}

TEST(NearestPassingColor, NothingWhereNoColorReachesTheRatio)
{
    // Against mid grey neither black (5.3:1) nor white (4.0:1) reaches 7:1.
    EXPECT_EQ(nearestPassingColor(rgb(128, 0, 0), rgb(128, 128, 128), 7), std::nullopt);
    EXPECT_TRUE(nearestPassingColor(rgb(128, 0, 0), rgb(128, 128, 128), 4.5).has_value());
}

} // namespace
} // namespace velmora
