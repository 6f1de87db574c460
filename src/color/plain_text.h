#pragma once
// What the color code shares for reading plain text.

#include <string_view>

namespace velmora {

// The text without the characters of blanks at either end.
constexpr std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace velmora
