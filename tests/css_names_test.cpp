// The CSS named colors and the name nearest to a color, against a search of every name.

#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color/css_names.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace velmora {
namespace {

using test::rgb;

TEST(CssNames, AllNamesOfCssColor4InAnyCase)
{
    ASSERT_EQ(cssNamedColorCount(), 148u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < cssNamedColorCount(); ++i)
        names.emplace(cssColorName(i));
    EXPECT_EQ(names.size(), 148u);
    EXPECT_EQ(colorNamed("navy"), rgb(0, 0, 128));
    EXPECT_EQ(colorNamed("Navy"), rgb(0, 0, 128));
    EXPECT_EQ(colorNamed("REBECCAPURPLE"), rgb(0x66, 0x33, 0x99));
    EXPECT_EQ(colorNamed("SteelBlue"), rgb(70, 130, 180));
    EXPECT_EQ(colorNamed("grey"), colorNamed("gray"));
    for (const char* other : {"", "navyy", "nav", "navy blue", "transparent", "currentcolor"})
        EXPECT_EQ(colorNamed(other), std::nullopt) << other;
}

TEST(CssNames, ANamedColorIsCalledByItsName)
{
    EXPECT_EQ(nearestColorName(rgb(0, 0, 128)).name, "navy");
    EXPECT_TRUE(nearestColorName(rgb(0, 0, 128)).exact);
    // Of two names for one color, the first in alphabetical order.
    EXPECT_EQ(nearestColorName(rgb(0, 255, 255)).name, "aqua");
    EXPECT_EQ(nearestColorName(rgb(128, 128, 128)).name, "gray");
    for (std::size_t i = 0; i < cssNamedColorCount(); ++i) {
        const auto color = colorNamed(cssColorName(i));
        ASSERT_TRUE(color.has_value());
        const ColorName named = nearestColorName(*color);
        EXPECT_TRUE(named.exact) << cssColorName(i);
        EXPECT_EQ(colorNamed(named.name), color) << cssColorName(i);
    }
}

TEST(CssNames, TheNearestNameIsTheNearestOfAllByOklabDistance)
{
    EXPECT_EQ(nearestColorName(rgb(70, 130, 181)).name, "steelblue");
    EXPECT_FALSE(nearestColorName(rgb(70, 130, 181)).exact);
    EXPECT_EQ(nearestColorName(rgb(26, 43, 60)).exact, false);

    std::mt19937 random(148);
    std::uniform_int_distribution<int> anyColor(0, test::kColorCount - 1);
    for (int i = 0; i < 2000; ++i) {
        const ColorValue color = test::nthColor(anyColor(random));
        const Oklab lab = toOklab(color);
        const ColorName nearest = nearestColorName(color);
        const double distance = oklabDistance(lab, toOklab(*colorNamed(nearest.name)));
        for (std::size_t k = 0; k < cssNamedColorCount(); ++k)
            ASSERT_LE(distance, oklabDistance(lab, toOklab(*colorNamed(cssColorName(k)))))
                << hexColorText(color) << " is nearer to " << cssColorName(k) << " than to "
                << nearest.name;
    }
}

// A color next to one of the colors with two names is called by the same name as that color
// itself: the first in alphabetical order, never the other spelling.
TEST(CssNames, ANearColorTakesTheSameOfTwoNamesAsTheNamedColor)
{
    const struct
    {
        ColorValue near;
        std::string_view name;
    } nearColors[] = {
        {rgb(0, 255, 254), "aqua"},         {rgb(255, 1, 255), "fuchsia"},
        {rgb(129, 128, 128), "gray"},       {rgb(169, 169, 168), "darkgray"},
        {rgb(47, 79, 80), "darkslategray"}, {rgb(105, 105, 104), "dimgray"},
        {rgb(211, 211, 210), "lightgray"},  {rgb(119, 136, 152), "lightslategray"},
        {rgb(112, 128, 145), "slategray"},
    };
    for (const auto& [near, name] : nearColors) {
        const ColorName nearest = nearestColorName(near);
        EXPECT_FALSE(nearest.exact) << name;
        EXPECT_EQ(nearest.name, name) << hexColorText(near);
    }
}

} // namespace
} // namespace velmora
