// The color arithmetic, checked case by case against the results the editor and the stored colors
// put in front of the user, including the odd values the three-character fields let through.

#include "color/color_value.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>

namespace velmora {
namespace {

using test::kColorCount;
using test::nthColor;
using test::rgb;

constexpr auto kNone = std::nullopt;

// Numbers whose top byte is set, which the channel arithmetic takes apart all the same.
constexpr std::int32_t asColor(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits);
}

// A color is made and read only through its named forms: no number passes for one, and a color is
// no number.
static_assert(!std::is_convertible_v<int, ColorValue>);
static_assert(!std::is_convertible_v<std::uint32_t, ColorValue>);
static_assert(!std::is_constructible_v<ColorValue, int>);
static_assert(!std::is_convertible_v<ColorValue, int>);
static_assert(!std::is_convertible_v<ColorValue, std::uint32_t>);
static_assert(!std::is_convertible_v<std::optional<ColorValue>, ColorValue>);

struct ColorForms
{
    int red, green, blue;
    std::uint32_t rgbHex; // as "#RRGGBB" writes it
};

constexpr std::array kColorForms = {
    ColorForms{0x12, 0x34, 0x56, 0x123456}, ColorForms{255, 0, 0, 0xFF0000},
    ColorForms{0, 255, 0, 0x00FF00},        ColorForms{0, 0, 255, 0x0000FF},
    ColorForms{0, 0, 0, 0x000000},          ColorForms{255, 255, 255, 0xFFFFFF},
    ColorForms{1, 2, 3, 0x010203},          ColorForms{0xFE, 0x80, 0x7F, 0xFE807F},
};

TEST(ColorValue, EachFormNamesTheSameChannelsInTheSameOrder)
{
    for (const ColorForms& f : kColorForms) {
        SCOPED_TRACE(testing::Message() << f.red << ", " << f.green << ", " << f.blue);
        const ColorValue fromChannels = ColorValue::fromChannels(f.red, f.green, f.blue);
        const ColorValue fromHex = ColorValue::fromRgbHex(f.rgbHex);
        EXPECT_EQ(fromChannels, fromHex);
        EXPECT_EQ(fromHex.red(), f.red);
        EXPECT_EQ(fromHex.green(), f.green);
        EXPECT_EQ(fromHex.blue(), f.blue);
        EXPECT_EQ(fromChannels.channels(), (Channels{f.red, f.green, f.blue}));
        EXPECT_EQ(fromChannels.rgbHex(), f.rgbHex);
        EXPECT_EQ(ColorValue::fromChannels(fromHex.channels()), fromHex);
    }
}

TEST(ColorValue, EveryColorComesBackFromEachOfItsForms)
{
    long mismatches = 0;
    for (std::uint32_t hex = 0; hex <= 0xFFFFFF; ++hex) {
        const ColorValue color = ColorValue::fromRgbHex(hex);
        const bool same =
            color.rgbHex() == hex && ColorValue::fromChannels(color.channels()) == color &&
            ColorValue::fromChannels(color.red(), color.green(), color.blue()) == color;
        if (!same && mismatches++ < 3)
            ADD_FAILURE() << "0x" << std::hex << hex;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ColorValue, TellsColorsApartByEveryChannelAndHashesEqualColorsAlike)
{
    const ColorValue color = rgb(0x12, 0x34, 0x56);
    EXPECT_NE(color, ColorValue::fromRgbHex(0x563412)) << "the channel order counts";
    EXPECT_NE(color, rgb(0x13, 0x34, 0x56));
    EXPECT_NE(color, rgb(0x12, 0x35, 0x56));
    EXPECT_NE(color, rgb(0x12, 0x34, 0x57));
    EXPECT_EQ(ColorValue::fromRgbHex(0xFF123456), color) << "bits above the three channels";
    EXPECT_EQ(ColorValue(), kBlack);
    EXPECT_EQ(kWhite.channels(), (Channels{255, 255, 255}));
    const std::unordered_set<ColorValue> colors = {color, ColorValue::fromRgbHex(0x123456), kWhite,
                                                   kBlack};
    EXPECT_EQ(colors.size(), 3u);
}

TEST(composeColor, PacksRedGreenBlueAndTakesChannelsAbove255As255)
{
    struct Case
    {
        Channel red, green, blue;
        std::optional<ColorValue> expected;
    };
    constexpr std::array cases = {
        Case{255, 255, 255, rgb(255, 255, 255)},
        Case{12, 255, 255, rgb(12, 255, 255)},
        Case{0, 0, 0, rgb(0, 0, 0)},
        Case{1, 2, 3, rgb(1, 2, 3)},
        Case{0x56, 0x34, 0x12, rgb(86, 52, 18)},
        Case{255, 0, 0, rgb(255, 0, 0)},
        Case{256, 0, 0, rgb(255, 0, 0)},
        Case{999, 0, 0, rgb(255, 0, 0)},
        Case{0, 300, 0, rgb(0, 255, 0)},
        Case{0, 0, 32767, rgb(0, 0, 255)},
        Case{999, 999, 999, rgb(255, 255, 255)},
        // A negative channel has no color.
        Case{-1, 0, 0, kNone},
        Case{0, -1, 0, kNone},
        Case{0, 0, -5, kNone},
        Case{-32768, 255, 255, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << ", " << c.green << ", " << c.blue);
        EXPECT_EQ(composeColor(c.red, c.green, c.blue), c.expected);
    }
}

TEST(ChannelsOfAColor, TakeBitsOfAColorValueAndFollowTheDivisionsForOtherValues)
{
    struct Case
    {
        std::int32_t color;
        Channel red;
        std::optional<Channel> green;
        Channel blue;
    };
    constexpr std::array cases = {
        Case{0x00FF8080, 128, 128, 255},
        Case{0, 0, 0, 0},
        Case{0x00FFFFFF, 255, 255, 255},
        Case{0x00123456, 0x56, 0x34, 0x12},
        Case{0x0000FF00, 0, 255, 0},
        // Top byte set: red keeps the sign of the color, green has no 16-bit result, blue ignores
        // the top byte.
        Case{-1, -1, kNone, 255},
        Case{asColor(0x8000000F), -241, kNone, 0},
        Case{asColor(0x80000000), 0, kNone, 0},
        Case{asColor(0xFF123456), 0x56 - 256, kNone, 0x12},
        Case{0x01000000, 0, kNone, 0},
        Case{0x7F00FF80, 128, kNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.color);
        EXPECT_EQ(redOf(c.color), c.red);
        EXPECT_EQ(greenOf(c.color), c.green);
        EXPECT_EQ(blueOf(c.color), c.blue);
    }
}

TEST(ChannelsOfAColor, ComposeBackToEveryColorValue)
{
    long mismatches = 0;
    int first = -1;
    for (int packed = 0; packed < kColorCount; ++packed) {
        const auto green = greenOf(packed);
        const auto back =
            green ? composeColor(redOf(packed), *green, blueOf(packed)) : std::nullopt;
        if (back != nthColor(packed) && mismatches++ == 0)
            first = packed;
    }
    EXPECT_EQ(mismatches, 0) << "first at 0x" << std::hex << first;
}

TEST(hexByte, WritesUpperCaseHexPaddedToTwoDigitsAndNeverCuts)
{
    struct Case
    {
        Channel value;
        const char* expected;
    };
    constexpr std::array cases = {
        Case{0, "00"},       Case{9, "09"},        Case{12, "0C"},    Case{15, "0F"},
        Case{16, "10"},      Case{171, "AB"},      Case{255, "FF"},   Case{256, "100"},
        Case{300, "12C"},    Case{999, "3E7"},     Case{4095, "FFF"}, Case{4096, "1000"},
        Case{32767, "7FFF"}, Case{-1, "FFFF"},     Case{-99, "FF9D"}, Case{-16, "FFF0"},
        Case{-256, "FF00"},  Case{-32768, "8000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexByte(c.value), c.expected) << "value " << c.value;
}

TEST(hexByte, AgreesWithPrintfOverTheWholeRange)
{
    // Two digits for 0..255, no leading zeros above, four digits of the two's complement below 0.
    for (int v = std::numeric_limits<Channel>::min(); v <= std::numeric_limits<Channel>::max();
         ++v) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "%02X", static_cast<unsigned>(v & 0xFFFF));
        ASSERT_EQ(hexByte(static_cast<Channel>(v)), expected) << "value " << v;
    }
}

TEST(channelAverage, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        Channel a, b;
        std::optional<Channel> expected;
    };
    constexpr std::array cases = {
        Case{1, 2, 2},
        Case{2, 3, 2},
        Case{3, 4, 4},
        Case{0, 1, 0},
        Case{128, 255, 192},
        Case{254, 255, 254},
        Case{0, 0, 0},
        Case{255, 255, 255},
        Case{100, 50, 75},
        Case{-3, 0, -2},
        Case{-1, 0, 0},
        Case{-5, 0, -2},
        Case{-4, -3, -4},
        Case{32767, 0, 16384},
        Case{-32768, 0, -16384},
        Case{16384, 16383, 16384},
        // The sum must fit 16 bits.
        Case{32767, 1, kNone},
        Case{-32768, -1, kNone},
        Case{32767, 32767, kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelAverage(c.a, c.b), c.expected) << c.a << " and " << c.b;
}

// Every text form, with what isNumericText and parseInt16 give for it. isNumericText must accept
// exactly the texts parseInt16 reads, apart from the 16-bit range.
struct NumberText
{
    const char* text;
    bool numeric;
    std::optional<Channel> int16;
};

constexpr std::array kNumberTexts = {
    // Plain and signed decimals, blanks around them
    NumberText{"12", true, 12}, NumberText{" 12", true, 12}, NumberText{"12 ", true, 12},
    NumberText{"  12  ", true, 12}, NumberText{"\t7", true, 7}, NumberText{"012", true, 12},
    NumberText{"+5", true, 5}, NumberText{"-7", true, -7}, NumberText{"0", true, 0},
    NumberText{"-0", true, 0},
    // Fractions round half to even
    NumberText{"2.5", true, 2}, NumberText{"3.5", true, 4}, NumberText{"0.5", true, 0},
    NumberText{"1.5", true, 2}, NumberText{"-2.5", true, -2}, NumberText{"-0.5", true, 0},
    NumberText{"2.51", true, 3}, NumberText{".5", true, 0}, NumberText{"-.5", true, 0},
    NumberText{"+.5e1", true, 5}, NumberText{"-1.5", true, -2}, NumberText{"5.", true, 5},
    NumberText{"12.0", true, 12},
    // Exponents
    NumberText{"1e2", true, 100}, NumberText{"1E2", true, 100}, NumberText{"1e+2", true, 100},
    NumberText{"25e-1", true, 2}, NumberText{".5e1", true, 5}, NumberText{"5.e0", true, 5},
    NumberText{"-1e2", true, -100},
    // The "&h" form, either case, one or more digits
    NumberText{"&hF", true, 15}, NumberText{"&HF", true, 15}, NumberText{"&hff", true, 255},
    NumberText{"&h0C", true, 12}, NumberText{"&h0c", true, 12}, NumberText{" &hF ", true, 15},
    NumberText{"&h7FFF", true, 32767},
    // Numbers outside 16 bits: numbers, but without an Int16 value
    NumberText{"32767", true, 32767}, NumberText{"32768", true, kNone},
    NumberText{"-32768", true, -32768}, NumberText{"-32769", true, kNone},
    NumberText{"32767.5", true, kNone}, NumberText{"-32768.5", true, -32768},
    NumberText{"&h8000", true, kNone}, NumberText{"&hFFFF", true, kNone},
    NumberText{"9e9", true, kNone}, NumberText{"-9e9", true, kNone},
    NumberText{"1e400", true, kNone}, NumberText{"-1e400", true, kNone},
    NumberText{"1e-400", true, 0}, NumberText{"1e999999999999", true, kNone},
    // Not numbers
    NumberText{"", false, kNone}, NumberText{" ", false, kNone}, NumberText{"   ", false, kNone},
    NumberText{"-", false, kNone}, NumberText{"+", false, kNone}, NumberText{".", false, kNone},
    NumberText{"-.", false, kNone}, NumberText{"12a", false, kNone}, NumberText{"1a", false, kNone},
    NumberText{"a1", false, kNone}, NumberText{"1 2", false, kNone},
    NumberText{"1.2.3", false, kNone}, NumberText{"--1", false, kNone},
    NumberText{"+-1", false, kNone}, NumberText{"1e", false, kNone},
    NumberText{"1e+", false, kNone}, NumberText{"1e-", false, kNone},
    NumberText{"e2", false, kNone}, NumberText{".e1", false, kNone},
    NumberText{"1e2.5", false, kNone}, NumberText{"1e2e3", false, kNone},
    NumberText{"1d2", false, kNone}, NumberText{"&h", false, kNone},
    NumberText{"&h ", false, kNone}, NumberText{"&hG", false, kNone},
    NumberText{"&hFG", false, kNone}, NumberText{"&h-1", false, kNone},
    NumberText{"&h F", false, kNone}, NumberText{"& hF", false, kNone},
    NumberText{"-&hF", false, kNone}, NumberText{"&F", false, kNone},
    NumberText{"0x1F", false, kNone}, NumberText{"inf", false, kNone},
    NumberText{"nan", false, kNone}, NumberText{"1,5", false, kNone},
    NumberText{"1_000", false, kNone},
    NumberText{"\xD9\xA1", false, kNone}, // ARABIC-INDIC DIGIT ONE, UTF-8
};

TEST(NumberTexts, IsNumericTextAndParseInt16AgreeOnEveryForm)
{
    for (const NumberText& c : kNumberTexts) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(isNumericText(c.text), c.numeric);
        EXPECT_EQ(numericValue(c.text).has_value(), c.numeric);
        EXPECT_EQ(parseInt16(c.text), c.int16);
    }
}

TEST(NumberTexts, ValuesBeyondADoubleKeepTheirSign)
{
    EXPECT_EQ(numericValue("2.5"), 2.5);
    EXPECT_EQ(numericValue("&h1e"), 30.0);
    EXPECT_EQ(numericValue("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("1e-400"), 0.0);
    EXPECT_EQ(numericValue("0.00000e99999"), 0.0);
}

TEST(parseInt16, ReadsBackEveryFormattedInt16)
{
    for (int v = std::numeric_limits<Channel>::min(); v <= std::numeric_limits<Channel>::max(); ++v)
        ASSERT_EQ(parseInt16(formatDecimal(v)), v);
}

TEST(readChannel, ClampsTheRoundedValueTo0Through255)
{
    struct Case
    {
        const char* text;
        std::optional<Channel> expected;
    };
    // Rounded to the nearest whole number, a .5 to the even neighbour: 2.5 and 3.5 part ways.
    constexpr std::array cases = {
        Case{"2.6", 3},      Case{"3.5", 4},    Case{"2.4", 2},     Case{"254.6", 255},
        Case{"255", 255},    Case{"0", 0},      Case{"128", 128},   Case{"2.5", 2},
        Case{"012", 12},     Case{"&hFF", 255}, Case{"300", 255},   Case{"999", 255},
        Case{"255.5", 255},  Case{"-5", 0},     Case{"-99", 0},     Case{"-0.5", 0},
        Case{"9e9", 255},    Case{"-9e9", 0},   Case{"1e400", 255}, Case{"-1e400", 0},
        Case{"&hFFFF", 255}, Case{"1a", kNone}, Case{"", kNone},    Case{"-", kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readChannel(c.text), c.expected) << '"' << c.text << '"';
}

TEST(formatDecimal, WritesPlainDigitsWithAMinusSignOnly)
{
    struct Case
    {
        std::int64_t value;
        const char* expected;
    };
    constexpr std::array cases = {
        Case{255, "255"},
        Case{0, "0"},
        Case{-5, "-5"},
        Case{7, "7"},
        Case{32767, "32767"},
        Case{-32768, "-32768"},
        Case{2147483647, "2147483647"},
        Case{-2147483648LL, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDecimal(c.value), c.expected);
}

TEST(formatDecimal, TurnsEveryAcceptedChannelTextIntoItsPlainForm)
{
    for (const char* text : {"012", "+12", "12.0", " 12", "12 ", "1.2e1", "&hC", "&h0c", "12"}) {
        SCOPED_TRACE(text);
        const auto value = parseInt16(text);
        ASSERT_TRUE(value);
        EXPECT_EQ(formatDecimal(*value), "12");
    }
}

TEST(parseHexPair, ReadsTwoHexDigitsInEitherCase)
{
    struct Case
    {
        const char* pair;
        std::optional<Channel> expected;
    };
    constexpr std::array cases = {
        Case{"FF", 255},   Case{"ff", 255},   Case{"fF", 255},   Case{"0C", 12},
        Case{"0c", 12},    Case{"00", 0},     Case{"7f", 127},   Case{"80", 128},
        Case{"1e", 30},    Case{"GG", kNone}, Case{"0G", kNone}, Case{"G0", kNone},
        Case{"-1", kNone}, Case{"+1", kNone}, Case{" F", kNone}, Case{"  ", kNone},
        Case{"", kNone},   Case{"&h", kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHexPair(c.pair), c.expected) << '"' << c.pair << '"';
}

TEST(parseHexPair, ReadsBackEveryHexByteOfAChannel)
{
    for (int v = 0; v <= 255; ++v) {
        const std::string upper = hexByte(static_cast<Channel>(v));
        std::string lower = upper;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(parseHexPair(upper), v);
        EXPECT_EQ(parseHexPair(lower), v);
    }
}

} // namespace
} // namespace velmora
