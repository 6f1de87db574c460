/*
 * Turns channel numbers and the texts of channel fields into one another. Text reading is layered:
 * numericValue trims the text and picks the hex or the decimal reader, both of which yield a
 * double, and parseInt16 and readChannel then round that double and either reject or clamp it.
 * Values stay doubles until after that range step, because casting an out-of-range or infinite
 * double to Channel would be undefined. The functions share no state, but their rounding relies on
 * the default floating-point mode.
 */
#include "color_value.h"

#include "number_writer.h"
#include "plain_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr int kInt16Min = std::numeric_limits<Channel>::min();
constexpr int kInt16Max = std::numeric_limits<Channel>::max();

// Blanks around a number: a channel field holds no line breaks.
constexpr std::string_view kBlanks = " \t";
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Summing in a double lets a long run of digits grow towards infinity instead of wrapping round,
// so the callers' range checks still work. Signs, points and an empty run give no result.
std::optional<double> hexValue(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    double value = 0;
    for (char c : digits) {
        int digit = 0;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// Decimal form: [sign] digits with at most one point (at least one digit) [e [sign] digits].
// Checked by hand so that the accepted texts do not depend on the C library or the locale.
bool isDecimalForm(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // Rejects a lone sign or point, while "5." and ".5" pass.
    if (digits == 0)
        return false;
    if (i == t.size())
        return true;
    if (t[i] != 'e' && t[i] != 'E')
        return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (!isDigit(t[i]))
            return false;
    return true;
}

// from_chars reports out_of_range both for overflow and for underflow; which one it was follows
// from the decimal order of magnitude of the first significant digit plus the exponent.
double outOfRangeValue(std::string_view t)
{
    const bool negative = t.front() == '-';
    const std::size_t ePos = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = t.substr(ePos + 1);
        bool eNegative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '+' || e.front() == '-'))
            e.remove_prefix(1);
        // The cap keeps an exponent of any length from overflowing the integer.
        for (char c : e)
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (eNegative)
            exponent = -exponent;
    }
    // Without a point, the mantissa's end serves as its place: "123" has order 2.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    long long order = 0; // the power of ten of the first significant digit
    if (first < point)
        order = static_cast<long long>(point - first) - 1;
    else
        order = -static_cast<long long>(first - point);
    if (order + exponent < 0)
        return negative ? -0.0 : 0.0;
    const double inf = std::numeric_limits<double>::infinity();
    return negative ? -inf : inf;
}

std::optional<double> decimalValue(std::string_view t)
{
    if (!isDecimalForm(t))
        return std::nullopt;
    std::string_view digits = t;
    if (digits.front() == '+')
        digits.remove_prefix(1); // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRangeValue(t);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ColorValue> composeColor(Channel red, Channel green, Channel blue)
{
    if (red < 0 || green < 0 || blue < 0)
        return std::nullopt;
    // Only the upper end needs clamping, since negatives have already returned.
    auto clamp = [](Channel c) { return std::min<int>(c, 255); };
    return ColorValue::fromChannels(clamp(red), clamp(green), clamp(blue));
}

Channel redOf(std::int32_t color)
{
    return static_cast<Channel>(color % 256);
}

std::optional<Channel> greenOf(std::int32_t color)
{
    if ((static_cast<std::uint32_t>(color) & 0xFF000000u) != 0)
        return std::nullopt;
    return static_cast<Channel>((color & 0xFF00) / 256);
}

Channel blueOf(std::int32_t color)
{
    // The mask clears the sign bit, so -1 gives 255 here, unlike in redOf.
    return static_cast<Channel>((color & 0x00FF0000) / 65536);
}

std::string hexByte(Channel value)
{
    // The unsigned cast gives negatives their two's complement digits; to_chars would otherwise
    // write a minus sign.
    const auto bits = static_cast<std::uint16_t>(value);
    char buffer[8];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
    std::string text(buffer, end);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    if (text.size() == 1)
        text.insert(text.begin(), '0');
    return text;
}

std::optional<Channel> channelAverage(Channel a, Channel b)
{
    // The sum is an int, so it cannot overflow before the check. Sums of 3 and 5 both average to
    // 2.
    const int sum = a + b;
    if (sum < kInt16Min || sum > kInt16Max)
        return std::nullopt;
    // sum / 2 is exact in a double; the default rounding mode sends a .5 to the even neighbour.
    return static_cast<Channel>(std::nearbyint(sum / 2.0));
}

std::optional<double> numericValue(std::string_view text)
{
    const std::string_view t = trimmed(text, kBlanks);
    // Tested before the decimal form, which has no "&". A bare "&h" gives no result.
    if (t.size() >= 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H'))
        return hexValue(t.substr(2));
    if (t.empty())
        return std::nullopt;
    return decimalValue(t);
}

bool isNumericText(std::string_view text)
{
    return numericValue(text).has_value();
}

std::optional<Channel> parseInt16(std::string_view text)
{
    const auto value = numericValue(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // the default mode rounds half to even
    // Checked after rounding: 32767.5 becomes 32768 and fails, while -32768.5 becomes -32768 and
    // passes. Infinities fail too, and "&hFFFF" is 65535, not -1.
    if (!(rounded >= kInt16Min && rounded <= kInt16Max))
        return std::nullopt;
    return static_cast<Channel>(rounded);
}

std::optional<Channel> readChannel(std::string_view text)
{
    const auto value = numericValue(text);
    if (!value)
        return std::nullopt;
    // Clamping comes before the cast, so "1e999", read as infinity, safely becomes 255.
    return static_cast<Channel>(std::clamp(std::nearbyint(*value), 0.0, 255.0));
}

std::string formatDecimal(std::int64_t value)
{
    return wholeNumberText(value);
}

std::optional<Channel> parseHexPair(std::string_view pair)
{
    // The prefix forces the hex reading: "10" gives 16, not 10.
    std::string text = "&h";
    text.append(pair);
    return parseInt16(text);
}

} // namespace velmora
