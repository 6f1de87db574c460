#include "color_finder.h"

#include "color_text.h"
#include "css_names.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The longest function text tried: far longer than any color, short enough that a text of
// unmatched parentheses costs no more than a pass over it for each.
constexpr std::size_t kLongestFunction = 256;

constexpr std::array<std::string_view, 10> kColorFunctions = {
    "rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color"};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isWordCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

// The length of a hex color at `at` ("#" or "0x", then 3, 4, 6 or 8 digits ending a word), or 0.
std::size_t hexColorLength(std::string_view text, std::size_t at)
{
    const std::size_t prefix = text[at] == '#' ? 1 : 2;
    std::size_t end = at + prefix;
    while (end < text.size() && isHexDigit(text[end]))
        ++end;
    if (end < text.size() && isWordCharacter(text[end]))
        return 0;
    const std::size_t digits = end - at - prefix;
    const bool fits =
        prefix == 1 ? digits == 3 || digits == 4 || digits == 6 || digits == 8 : digits == 6;
    return fits ? end - at : 0;
}

// The length of a function's text from its name to the matching parenthesis, or 0.
std::size_t functionLength(std::string_view text, std::size_t at, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size() && i - at <= kLongestFunction; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i + 1 - at;
    }
    return 0;
}

// The custom property whose value starts after `colon`: "--brand: #123" gives "brand".
std::string customProperty(std::string_view text, std::size_t colon)
{
    std::size_t end = colon;
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    std::size_t begin = end;
    while (begin > 0 && isWordCharacter(text[begin - 1]))
        --begin;
    const std::string_view name = text.substr(begin, end - begin);
    return name.starts_with("--") && name.size() > 2 ? std::string(name.substr(2)) : std::string();
}

} // namespace

std::vector<FoundColor> findColorsInText(std::string_view text)
{
    std::vector<FoundColor> found;
    bool inValue = false;
    std::string property;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            i = close == std::string_view::npos ? text.size() : close + 2;
            continue;
        }
        if (c == ':') {
            inValue = true;
            property = customProperty(text, i);
        } else if (c == ';' || c == '{' || c == '}') {
            inValue = false;
            property.clear();
        }
        const bool wordStarts = i == 0 || !isWordCharacter(text[i - 1]);
        const bool hexStarts = c == '#' || (c == '0' && i + 1 < text.size() &&
                                            (text[i + 1] == 'x' || text[i + 1] == 'X'));
        if (wordStarts && hexStarts) {
            if (const std::size_t length = hexColorLength(text, i)) {
                if (const auto color = readColorText(text.substr(i, length)))
                    found.push_back({*color, i, length, inValue ? property : std::string()});
                i += length;
                continue;
            }
        }
        if (wordStarts && isAsciiLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && isWordCharacter(text[end]))
                ++end;
            const std::string word = lowerCase(text.substr(i, end - i));
            std::size_t length = 0;
            if (end < text.size() && text[end] == '(' &&
                std::find(kColorFunctions.begin(), kColorFunctions.end(), word) !=
                    kColorFunctions.end())
                length = functionLength(text, i, end);
            else if (inValue && colorNamed(word))
                length = end - i;
            if (length > 0) {
                if (const auto color = readColorText(text.substr(i, length))) {
                    found.push_back({*color, i, length, property});
                    i += length;
                    continue;
                }
            }
            i = end;
            continue;
        }
        ++i;
    }
    return found;
}

} // namespace velmora
