#include "color/color_text.h"
#include "color/shown_figures.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::rgb;

struct Reading
{
    const char* text;
    ColorValue color;
};

TEST(ColorText, ReadsEveryCommonForm)
{
    constexpr ColorValue navy = rgb(26, 43, 60);
    const Reading readings[] = {
        // Hex, with or without "#", either case, blanks and line breaks around.
        {"#1A2B3C", navy},
        {"#1a2b3c", navy},
        {"1a2b3c", navy},
        {"1A2B3C", navy},
        {"  #1A2B3C\n", navy},
        {"\r\n1a2b3c\r\n", navy},
        {"\t#1A2B3C ", navy},
        // CSS short form.
        {"#abc", rgb(0xAA, 0xBB, 0xCC)},
        {"#ABC", rgb(0xAA, 0xBB, 0xCC)},
        {"#000", rgb(0, 0, 0)},
        {"#fff\n", rgb(255, 255, 255)},
        // CSS rgb(), commas or blanks, numbers or percentages.
        {"rgb(26, 43, 60)", navy},
        {"RGB(26,43,60)", navy},
        {"rgb(26 43 60)", navy},
        {"rgb( 26 , 43 , 60 )", navy},
        {"rgb(26.4, 43, 59.5)", navy},
        {" rgb(26, 43, 60)\n", navy},
        {"rgb(10% 20% 30%)", rgb(26, 51, 77)}, // 25.5, 51 and 76.5, halves up as in browsers
        {"rgb(0%, 50%, 100%)", rgb(0, 128, 255)},
        {"rgb(12.5% 0% 0%)", rgb(32, 0, 0)},
        // CSS hsl(), as browsers turn it into RGB.
        {"hsl(0, 100%, 50%)", rgb(255, 0, 0)},
        {"hsl(120 100% 25%)", rgb(0, 128, 0)},
        {"HSL(240deg, 100%, 50%)", rgb(0, 0, 255)},
        {"hsl(360, 100%, 50%)", rgb(255, 0, 0)},
        {"hsl(0, 0%, 100%)\n", rgb(255, 255, 255)},
        {"hsl(210, 40%, 17%)", rgb(26, 43, 61)}, // the copy of #1A2B3C, its percents rounded
        {"hsl(30, 50%, 60%)", rgb(204, 153, 102)},
        {"hsl(210, 39.5%, 16.9%)", navy}, // the copy of #1A2B3C as it is written now
        {"hsl(0.5turn 100% 50%)", rgb(0, 255, 255)},
        {"hsl(200grad 100% 50%)", rgb(0, 255, 255)},
        {"hsl(3.14159rad 100% 50%)", rgb(0, 255, 255)},
        {"hsl(210 39.5 16.9)", navy}, // plain numbers count as percent without commas
        // CSS declarations and values with their ";", as copied from a style sheet.
        {"color: #1A2B3C;", navy},
        {"#1a2b3c;", navy},
        {"background-color: rgb(26, 43, 60);", navy},
        {"  --brand-color:navy ;\n", rgb(0, 0, 128)},
        {"border-color: hsl(210, 39.5%, 16.9%)", navy},
        // Hex with alpha, which is dropped, and 0x.
        {"#1A2B3CFF", navy},
        {"#1a2b3c80", navy},
        {"#abcd", rgb(0xAA, 0xBB, 0xCC)},
        {"0x1A2B3C", navy},
        {"0X1a2b3c", navy},
        // Alpha in every place CSS gives it.
        {"rgba(26, 43, 60, 0.5)", navy},
        {"rgb(26, 43, 60, 1)", navy},
        {"rgba(26, 43, 60, 50%)", navy},
        {"rgb(26 43 60 / 50%)", navy},
        {"rgb(26 43 60/.5)", navy},
        {"hsla(210, 39.5%, 16.9%, 0.3)", navy},
        {"hsl(210 39.5% 16.9% / 30%)", navy},
        // hwb(), lab(), lch(), oklab(), oklch(): the reference conversions of CSS Color 4.
        {"hwb(210 10% 76.5%)", navy},
        {"hwb(120 0% 49.8039% / 1)", rgb(0, 128, 0)},
        {"lab(46.2775% -47.5621 48.5837)", rgb(0, 128, 0)},
        {"lab(46.2775 -38.04968% 38.86696%)", rgb(0, 128, 0)},
        {"lch(46.2775% 67.9892 134.3912)", rgb(0, 128, 0)},
        {"lch(55% 60 270)", rgb(33, 135, 237)},
        {"oklab(51.975% -0.1403 0.10768)", rgb(0, 128, 0)},
        {"oklab(51.975% -35.075% 26.92%)", rgb(0, 128, 0)},
        {"oklab(0.51975 -0.1403 0.10768 / 0.5)", rgb(0, 128, 0)},
        {"oklch(62.8% 0.2577 29.23)", rgb(255, 0, 0)},
        {"oklch(51.975% 44.215% 142.495)", rgb(0, 128, 0)},
        {"OKLCH(0.8 0.15 160deg)", rgb(82, 219, 156)},
        {"oklch(28.26% 0.03883 249.34)", navy},
        // Outside sRGB: mapped in, as browsers show it.
        {"oklch(100% 0.3 30)", rgb(255, 255, 255)},
        {"oklch(0% 0.3 30)", rgb(0, 0, 0)},
        // The 148 named colors in any case.
        {"navy", rgb(0, 0, 128)},
        {"Navy", rgb(0, 0, 128)},
        {" STEELBLUE\n", rgb(70, 130, 180)},
        {"RebeccaPurple", rgb(0x66, 0x33, 0x99)},
        {"color: navy;", rgb(0, 0, 128)},
        // Plain triples.
        {"(26,43,60)", navy},
        {"( 26, 43, 60 )", navy},
        {"26,43,60", navy},
        {"26, 43, 60", navy},
        {"26 43 60", navy},
        {"26\t43\t60", navy},
        {"26 43 60\n", navy},
        {"0 0 0", rgb(0, 0, 0)},
        {"255,255,255", rgb(255, 255, 255)},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(testing::Message() << '"' << r.text << '"');
        const auto color = readColorText(r.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(*color, r.color);
    }
}

TEST(ColorText, NearMissesNameNoColor)
{
    const char* const nearMisses[] = {
        "",
        "   ",
        "\n",
        "#",
        // Hex of the wrong length or with a letter that is no digit.
        "#1A2B3",
        "#1A2B3C4",
        "#1A2B3G",
        "1A2B3",
        "1A2B3C4",
        "1A2B3G",
        "#ab",
        "#1A2B3C4D5",
        "#1A2B3CF",
        // The short form needs its "#"; other prefixes are not taken.
        "abc",
        "&h1A2B3C",
        "0x1A2B3",
        "0x1A2B3C4",
        "0x",
        "0xabc",
        "x1A2B3C",
        "# 1A2B3C",
        // Two colors, or a color inside other text.
        "#1A2B3C #FFFFFF",
        "1A 2B 3C",
        "1a2b3c\nfoo",
        // Declarations not quite right.
        "color: #1A2B3C; background: #FFFFFF;",
        "color #1A2B3C",
        "color: ;",
        ";",
        ":",
        "#1A2B3C;;",
        "co lor: navy",
        ": navy",
        "color: navy: red",
        // Names not quite right.
        "navyy",
        "nav",
        "navy blue",
        "transparent", // a color, but one that shows none: see AlphaIsReadBesideTheColor
        "currentColor",
        // rgb() not quite right.
        "rgb(26, 43)",
        "rgb(26, 43, 60",
        "rgb 26, 43, 60",
        "rgb (26,43,60)",
        "rgb(256, 0, 0)",
        "rgb(-1, 0, 0)",
        "rgb(10%, 20, 30%)",
        "rgb(101% 0% 0%)",
        "rgb(26,43,60)x",
        "rgb(26, 43 60)",
        "rgb(26 43 60 /)",
        "rgb(26 43 60 / 50% / 1)",
        "rgb(26, 43, 60 / 1)",
        "rgb(26 43 60 50%)",
        "rgba(26, 43, 60, 2)",
        "rgb(26 43 60 / x)",
        "rgb(26,43,60,1,1)",
        "rgb(1e1, 0, 0)",
        "rgb(26., 43, 60)",
        "rgb()",
        // hsl() not quite right.
        "hsl(210, 40, 17%)",
        "hsl(210%, 40%, 17%)",
        "hsl(361, 40%, 17%)",
        "hsl(210, 101%, 17%)",
        "hsl(210, 40%)",
        "hsl(210deg%, 40%, 17%)",
        "hsl(210px, 40%, 17%)",
        "hsl(-10, 40%, 17%)",
        // hwb(), lab(), lch(), oklab(), oklch() not quite right.
        "hwb(210, 10%, 20%)",
        "hwb(210 10%)",
        "lab(50 50)",
        "lab(50, 50, 0)",
        "lab(101 0 0)",
        "lab(-1 0 0)",
        "lab(50 50 0 0)",
        "lch(50% -10 0)",
        "lch(50% 10 400)",
        "oklab(50% 0.1)",
        "oklch(62.8% 0.2577)",
        "oklch(62.8%, 0.2577, 29.23)",
        "oklch(162.8% 0.2577 29.23)",
        "oklch(1.5 0.2577 29.23)",
        "oklch(62.8% 0.2577 29.23deg%)",
        "oklch(62.8% 0.2577 1e1)",
        "okl(62.8% 0.2577 29.23)",
        "oklch 62.8% 0.2577 29.23",
        "oklch(62.8% 0.2577 29.23",
        "cmyk(0, 0, 0, 0)",
        // color() not quite right: CSS Color 4 gives a space and three channels, no commas, and
        // no fallback color.
        "color(srgb 0.1 0.2)",
        "color(srgb 0.1 0.2 0.3 0.4)",
        "color(srgb, 0.1, 0.2, 0.3)",
        "color(0.1 0.2 0.3)",
        "color(srgb)",
        "color()",
        "color(display-p3 0.26374 0.59085 0.16434, red)",
        "color(--brand 0.1 0.2 0.3)",
        "color(display_p3 1 0 0)",
        "color(srgb 0.1 0.2 0.3 / 1.5)",
        "color(srgb 0.1 0.2 0.3 /)",
        "color(srgb 0.1deg 0.2 0.3)",
        "color(srgb 1e-1 0.2 0.3)",
        "color(hsl 0.1 0.2 0.3)",
        "color(none 0.1 0.2 0.3)",
        "rgb(none, 0, 0)", // the legacy form with commas takes no "none"
        "hsla(none, 0%, 50%, 1)",
        "oklch(50% 0 nones)",
        "color (srgb 0.1 0.2 0.3)",
        // A control character is no digit and no sign: folding its case made DLE (0x10) a "0"
        // and ENQ (0x05) a "%".
        "\x10"
        "x1A2B3C",
        "\x10"
        "X1A2B3C",
        "rgb(10\x05 20\x05 30\x05)",
        "oklch(62.8\x05 0.2577 29.23)",
        // Triples not quite right.
        "(26,43,60",
        "26,43,60)",
        "((26,43,60))",
        "26,43",
        "26,43,60,70",
        "26,,43,60",
        "26, 43 60",
        "26 43",
        "26 43 60 70",
        "256,0,0",
        "-1,0,0",
        "+26,43,60",
        "26.5,43,60",
        "1e2,0,0",
        "26;43;60",
        "(26%,43,60)",
        "0255,0,0",
        "26,43,60,",
        // A single number is a channel, not a color.
        "12",
        "255",
    };
    for (const char* text : nearMisses) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_EQ(readColorText(text), std::nullopt);
    }
}

// color() to 8 bits, as browsers show it; the unrounded conversions are in color_spaces_test.
TEST(ColorText, ReadsColorFunctionInEveryPredefinedSpace)
{
    const Reading readings[] = {
        {"color(srgb 0 0.5 0)", rgb(0, 128, 0)},
        {"color(srgb 0.1 0.2 0.3)", rgb(26, 51, 77)},    // 25.5, 51 and 76.5, halves up
        {"color(srgb 10% 20% 30%)", rgb(26, 51, 77)},    // a percentage of 1
        {"COLOR(SRGB 0.1 .2 30%)", rgb(26, 51, 77)},     // names in any case
        {"color( srgb  0.1 0.2 0.3 )", rgb(26, 51, 77)}, // blanks around
        {"color(srgb-linear 0.5 0.5 0.5)", rgb(188, 188, 188)},
        {"color(display-p3 0.26374 0.59085 0.16434)", rgb(0, 153, 0)},     // predefined-006
        {"color(rec2020 0.1264752 0.1264752 0.1264752)", rgb(20, 20, 20)}, // rec2020-gamma-001
        {"color(xyz-d50 12.266% 22.836% 3.093%)", rgb(0, 153, 0)},         // predefined-017
        {"color(xyz 0.07719 0.15438 0.02573)", rgb(0, 128, 0)},
        {"color(xyz-d65 0.95046 1 1.08906)", rgb(255, 255, 255)},
        {"background: color(a98-rgb 1 1 1 / 1);", rgb(255, 255, 255)},
        {"color(prophoto-rgb 0 0 0)", rgb(0, 0, 0)},
        // Outside sRGB: mapped in as oklch() is, from the color's own OKLCH lightness, chroma
        // and hue.
        {"color(display-p3 1 0 0)", *readColorText("oklch(64.8574% 0.299485 28.9581)")},
        {"color(srgb 1.2 0.5 -0.1)", *readColorText("oklch(80.3286% 0.234096 45.5512)")},
        {"color(rec2020 0 1 0)", *readColorText("oklch(82.9777% 0.468333 152.5951)")},
        // A component left out, "none", counts as 0.
        {"color(srgb 0.1 none 0.3)", rgb(26, 0, 77)},
        {"color(display-p3 none NONE none)", rgb(0, 0, 0)},
        {"oklch(59.987% 0 none)", rgb(128, 128, 128)},
        {"hsl(none 0% 50%)", rgb(128, 128, 128)},
        {"lab(none 0 0)", rgb(0, 0, 0)},
        {"color(srgb 2 2 2)", rgb(255, 255, 255)},
        {"color(srgb -1 -1 -1)", rgb(0, 0, 0)},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(testing::Message() << '"' << r.text << '"');
        const auto color = readColorText(r.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(hexColorText(*color), hexColorText(r.color));
    }
}

TEST(ColorText, AlphaIsReadBesideTheColor)
{
    constexpr ColorValue navy = rgb(26, 43, 60);
    struct Case
    {
        const char* text;
        ColorValue color;
        double alpha;
    };
    const Case cases[] = {
        {"#1a2b3c", navy, 1},
        {"#1A2B3CFF", navy, 1},
        {"#1a2b3c80", navy, 128 / 255.0},
        {"#1A2B3C00", navy, 0},
        {"#abcd", rgb(0xAA, 0xBB, 0xCC), 0xDD / 255.0},
        {"#abcf", rgb(0xAA, 0xBB, 0xCC), 1},
        {"0x1A2B3C", navy, 1},
        {"rgb(26 43 60 / 0.5)", navy, 0.5},
        {"rgb(26 43 60 / 50%)", navy, 0.5},
        {"rgba(26, 43, 60, 0.25)", navy, 0.25},
        {"rgb(26, 43, 60)", navy, 1},
        {"RGBA(26 43 60 / 0)", navy, 0},
        {"hsl(210 39.5% 16.9% / 30%)", navy, 0.3},
        {"oklch(28.26% 0.03883 249.34 / .75)", navy, 0.75},
        {"color(srgb 0.1 0.2 0.3 / 0.5)", rgb(26, 51, 77), 0.5},
        {"color(display-p3 0.26374 0.59085 0.16434 / 20%)", rgb(0, 153, 0), 0.2},
        {"transparent", rgb(0, 0, 0), 0},
        {"rgb(26 43 60 / none)", navy, 0},
        {"Transparent", rgb(0, 0, 0), 0},
        {"background: transparent;", rgb(0, 0, 0), 0},
        {"navy", rgb(0, 0, 128), 1},
        {"26,43,60", navy, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << '"' << k.text << '"');
        const auto reading = readColorReading(k.text);
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(reading->color, k.color);
        EXPECT_DOUBLE_EQ(reading->alpha, k.alpha);
        // The color alone drops the alpha; a fully transparent one is no color to take.
        EXPECT_EQ(readColorText(k.text), k.alpha == 0 ? std::nullopt : std::optional(k.color));
    }
}

TEST(ColorText, SixHexDigitsAreTheHexFieldsOwnForm)
{
    EXPECT_TRUE(isSixHexDigits("1a2B3c"));
    for (const char* text : {"", "1a2b3", "1a2b3c4", "#1a2b3", " 1a2b3", "1a2b3g"})
        EXPECT_FALSE(isSixHexDigits(text)) << text;
}

struct Texts
{
    ColorValue color;
    const char *hex, *css, *hsl;
};

TEST(ColorText, WritesHexCssRgbAndHsl)
{
    const Texts texts[] = {
        {rgb(0, 0, 0), "#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)"},
        {rgb(255, 255, 255), "#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"},
        {rgb(26, 43, 60), "#1A2B3C", "rgb(26, 43, 60)", "hsl(210, 39.5%, 16.9%)"},
        {rgb(255, 0, 0), "#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)"},
        {rgb(0, 255, 0), "#00FF00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)"},
        {rgb(0, 0, 255), "#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"},
        {rgb(128, 128, 128), "#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50.2%)"},
        {rgb(128, 128, 255), "#8080FF", "rgb(128, 128, 255)", "hsl(240, 100%, 75.1%)"},
        {rgb(255, 0, 1), "#FF0001", "rgb(255, 0, 1)", "hsl(359.8, 100%, 50%)"},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(t.hex);
        EXPECT_EQ(hexColorText(t.color), t.hex);
        EXPECT_EQ(cssRgbText(t.color), t.css);
        EXPECT_EQ(cssHslText(t.color), t.hsl);
        // What we write, we read back.
        EXPECT_EQ(readColorText(hexColorText(t.color)), t.color);
        EXPECT_EQ(readColorText(cssRgbText(t.color)), t.color);
        EXPECT_EQ(readColorText(cssHslText(t.color)), t.color);
    }
}

TEST(ColorText, WritesOklch)
{
    const std::pair<ColorValue, const char*> texts[] = {
        {rgb(255, 0, 0), "oklch(62.8% 0.25768 29.23)"}, // CSS Color 4: 62.8% 0.2577 29.23
        {rgb(0, 0, 255), "oklch(45.2% 0.31321 264.05)"},
        {rgb(26, 43, 60), "oklch(28.26% 0.03883 249.34)"},
        {rgb(0, 0, 128), "oklch(27.11% 0.18789 264.05)"},
        {rgb(128, 128, 128), "oklch(59.99% 0 0)"},
        {rgb(255, 255, 255), "oklch(100% 0 0)"},
        {rgb(0, 0, 0), "oklch(0% 0 0)"},
    };
    for (const auto& [color, text] : texts) {
        EXPECT_EQ(cssOklchText(color), text);
        EXPECT_EQ(readColorText(text), color) << text;
    }
}

// What Velmora copies, pasted back, is the color it copied: every seventh color of the cube (the
// figures themselves are checked on every color in color_spaces_test).
TEST(ColorText, CssVariablesDeclareEachDistinctColorOnceInARootRule)
{
    struct Case
    {
        std::vector<ColorValue> colors;
        const char* sheet;
    };
    const Case cases[] = {
        {{rgb(243, 245, 248), rgb(26, 43, 60), rgb(0, 0, 0)},
         ":root {\n  --color-100: #F3F5F8;\n  --color-200: #1A2B3C;\n  --color-300: #000000;\n}\n"},
        // A scale of black: the current color and its shades are all black.
        {{rgb(128, 128, 128), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0)},
         ":root {\n  --color-100: #808080;\n  --color-200: #000000;\n}\n"},
        {{}, ":root {\n}\n"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(cssVariablesText(k.colors), k.sheet);
}

TEST(ColorText, ColorsComeBackFromTheirHslAndOklchCopies)
{
    int failures = 0;
    for (int n = 0; n < test::kColorCount && failures < 5; n += 7) {
        const ColorValue c = test::nthColor(n);
        for (const std::string& text : {cssHslText(c), cssOklchText(c)}) {
            if (readColorText(text) != c) {
                ADD_FAILURE() << hexColorText(c) << " copied as " << text;
                ++failures;
            }
        }
    }
}

// A hue just below 360 that rounds to 360.00 is shown and copied as 0, as CSS writes that hue.
TEST(ColorText, AnOklchHueThatRoundsTo360IsShownAs0)
{
    for (const ColorValue color :
         {rgb(0x30, 0x01, 0x15), rgb(0x36, 0x0B, 0x1C), rgb(0x49, 0x1C, 0x2C)}) {
        EXPECT_EQ(shownOklch(color).hue, 0) << hexColorText(color);
        const std::string text = cssOklchText(color);
        EXPECT_TRUE(text.ends_with(" 0)")) << text;
    }
}

// The textbook inverse, to check toHsl against.
ColorValue textbookFromHsl(const Hsl& hsl)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double h = hsl.hue / 60;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2) - 1));
    std::array<double, 3> c{};
    const int sector = static_cast<int>(h);
    constexpr std::array<std::array<int, 3>, 6> order = {
        {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}, {0, 2, 1}}};
    // In each sector one channel has the chroma, one x and one nothing.
    c[order[sector][0]] = chroma;
    c[order[sector][1]] = x;
    const double m = hsl.lightness - chroma / 2;
    auto channel = [m](double v) { return static_cast<int>(std::lround((v + m) * 255)); };
    return rgb(channel(c[0]), channel(c[1]), channel(c[2]));
}

TEST(ColorText, HslGoesBackToTheSameColorAcrossTheCube)
{
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Hsl hsl = toHsl(rgb(r, g, b));
                ASSERT_GE(hsl.hue, 0);
                ASSERT_LT(hsl.hue, 360);
                ASSERT_GE(hsl.saturation, 0);
                ASSERT_LE(hsl.saturation, 1 + 1e-12);
                ASSERT_EQ(textbookFromHsl(hsl), rgb(r, g, b)) << r << " " << g << " " << b;
            }
}

} // namespace
} // namespace velmora
