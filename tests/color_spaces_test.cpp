// HSV, HSL, HWB, OKLab/OKLCH and CIE Lab/LCH against conversions published with CSS Color 4 and
// its test suite.

#include "color/color_spaces.h"
#include "color/color_text.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace velmora {
namespace {

using test::rgb;

// A color given in percentages of full intensity, as the reference pages give them.
ColorValue fromPercents(double red, double green, double blue)
{
    // clippedColor takes fractions of 1, hence the division. The result is a whole 8-bit color:
    // 32.022, 85.805 and 61.147 percent are 81.66, 218.80 and 155.92 of 255, so 82, 219, 156.
    return clippedColor({red / 100, green / 100, blue / 100});
}

struct OklchReference
{
    ColorValue color;
    // The hue is in degrees, and 0 stands for the colors without chroma.
    double lightness, chroma, hue; // lightness 0..1
};

TEST(ColorSpaces, OklchMatchesTheReferenceConversions)
{
    // The grays pin a rule as well as figures: with no chroma the hue must be 0, not whatever
    // angle tiny rounding remainders in a and b would give.
    const OklchReference references[] = {
        {rgb(255, 0, 0), 0.62796, 0.25768, 29.2339}, // oklch(62.8% 0.2577 29.23)
        {rgb(0, 128, 0), 0.51975, 0.17686, 142.495}, // oklch(51.975% 44.215% 142.495)
        {rgb(0, 0, 255), 0.45201, 0.31321, 264.052},
        {rgb(255, 255, 255), 1, 0, 0},
        {rgb(0, 0, 0), 0, 0, 0},
        {rgb(128, 128, 128), 0.59987, 0, 0},
    };
    for (const OklchReference& r : references) {
        SCOPED_TRACE(hexColorText(r.color));
        const Oklch lch = toOklch(r.color);
        EXPECT_NEAR(lch.lightness, r.lightness, 5e-5);
        EXPECT_NEAR(lch.chroma, r.chroma, 5e-5);
        EXPECT_NEAR(lch.hue, r.hue, 5e-3);
    }
    // oklab(51.975% -0.1403 0.10768) is #008000.
    const Oklab green = toOklab(rgb(0, 128, 0));
    EXPECT_NEAR(green.a, -0.1403, 5e-5);
    EXPECT_NEAR(green.b, 0.10768, 5e-5);
}

struct Conversion
{
    const char* what;
    // Computed while the table is built, so the loop only compares finished colors.
    ColorValue converted;
    ColorValue expected;
};

TEST(ColorSpaces, ConversionsToSrgbMatchTheReferenceColors)
{
    // Lab and LCH take lightness as 0..100, the others take fractions. -150 degrees must wrap to
    // 210. Whiteness and blackness of 0.6 each exceed 1 together, so they are scaled to a gray of
    // 0.6 / 1.2 = 0.5, which is 127.5 and rounds to 128.
    const Conversion conversions[] = {
        {"oklch(50% 0.2 0)", fromOklch({0.5, 0.2, 0}), fromPercents(70.492, 2.351, 37.073)},
        {"oklch(80% 0.15 160)", fromOklch({0.8, 0.15, 160}), fromPercents(32.022, 85.805, 61.147)},
        {"oklch(62.8% 0.2577 29.23)", fromOklch({0.628, 0.2577, 29.23}), rgb(255, 0, 0)},
        {"oklab(51.975% -0.1403 0.10768)", fromOklab({0.51975, -0.1403, 0.10768}), rgb(0, 128, 0)},
        {"lab(46.2775% -47.5621 48.5837)", fromCieLab({46.2775, -47.5621, 48.5837}),
         rgb(0, 128, 0)},
        {"lab(50 50 0)", fromCieLab({50, 50, 0}), fromPercents(75.6208, 30.4487, 47.5634)},
        {"lab(70 0 70)", fromCieLab({70, 0, 70}), fromPercents(76.62, 66.36, 5.58)},
        {"lab(100% 0 0)", fromCieLab({100, 0, 0}), rgb(255, 255, 255)},
        {"lab(0% 0 0)", fromCieLab({0, 0, 0}), rgb(0, 0, 0)},
        {"lch(46.2775% 67.9892 134.3912)", fromCieLch(46.2775, 67.9892, 134.3912), rgb(0, 128, 0)},
        {"lch(55% 60 270)", fromCieLch(55, 60, 270), fromPercents(12.8128, 53.105, 92.7645)},
        {"hsl(210 40% 17%)", fromHsl({210, 0.4, 0.17}), rgb(26, 43, 61)},
        {"hsl(-150 40% 17%)", fromHsl({-150, 0.4, 0.17}), rgb(26, 43, 61)},
        {"hsv(210 56.7% 23.5%)", fromHsv({210, 0.567, 0.235}), rgb(26, 43, 60)},
        {"hsv(0 100% 100%)", fromHsv({0, 1, 1}), rgb(255, 0, 0)},
        {"hsv(120 100% 50%)", fromHsv({120, 1, 0.5}), rgb(0, 128, 0)},
        {"hwb(120 0% 49.8039%)", fromHwb(120, 0, 0.498039), rgb(0, 128, 0)},
        {"hwb(210 10% 76.5%)", fromHwb(210, 0.1, 0.765), rgb(26, 43, 60)},
        {"hwb(0 60% 60%)", fromHwb(0, 0.6, 0.6), rgb(128, 128, 128)},
    };
    // Compared as hex text so that a failure prints readable colors instead of packed integers.
    for (const Conversion& c : conversions)
        EXPECT_EQ(hexColorText(c.converted), hexColorText(c.expected)) << c.what;
}

// lab() inside sRGB, against sRGB channels computed for this table from the definitions alone:
// the Bradford cone matrix with the D50 and D65 white points, and the sRGB primaries. The first
// rows lie where a small error in the D50 to D65 matrix changes an 8-bit channel.
TEST(ColorSpaces, LabInsideSrgbMatchesAnIndependentConversion)
{
    const struct
    {
        const char* text;
        int red, green, blue;
    } rows[] = {
        {"lab(20% 45 -60)", 65, 10, 140},    {"lab(25% 15 -45)", 39, 54, 129},
        {"lab(35% 15 -60)", 28, 78, 180},    {"lab(60% -15 -45)", 21, 155, 224},
        {"lab(70% -45 0)", 27, 193, 169},    {"lab(70% -30 -30)", 26, 188, 225},
        {"lab(70% -15 -30)", 105, 181, 225}, {"lab(75% -45 0)", 53, 207, 183},
        {"lab(50% 15 30)", 154, 109, 68},    {"lab(35% 45 15)", 147, 43, 61},
        {"lab(55% 30 -30)", 163, 113, 184},  {"lab(75% 0 60)", 208, 183, 66},
        {"lab(20% 0 15)", 54, 48, 26},       {"lab(25% 30 -60)", 48, 44, 153},
        {"lab(65% 30 0)", 208, 137, 159},    {"lab(30% 0 15)", 77, 70, 47},
    };
    for (const auto& row : rows)
        EXPECT_EQ(readColorText(row.text), rgb(row.red, row.green, row.blue)) << row.text;
}

// lab() and lch() in unbounded sRGB, before any gamut mapping or rounding, against values
// computed with CSS Color 4's sample conversion code (conversions.js: Lab_to_XYZ, D50_to_D65,
// XYZ_to_lin_sRGB, gam_sRGB), whose matrices in decimals agree with the rational forms used here
// to about 1e-7. The first rows are the published tests' lab-004 to lab-007 and lch-004 to lch-007.
TEST(ColorSpaces, LabAndLchMatchTheSampleConversionCode)
{
    struct Reference
    {
        CieLab lab;
        Srgb expected;
    };
    const Reference labReferences[] = {
        {{50, 50, 0}, {0.756245588, 0.304464326, 0.475635629}},
        {{70, -45, 0}, {0.107505893, 0.755575192, 0.663980668}},
        {{70, 0, 70}, {0.766250834, 0.663610381, 0.055881166}},
        {{55, 0, -60}, {0.128162401, 0.531042907, 0.927637075}},
        {{46.2775, -47.5621, 48.5837}, {-0.000467882, 0.501970299, 0.000036550}},
        {{20, 45, -60}, {0.256532235, 0.038619064, 0.548067471}},
        {{35, 45, 15}, {0.576660107, 0.167807316, 0.240298726}},
        {{75, 0, 60}, {0.816512527, 0.717011551, 0.259639260}},
        {{90, -10, 40}, {0.894506000, 0.905467132, 0.580754571}},
        {{5, 2, -3}, {0.072801847, 0.062004144, 0.084657944}},       // the linear part near black
        {{50, 100, -100}, {0.786849128, -0.228001659, 1.160872944}}, // outside sRGB
        {{60, -120, 80}, {-0.532445845, 0.716488388, -0.221386675}},
        {{100, 0, 0}, {1, 1, 1}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    const struct
    {
        double lightness, chroma, hue;
        Srgb expected;
    } lchReferences[] = {
        {50, 50, 0, {0.756245588, 0.304464326, 0.475635629}},
        {70, 45, 180, {0.107505893, 0.755575192, 0.663980668}},
        {70, 70, 90, {0.766250834, 0.663610381, 0.055881166}},
        {55, 60, 270, {0.128162401, 0.531042907, 0.927637075}},
        {46.2775, 67.9892, 134.3912, {-0.000467185, 0.501970285, 0.000035949}},
        {30, 80, 300, {0.272136735, 0.185145382, 0.714413639}},
        {80, 130, 40, {1.444915744, 0.285785386, 0.172250657}},
    };
    auto expectNear = [](const Srgb& converted, const Srgb& expected) {
        EXPECT_NEAR(converted.red, expected.red, 1e-6);
        EXPECT_NEAR(converted.green, expected.green, 1e-6);
        EXPECT_NEAR(converted.blue, expected.blue, 1e-6);
    };
    for (const Reference& r : labReferences) {
        SCOPED_TRACE(testing::Message()
                     << "lab(" << r.lab.lightness << " " << r.lab.a << " " << r.lab.b << ")");
        expectNear(srgbFromCieLab(r.lab), r.expected);
    }
    for (const auto& r : lchReferences) {
        SCOPED_TRACE(testing::Message()
                     << "lch(" << r.lightness << " " << r.chroma << " " << r.hue << ")");
        expectNear(srgbFromCieLab(cieLabFromLch(r.lightness, r.chroma, r.hue)), r.expected);
    }
}

// color() in the predefined spaces against the colors the published tests of CSS Color 4
// (web-platform-tests, css/css-color) hold equal to an sRGB one, before rounding to 8 bits. Those
// tests take sRGB green 0.5 for #008000 and 0.6 for #009900.
TEST(ColorSpaces, PredefinedSpacesMatchTheReferenceColors)
{
    using P = PredefinedSpace;
    struct Reference
    {
        const char* test;
        PredefinedSpace space;
        std::array<double, 3> channels;
        Srgb expected;
    };
    const Reference references[] = {
        {"predefined-001", P::Srgb, {0, 0.5, 0}, {0, 0.5, 0}},
        {"srgb-linear", P::SrgbLinear, {0, 0.214041, 0}, {0, 0.5, 0}},
        {"predefined-005",
         P::DisplayP3,
         {0.21508071610847918, 0.4922429411940395, 0.13085464082643297},
         {0, 0.5, 0}},
        {"predefined-006", P::DisplayP3, {0.26374, 0.59085, 0.16434}, {0, 0.6, 0}},
        {"predefined-007",
         P::A98Rgb,
         {0.2802818995382024, 0.4960985025758622, 0.11629725327025686},
         {0, 0.5, 0}},
        {"predefined-009",
         P::ProphotoRgb,
         {0.22939772862383642, 0.393932695752466, 0.12935794416938554},
         {0, 0.5, 0}},
        {"rec2020-gamma-001",
         P::Rec2020,
         {0.1264752, 0.1264752, 0.1264752},
         {20 / 255.0, 20 / 255.0, 20 / 255.0}},
        {"predefined-016, xyz then D50", P::XyzD50, {0.12266, 0.22836, 0.03093}, {0, 0.6, 0}},
        {"the D65 white",
         P::XyzD65,
         {0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290},
         {1, 1, 1}},
        {"the D50 white",
         P::XyzD50,
         {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585},
         {1, 1, 1}},
        {"white", P::Rec2020, {1, 1, 1}, {1, 1, 1}},
        {"white", P::A98Rgb, {1, 1, 1}, {1, 1, 1}},
        {"white", P::ProphotoRgb, {1, 1, 1}, {1, 1, 1}},
        {"white", P::DisplayP3, {1, 1, 1}, {1, 1, 1}},
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(r.test);
        const Srgb converted =
            srgbFromPredefined(r.space, r.channels[0], r.channels[1], r.channels[2]);
        EXPECT_NEAR(converted.red, r.expected.red, 2e-3);
        EXPECT_NEAR(converted.green, r.expected.green, 2e-4);
        EXPECT_NEAR(converted.blue, r.expected.blue, 2e-3);
    }
}

TEST(ColorSpaces, HsvAndHslOfKnownColors)
{
    const Hsv navy = toHsv(rgb(26, 43, 60));
    // Blue is the largest channel, so the hue is 240 + 60 * (26 - 43) / 34 = 210.
    EXPECT_DOUBLE_EQ(navy.hue, 210);
    EXPECT_DOUBLE_EQ(navy.saturation, 34.0 / 60);
    EXPECT_DOUBLE_EQ(navy.value, 60.0 / 255);
    const Hsl hsl = toHsl(rgb(26, 43, 60));
    EXPECT_DOUBLE_EQ(hsl.hue, 210);
    // The same spread of 34 is divided by largest plus smallest, 60 + 26, because the lightness is
    // below one half; HSV divides by the largest alone.
    EXPECT_DOUBLE_EQ(hsl.saturation, 34.0 / 86);
    EXPECT_DOUBLE_EQ(hsl.lightness, 43.0 / 255);
    const Hsv black = toHsv(rgb(0, 0, 0));
    // Black has a largest channel of 0, so the saturation must not come from dividing by it; a NaN
    // would fail here.
    EXPECT_EQ(black.saturation, 0);
    EXPECT_EQ(black.value, 0);
}

// Colors outside sRGB come inside by lowering the chroma: the lightness and hue stay close, and
// lightness beyond the ends is white or black.
TEST(ColorSpaces, OutOfGamutColorsKeepTheirLightnessAndHue)
{
    const Oklch outside[] = {
        {0.84883, 0.36853, 145.645}, // the display-p3 green
        {0.7, 0.4, 30},
        {0.3, 0.3, 264},
        {0.95, 0.2, 100},
    };
    for (const Oklch& o : outside) {
        SCOPED_TRACE(o.hue);
        const Oklch mapped = toOklch(fromOklch(o));
        EXPECT_NEAR(mapped.lightness, o.lightness, 0.02);
        // A plain difference with no wrap at 360, so hues added to the table need to stay clear of
        // 0.
        EXPECT_NEAR(mapped.hue, o.hue, 6); // the last clip may turn it a little
        // Strictly less, so each row has to lie outside sRGB.
        EXPECT_LT(mapped.chroma, o.chroma);
    }
    EXPECT_EQ(fromOklch({1.2, 0.3, 30}), kWhite);
    EXPECT_EQ(fromOklch({-0.1, 0.3, 30}), kBlack);
    EXPECT_EQ(fromCieLab({100, 80, 0}), fromOklch({1, 0.3, 0}));
}

} // namespace
} // namespace velmora
