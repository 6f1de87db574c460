// WCAG 2.x contrast: the ratio against the standard's figures, its verdicts and its cut figure
// at every threshold, and the nearest color that reaches a ratio against a brute-force walk over
// the lightness.

#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color/contrast.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace velmora {
namespace {

using test::rgb;

TEST(Contrast, ContrastMatchesTheWcagReferenceFigures)
{
    EXPECT_DOUBLE_EQ(relativeLuminance(rgb(0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(relativeLuminance(rgb(255, 255, 255)), 1);
    EXPECT_DOUBLE_EQ(contrastRatio(rgb(0, 0, 0), rgb(255, 255, 255)), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(rgb(255, 255, 255), rgb(0, 0, 0)), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(rgb(26, 43, 60), rgb(26, 43, 60)), 1);

    struct Figure
    {
        ColorValue text, background;
        const char* ratio;
    };
    const Figure figures[] = {
        {rgb(0, 0, 0), rgb(255, 255, 255), "21.00:1"},
        {rgb(0x77, 0x77, 0x77), rgb(255, 255, 255), "4.47:1"}, // 4.478
        {rgb(0x76, 0x76, 0x76), rgb(255, 255, 255), "4.54:1"},
        {rgb(0x94, 0x94, 0x94), rgb(255, 255, 255), "3.03:1"},
        {rgb(0x59, 0x59, 0x59), rgb(255, 255, 255), "7.00:1"},
        {rgb(26, 43, 60), rgb(128, 128, 255), "4.43:1"},
        {rgb(255, 255, 255), rgb(128, 128, 255), "3.25:1"}, // 3.2597
        {rgb(0xEF, 0, 0), rgb(255, 255, 255), "4.49:1"},    // 4.4997, which fails AA
        {rgb(26, 43, 60), rgb(26, 43, 60), "1.00:1"},
    };
    for (const Figure& f : figures)
        EXPECT_EQ(contrastRatioText(contrastRatio(f.text, f.background)), f.ratio)
            << hexColorText(f.text) << " on " << hexColorText(f.background);
}

TEST(Contrast, VerdictsHoldForTheExactRatio)
{
    struct Case
    {
        double ratio;
        bool aaNormal, aaLarge, aaaNormal, aaaLarge;
    };
    const Case cases[] = {
        {21, true, true, true, true},        {7, true, true, true, true},
        {6.99, true, true, false, true},     {4.5, true, true, false, true},
        {4.4999, false, true, false, false}, {3, false, true, false, false},
        {2.99, false, false, false, false},  {1, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ratio);
        const ContrastVerdicts v = contrastVerdicts(k.ratio);
        EXPECT_EQ(v.aaNormal, k.aaNormal);
        EXPECT_EQ(v.aaLarge, k.aaLarge);
        EXPECT_EQ(v.aaaNormal, k.aaaNormal);
        EXPECT_EQ(v.aaaLarge, k.aaaLarge);
    }
}

// The shown figure never contradicts its verdict: over the whole cube on white, black and the
// starting background, a figure of 4.50 or more is an AA pass and one below a fail, and so on for
// 3:1 and 7:1. (Rounded to two decimals, 60,160 figures contradicted their verdicts here.)
TEST(Contrast, TheContrastFigureAgreesWithItsVerdictsAtEveryThreshold)
{
    int contradictions = 0;
    for (ColorValue background : {kWhite, kBlack, rgb(128, 128, 255)}) {
        for (int n = 0; n < test::kColorCount && contradictions < 5; ++n) {
            const ColorValue c = test::nthColor(n);
            const double ratio = contrastRatio(c, background);
            const ContrastVerdicts v = contrastVerdicts(ratio);
            for (auto [threshold, verdict] :
                 {std::pair{3.0, v.aaLarge}, std::pair{4.5, v.aaNormal}, {7.0, v.aaaNormal}}) {
                if (std::abs(ratio - threshold) > 0.01)
                    continue; // far from a threshold the two decimals cannot disagree with it
                const double shown = std::stod(contrastRatioText(ratio));
                if ((shown >= threshold) != verdict) {
                    ADD_FAILURE() << hexColorText(c) << " on " << hexColorText(background)
                                  << " shows " << contrastRatioText(ratio) << " for " << ratio;
                    ++contradictions;
                }
            }
        }
    }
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
