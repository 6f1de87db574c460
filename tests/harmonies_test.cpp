// Harmonies turned in OKLCH: each color's hue turned from the color's own by the set's angles,
// its lightness kept, and where sRGB holds no such chroma, about the most it holds, as a search
// of the sRGB cube finds it.

#include "color/color_spaces.h"
#include "color/harmonies.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using test::rgb;

double hueDifference(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360);
    return std::min(d, 360 - d);
}

TEST(Harmonies, EachSetTurnsTheHueByItsAnglesAndKeepsTheLightness)
{
    const struct
    {
        Harmony harmony;
        std::vector<double> turns;
    } sets[] = {
        {Harmony::Complementary, {0, 180}},     {Harmony::Analogous, {0, -30, 30}},
        {Harmony::Triadic, {0, 120, 240}},      {Harmony::SplitComplementary, {0, 150, 210}},
        {Harmony::Tetradic, {0, 60, 180, 240}}, {Harmony::Square, {0, 90, 180, 270}},
    };
    const ColorValue muted = rgb(120, 100, 140); // of low chroma: every turn stays inside sRGB
    const Oklch base = toOklch(muted);
    for (const auto& set : sets) {
        const std::vector<ColorValue> colors = harmonyColors(muted, set.harmony);
        ASSERT_EQ(colors.size(), set.turns.size());
        EXPECT_EQ(colors[0], muted);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const Oklch seen = toOklch(colors[i]);
            EXPECT_LT(hueDifference(seen.hue, base.hue + set.turns[i]), 1.5) << i;
            EXPECT_NEAR(seen.lightness, base.lightness, 0.004) << i;
            EXPECT_NEAR(seen.chroma, base.chroma, 0.004) << i;
        }
    }
    EXPECT_EQ(harmonyTurns(Harmony::Analogous, 45), (std::vector<double>{0, -45, 45}));
}

// The most chroma sRGB holds at about this lightness and hue, by a search of the cube.
double mostChromaInSrgb(double lightness, double hue)
{
    double most = 0;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                const Oklch c = toOklch(rgb(r, g, b));
                if (std::abs(c.lightness - lightness) < 0.01 && hueDifference(c.hue, hue) < 2)
                    most = std::max(most, c.chroma);
            }
    return most;
}

TEST(Harmonies, ATurnOutsideSrgbTakesAboutTheMostChromaItHolds)
{
    const ColorValue gold = rgb(255, 215, 0); // its complement at this lightness is far outside
    const Oklch base = toOklch(gold);
    const ColorValue complement = harmonyColors(gold, Harmony::Complementary)[1];
    const Oklch seen = toOklch(complement);
    const double most = mostChromaInSrgb(base.lightness, base.hue + 180);
    ASSERT_GT(most, 0);
    EXPECT_LT(seen.chroma, base.chroma);
    EXPECT_NEAR(seen.chroma, most, 0.03);
    EXPECT_NEAR(seen.lightness, base.lightness, 0.02);
    EXPECT_LT(hueDifference(seen.hue, base.hue + 180), 3);
}

} // namespace
} // namespace velmora
