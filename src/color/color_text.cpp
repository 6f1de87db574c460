#include "color_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexDigitValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(),
                                                   [](char p, char c) { return p == (c | 0x20); });
}

ColorValue fromChannels(const std::array<int, 3>& rgb)
{
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// "#abc" stands for "#AABBCC".
std::optional<ColorValue> readHexDigits(std::string_view digits)
{
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        if (digits.size() == 6)
            rgb[i] = hexDigitValue(digits[2 * i]) * 16 + hexDigitValue(digits[2 * i + 1]);
        else if (digits.size() == 3)
            rgb[i] = hexDigitValue(digits[i]) * 17;
        else
            return std::nullopt;
    }
    return fromChannels(rgb);
}

// Three words between commas, or between runs of blanks when there is no comma.
std::optional<std::array<std::string_view, 3>> threeWords(std::string_view s)
{
    std::array<std::string_view, 3> words;
    const bool commas = s.find(',') != std::string_view::npos;
    for (std::size_t i = 0; i < 3; ++i) {
        s = commas ? trimmed(s) : s.substr(std::min(s.size(), s.find_first_not_of(kSpace)));
        const auto end = std::min(s.size(), commas ? s.find(',') : s.find_first_of(kSpace));
        words[i] = trimmed(s.substr(0, end));
        if (words[i].empty())
            return std::nullopt;
        s = s.substr(end);
        if (i < 2 && commas) {
            if (s.empty())
                return std::nullopt;
            s.remove_prefix(1); // the comma
        }
    }
    if (!trimmed(s).empty())
        return std::nullopt;
    return words;
}

// A plain decimal number, digits with an optional fraction: "26", "26.5", ".5". No sign.
std::optional<double> plainNumber(std::string_view word, bool fractionAllowed)
{
    const auto point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : word.substr(point + 1);
    auto digitsOnly = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digitsOnly(whole) || !digitsOnly(fraction) || (whole.empty() && fraction.empty()))
        return std::nullopt;
    if (point != std::string_view::npos && (!fractionAllowed || fraction.empty()))
        return std::nullopt;
    if (whole.size() > 3) // nothing this long is in range; keeps the value exact
        return std::nullopt;
    double value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    double scale = 0.1;
    for (char c : fraction) {
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

// The channels of "rgb(...)": numbers 0..255 or, all three, percentages 0..100%.
std::optional<ColorValue> readCssRgb(std::string_view inner)
{
    const auto words = threeWords(inner);
    if (!words)
        return std::nullopt;
    const bool percent = (*words)[0].ends_with('%');
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        std::string_view word = (*words)[i];
        if (word.ends_with('%') != percent)
            return std::nullopt; // CSS does not mix the two forms
        if (percent)
            word.remove_suffix(1);
        const auto value = plainNumber(word, true);
        if (!value || *value > (percent ? 100 : 255))
            return std::nullopt;
        rgb[i] = roundHalfUp(percent ? *value * 255 / 100 : *value);
    }
    return fromChannels(rgb);
}

// The channels of "hsl(...)": a hue in degrees (0..360, "deg" allowed), then saturation and
// lightness as percentages 0..100%, turned to RGB as CSS does.
std::optional<ColorValue> readCssHsl(std::string_view inner)
{
    const auto words = threeWords(inner);
    if (!words)
        return std::nullopt;
    std::string_view hueWord = (*words)[0];
    if (hueWord.ends_with("deg"))
        hueWord.remove_suffix(3);
    const auto hue = plainNumber(hueWord, true);
    if (!hue || *hue > 360)
        return std::nullopt;
    std::array<double, 2> percents{};
    for (int i = 0; i < 2; ++i) {
        std::string_view word = (*words)[i + 1];
        if (!word.ends_with('%'))
            return std::nullopt;
        word.remove_suffix(1);
        const auto value = plainNumber(word, true);
        if (!value || *value > 100)
            return std::nullopt;
        percents[i] = *value / 100;
    }
    // Named copies, not a structured binding: clang 14 (the fuzz build) cannot capture one.
    const double saturation = percents[0];
    const double lightness = percents[1];
    // CSS Color 4, hsl-to-rgb: f(n) = L - a * max(-1, min(k - 3, 9 - k, 1)), k = (n + H/30) mod 12.
    const double a = saturation * std::min(lightness, 1 - lightness);
    auto channel = [&](int n) {
        const double k = std::fmod(n + *hue / 30, 12);
        const double f = lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
        return roundHalfUp(f * 255);
    };
    return fromChannels({channel(0), channel(8), channel(4)});
}

// "26,43,60", "26 43 60", "(26, 43, 60)": whole numbers 0..255.
std::optional<ColorValue> readTriple(std::string_view text)
{
    if (text.starts_with('(') != text.ends_with(')'))
        return std::nullopt;
    if (text.starts_with('('))
        text = text.substr(1, text.size() - 2);
    const auto words = threeWords(text);
    if (!words)
        return std::nullopt;
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const auto value = plainNumber((*words)[i], false);
        if (!value || *value > 255)
            return std::nullopt;
        rgb[i] = static_cast<int>(*value);
    }
    return fromChannels(rgb);
}

std::array<int, 3> channelsOf(ColorValue color)
{
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// sRGB to linear light. WCAG 2.x gives 0.03928 as the knee where sRGB has 0.04045; no 8-bit
// channel lies between the two, so both give the same figures.
double linearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

bool isSixHexDigits(std::string_view text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), isHexDigit);
}

std::optional<ColorValue> readColorText(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('#'))
        return readHexDigits(text.substr(1));
    if (isSixHexDigits(text))
        return readHexDigits(text);
    if (startsWithNoCase(text, "rgb(")) {
        if (!text.ends_with(')'))
            return std::nullopt;
        return readCssRgb(text.substr(4, text.size() - 5));
    }
    if (startsWithNoCase(text, "hsl(")) {
        if (!text.ends_with(')'))
            return std::nullopt;
        return readCssHsl(text.substr(4, text.size() - 5));
    }
    return readTriple(text);
}

Hsl toHsl(ColorValue color)
{
    const auto [red, green, blue] = channelsOf(color);
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double range = high - low;
    if (range == 0)
        return {0, 0, lightness};
    const double saturation = range / (1 - std::abs(2 * lightness - 1));
    double hue = 0;
    if (high == r)
        hue = 60 * std::fmod((g - b) / range + 6, 6);
    else if (high == g)
        hue = 60 * ((b - r) / range + 2);
    else
        hue = 60 * ((r - g) / range + 4);
    return {hue, saturation, lightness};
}

std::string hexColorText(ColorValue color)
{
    const auto [red, green, blue] = channelsOf(color);
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", red, green, blue);
    return text.data();
}

std::string cssRgbText(ColorValue color)
{
    const auto [red, green, blue] = channelsOf(color);
    return "rgb(" + std::to_string(red) + ", " + std::to_string(green) + ", " +
           std::to_string(blue) + ")";
}

std::string cssHslText(ColorValue color)
{
    const Hsl hsl = toHsl(color);
    return "hsl(" + std::to_string(roundHalfUp(hsl.hue) % 360) + ", " +
           std::to_string(roundHalfUp(hsl.saturation * 100)) + "%, " +
           std::to_string(roundHalfUp(hsl.lightness * 100)) + "%)";
}

double relativeLuminance(ColorValue color)
{
    const auto [red, green, blue] = channelsOf(color);
    return 0.2126 * linearChannel(red) + 0.7152 * linearChannel(green) +
           0.0722 * linearChannel(blue);
}

double contrastRatio(ColorValue first, ColorValue second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastVerdicts contrastVerdicts(double ratio)
{
    return {ratio >= 4.5, ratio >= 3, ratio >= 7, ratio >= 4.5};
}

std::string contrastRatioText(double ratio)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.2f:1", ratio);
    return text.data();
}

} // namespace velmora
