#include "palette_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>

namespace velmora {

namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::string_view kBlanks = " \t\v\f";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Cuts the next blank-separated word off the front of s.
std::string_view nextWord(std::string_view& s)
{
    s = s.substr(std::min(s.size(), s.find_first_not_of(kBlanks)));
    const auto end = std::min(s.size(), s.find_first_of(kBlanks));
    const std::string_view word = s.substr(0, end);
    s = s.substr(end);
    return word;
}

// The value of a word that is a whole decimal number, an optional minus sign and digits; values
// too large for a long come back as LONG_MAX or LONG_MIN, which are out of range anyway.
std::optional<long> wholeNumber(std::string_view word)
{
    const std::string_view digits = word.substr(word.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long value = 0;
    if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc())
        value = word.starts_with('-') ? LONG_MIN : LONG_MAX;
    return value;
}

// One color line: three channels, then optionally a name. An empty problem text when good.
std::string readColorLine(std::string_view line, ColorValue& color)
{
    std::array<long, 3> rgb{};
    for (long& channel : rgb) {
        const auto value = wholeNumber(nextWord(line));
        if (!value)
            return "does not begin with three whole numbers for red, green and blue";
        if (*value < 0 || *value > 255)
            return "has a channel outside 0 to 255";
        channel = *value;
    }
    color = static_cast<ColorValue>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    return {};
}

} // namespace

PaletteReadResult readGimpPalette(std::string_view text)
{
    PaletteReadResult result;
    auto fail = [&result](int line, std::string problem) {
        result.colors.clear();
        result.badLine = line;
        result.problem = std::move(problem);
        return result;
    };

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    bool inHeader = true; // Name and Columns lines belong before the first color
    for (int number = 1; !text.empty() || number == 1; ++number) {
        const auto end = std::min(text.size(), text.find('\n'));
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view content = trimmed(line);

        if (number == 1) {
            if (content != kHeader)
                return fail(1, "is not \"GIMP Palette\", so this is not a GIMP palette");
            continue;
        }
        if (content.empty() || content.front() == '#')
            continue;
        if (inHeader && content.starts_with("Name:"))
            continue;
        if (inHeader && content.starts_with("Columns:")) {
            const auto columns = wholeNumber(trimmed(content.substr(8)));
            if (!columns || *columns < 0 || *columns > 256)
                return fail(number, "gives no column count from 0 to 256");
            continue;
        }
        inHeader = false;
        ColorValue color = 0;
        if (std::string problem = readColorLine(content, color); !problem.empty())
            return fail(number, std::move(problem));
        result.colors.push_back(color);
    }
    return result;
}

std::string writeGimpPalette(std::span<const ColorValue> colors)
{
    std::string out = "GIMP Palette\nName: Velmora stored colors\nColumns: 8\n";
    for (const ColorValue color : colors) {
        const int red = color & 0xFF;
        const int green = (color >> 8) & 0xFF;
        const int blue = (color >> 16) & 0xFF;
        std::array<char, 32> line{};
        std::snprintf(line.data(), line.size(), "%d %d %d\t%02X%02X%02X\n", red, green, blue, red,
                      green, blue);
        out += line.data();
    }
    return out;
}

} // namespace velmora
