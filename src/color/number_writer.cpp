#include "number_writer.h"

#include <array>
#include <charconv>

namespace velmora {

std::string wholeNumberText(std::int64_t value)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
    return {buffer.begin(), end};
}

std::string decimalText(double value, int maxDecimals)
{
    // 309 digits before the point (DBL_MAX) and the decimals asked for.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, maxDecimals);
    if (error != std::errc())
        return {};
    std::string text(buffer.begin(), end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace velmora
