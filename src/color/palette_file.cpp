#include "palette_file.h"

#include "color_text.h"
#include "number_writer.h"
#include "plain_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <optional>

namespace velmora {

namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::string_view kBlanks = " \t\v\f";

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

// A name that repeats the color's hex digits (either case, "#" or not) says nothing more.
bool isJustTheHex(std::string_view name, ColorValue color)
{
    if (name.starts_with('#'))
        name.remove_prefix(1);
    const std::string hex = hexDigits(color);
    return name.size() == hex.size() &&
           std::equal(name.begin(), name.end(), hex.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

// Keeps a text on one line of the file.
std::string oneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return line;
}

// One color line: three channels, then optionally a name.
PaletteProblem readColorLine(std::string_view line, ColorValue& color, std::string& name)
{
    std::array<long, 3> rgb{};
    for (long& channel : rgb) {
        const auto value = wholeNumber(nextWord(line));
        if (!value)
            return PaletteProblem::NoThreeNumbers;
        if (*value < 0 || *value > 255)
            return PaletteProblem::ChannelOutOfRange;
        channel = *value;
    }
    color = ColorValue::fromChannels(int(rgb[0]), int(rgb[1]), int(rgb[2]));
    const std::string rest = oneLine(line);
    const std::string_view given = trimmed(rest, kBlanks);
    name = isJustTheHex(given, color) ? std::string() : std::string(given);
    return PaletteProblem::None;
}

} // namespace

PaletteReadResult readGimpPalette(std::string_view text)
{
    PaletteReadResult result;
    auto fail = [&result](std::int64_t line, PaletteProblem problem) {
        result.colors.clear();
        result.names.clear();
        result.badLine = line;
        result.problem = problem;
        return result;
    };

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    bool inHeader = true; // Name and Columns lines belong before the first color
    // 64 bits: a text of more than 2^31 lines, a few gigabytes, must not wrap the count.
    for (std::int64_t number = 1; !text.empty() || number == 1; ++number) {
        const auto end = std::min(text.size(), text.find('\n'));
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view content = trimmed(line, kBlanks);

        if (number == 1) {
            if (content != kHeader)
                return fail(1, PaletteProblem::NotAPalette);
            continue;
        }
        if (content.empty() || content.front() == '#')
            continue;
        if (inHeader && content.starts_with("Name:"))
            continue;
        if (inHeader && content.starts_with("Columns:")) {
            const auto columns = wholeNumber(trimmed(content.substr(8), kBlanks));
            if (!columns || *columns < 0 || *columns > 256)
                return fail(number, PaletteProblem::BadColumnCount);
            continue;
        }
        inHeader = false;
        ColorValue color;
        std::string name;
        if (const PaletteProblem problem = readColorLine(content, color, name);
            problem != PaletteProblem::None)
            return fail(number, problem);
        result.colors.push_back(color);
        result.names.push_back(std::move(name));
    }
    return result;
}

std::string writeGimpPalette(std::span<const ColorValue> colors, std::span<const std::string> names,
                             std::string_view title)
{
    std::string out = "GIMP Palette\nName: " + oneLine(title) + "\nColumns: 8\n";
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const ColorValue color = colors[i];
        const auto [red, green, blue] = color.channels();
        const std::string name = i < names.size() ? oneLine(names[i]) : std::string();
        const std::string_view shown = trimmed(name, kBlanks);
        out += wholeNumberText(red) + ' ' + wholeNumberText(green) + ' ' + wholeNumberText(blue) +
               '\t' + (shown.empty() ? hexDigits(color) : std::string(shown)) + '\n';
    }
    return out;
}

} // namespace velmora
