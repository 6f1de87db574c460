#pragma once
// Packed colors and the arithmetic on their channels.
//
// A ColorValue is 0x00BBGGRR: red in bits 0-7, green in bits 8-15, blue in bits 16-23, top byte
// zero. Channels travel as 16-bit signed values because the three-character channel fields let
// through numbers outside 0..255 (-99, 999, 9e9); each function states what it does with them.
// Functions that have no result for some input return std::nullopt instead of guessing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using ColorValue = std::int32_t;
using Channel = std::int16_t;

inline constexpr ColorValue kWhite = 0x00FFFFFF;
inline constexpr ColorValue kBlack = 0x00000000;

// A color's red, green and blue, each 0..255, for code that works on whole colors.
using Channels = std::array<int, 3>;

constexpr Channels channelsOf(ColorValue color)
{
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// The color of three channels of 0..255.
constexpr ColorValue packChannels(const Channels& rgb)
{
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

// Channels above 255 count as 255; a negative channel has no result.
std::optional<ColorValue> composeColor(Channel red, Channel green, Channel blue);

// Remainder of color / 256 with the sign of color: bits 0-7 for a ColorValue, -1 for -1.
Channel redOf(std::int32_t color);
// Bits 8-15; no result when the top byte is not zero (the masked quotient leaves 16 bits).
std::optional<Channel> greenOf(std::int32_t color);
// Bits 16-23 of any 32-bit value.
Channel blueOf(std::int32_t color);

// Upper-case hex without leading zeros, padded to two digits; negatives as 16-bit two's
// complement. 300 gives "12C" and -1 gives "FFFF": nothing is cut or clamped.
std::string hexByte(Channel value);

// (a + b) / 2 rounded half to even; no result when the sum leaves the 16-bit range.
std::optional<Channel> channelAverage(Channel a, Channel b);

// The value of a numeric text: decimal with optional sign, point and exponent, or "&h" and hex
// digits, blanks around it ignored. No result exactly when the text is not a number. Values too
// large for a double come back as +-infinity so callers can still tell their sign.
std::optional<double> numericValue(std::string_view text);
bool isNumericText(std::string_view text);
// The numeric value rounded half to even; no result outside -32768..32767.
std::optional<Channel> parseInt16(std::string_view text);
// How the color editor reads a channel field: the rounded value clamped to 0..255, so that
// 300 reads as 255, -5 as 0 and 9e9 as 255. No result for a text that is not a number.
std::optional<Channel> readChannel(std::string_view text);

std::string formatDecimal(std::int64_t value);

// parseInt16 of "&h" followed by the two characters: "ff" and "FF" give 255.
std::optional<Channel> parseHexPair(std::string_view pair);

} // namespace velmora
