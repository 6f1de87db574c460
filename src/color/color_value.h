#pragma once
// Colors and the arithmetic on their channels.
//
// A ColorValue is a color of three 8-bit channels. It is made and read only through named forms
// (its channels, or the 0xRRGGBB of hex texts and the CSS names table), so that no integer passes
// for a color and no channel order is guessed; "no color" is an empty std::optional<ColorValue>.
// The channel arithmetic below works on plain numbers instead: the three-character channel fields
// let through numbers outside 0..255 (-99, 999, 9e9), so channels travel there as 16-bit signed
// values and each function states what it does with them. Functions that have no result for some
// input return std::nullopt instead of guessing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using Channel = std::int16_t;

// A color's red, green and blue, each 0..255, for code that works on whole colors.
using Channels = std::array<int, 3>;

class ColorValue
{
public:
    // Black: a color for arrays and members that are filled in later.
    constexpr ColorValue() = default;

    // Each channel 0..255.
    static constexpr ColorValue fromChannels(int red, int green, int blue)
    {
        return ColorValue(std::uint32_t(red) << 16 | std::uint32_t(green) << 8 |
                          std::uint32_t(blue));
    }
    static constexpr ColorValue fromChannels(const Channels& rgb)
    {
        return fromChannels(rgb[0], rgb[1], rgb[2]);
    }
    // 0xRRGGBB, as hex texts and the CSS names table write colors; bits above 23 are ignored.
    static constexpr ColorValue fromRgbHex(std::uint32_t rrggbb)
    {
        return ColorValue(rrggbb & 0xFFFFFF);
    }

    constexpr int red() const { return int(m_rgb >> 16 & 0xFF); }
    constexpr int green() const { return int(m_rgb >> 8 & 0xFF); }
    constexpr int blue() const { return int(m_rgb & 0xFF); }
    constexpr Channels channels() const { return {red(), green(), blue()}; }
    constexpr std::uint32_t rgbHex() const { return m_rgb; }

    friend constexpr bool operator==(ColorValue, ColorValue) = default;

private:
    constexpr explicit ColorValue(std::uint32_t rrggbb) : m_rgb(rrggbb) {}

    std::uint32_t m_rgb = 0;
};

inline constexpr ColorValue kWhite = ColorValue::fromRgbHex(0xFFFFFF);
inline constexpr ColorValue kBlack = ColorValue::fromRgbHex(0x000000);

// Channels above 255 count as 255; a negative channel has no result.
std::optional<ColorValue> composeColor(Channel red, Channel green, Channel blue);

// The channels of a color counted as red + 256 * green + 65536 * blue, for any 32-bit number.
// Remainder of the number / 256 with its sign: bits 0-7 for such a color, -1 for -1.
Channel redOf(std::int32_t packed);
// Bits 8-15; no result when the top byte is not zero (the masked quotient leaves 16 bits).
std::optional<Channel> greenOf(std::int32_t packed);
// Bits 16-23 of any 32-bit value.
Channel blueOf(std::int32_t packed);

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

// Colors as keys of hash tables (counting a picture's colors).
template <> struct std::hash<velmora::ColorValue>
{
    std::size_t operator()(velmora::ColorValue color) const noexcept
    {
        return std::hash<std::uint32_t>{}(color.rgbHex());
    }
};
