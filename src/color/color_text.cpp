#include "color_text.h"

#include "css_names.h"
#include "number_writer.h"
#include "plain_text.h"
#include "shown_figures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {

namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";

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

// Only letters have a case: folding every byte would make a control character equal a digit
// (DLE, 0x10, would read as "0").
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return p == asciiLower(c); });
}

bool equalsNoCase(std::string_view s, std::string_view lowerCase)
{
    return s.size() == lowerCase.size() && startsWithNoCase(s, lowerCase);
}

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

bool isPropertyName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// The value of a CSS declaration ("color: #1A2B3C;") or of a value with its ";" ("#1a2b3c;");
// other texts as they are. Nothing when a property name has no value or is no name.
std::optional<std::string_view> declarationValue(std::string_view text)
{
    if (text.ends_with(';'))
        text = trimmed(text.substr(0, text.size() - 1), kSpace);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return text;
    if (!isPropertyName(trimmed(text.substr(0, colon), kSpace)))
        return std::nullopt;
    return trimmed(text.substr(colon + 1), kSpace);
}

// Hex digits after "#": RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<ColorReading> readHexDigits(std::string_view digits)
{
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<int, 4> rgba{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / (shortForm ? 1 : 2); ++i) {
        rgba[i] = shortForm ? hexDigitValue(digits[i]) * 17
                            : hexDigitValue(digits[2 * i]) * 16 + hexDigitValue(digits[2 * i + 1]);
    }
    return ColorReading{ColorValue::fromChannels({rgba[0], rgba[1], rgba[2]}), rgba[3] / 255.0};
}

// Three words between commas, or between runs of blanks when there is no comma.
std::optional<std::array<std::string_view, 3>> threeWords(std::string_view s)
{
    std::array<std::string_view, 3> words;
    const bool commas = s.find(',') != std::string_view::npos;
    for (std::size_t i = 0; i < 3; ++i) {
        s = commas ? trimmed(s, kSpace) : s.substr(std::min(s.size(), s.find_first_not_of(kSpace)));
        const auto end = std::min(s.size(), commas ? s.find(',') : s.find_first_of(kSpace));
        words[i] = trimmed(s.substr(0, end), kSpace);
        if (words[i].empty())
            return std::nullopt;
        s = s.substr(end);
        if (i < 2 && commas) {
            if (s.empty())
                return std::nullopt;
            s.remove_prefix(1); // the comma
        }
    }
    if (!trimmed(s, kSpace).empty())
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
    if (whole.size() > 4) // nothing this long is in range of any channel
        return std::nullopt;
    double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

// A CSS number with its unit: "26", "-0.14", "40%", "210deg". Exponents are not taken: no program
// writes colors with them, and a word like "1e2" is more likely a typing slip.
struct Quantity
{
    double value;
    std::string_view unit; // "", "%" or an angle unit
};

std::optional<Quantity> quantity(std::string_view word)
{
    std::size_t end = 0;
    while (end < word.size() && ((word[end] >= '0' && word[end] <= '9') || word[end] == '.' ||
                                 (end == 0 && (word[end] == '-' || word[end] == '+'))))
        ++end;
    std::string_view number = word.substr(0, end);
    const std::string_view unit = word.substr(end);
    const bool negative = number.starts_with('-');
    if (number.starts_with('-') || number.starts_with('+'))
        number.remove_prefix(1);
    const auto value = plainNumber(number, true);
    if (!value)
        return std::nullopt;
    for (std::string_view known : {"", "%", "deg", "grad", "rad", "turn"})
        if (equalsNoCase(unit, known))
            return Quantity{negative ? -*value : *value, known};
    return std::nullopt;
}

bool inRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

// A number, or a percentage of `percentScale`, within low..high once scaled.
std::optional<double> numberOrPercent(std::string_view word, double percentScale, double low,
                                      double high)
{
    const auto q = quantity(word);
    if (!q || (!q->unit.empty() && q->unit != "%"))
        return std::nullopt;
    const double value = q->unit == "%" ? q->value * percentScale / 100 : q->value;
    if (!inRange(value, low, high))
        return std::nullopt;
    return value;
}

std::optional<double> percentage(std::string_view word, double low, double high)
{
    if (!word.ends_with('%'))
        return std::nullopt;
    return numberOrPercent(word, 100, low, high);
}

// Degrees 0..360, from a number or an angle with its unit.
std::optional<double> hueAngle(std::string_view word)
{
    const auto q = quantity(word);
    if (!q || q->unit == "%")
        return std::nullopt;
    double degrees = q->value;
    if (q->unit == "grad")
        degrees *= 0.9;
    else if (q->unit == "rad")
        degrees *= 180 / std::numbers::pi;
    else if (q->unit == "turn")
        degrees *= 360;
    if (!inRange(degrees, 0, 360))
        return std::nullopt;
    return degrees;
}

constexpr double kUnbounded = 1e6;

// What a color function holds: three channels, then an alpha, between commas (the legacy form of
// rgb() and hsl()) or blanks and " / alpha".
struct Arguments
{
    std::array<std::string_view, 3> channels;
    bool commas;
    double alpha = 1;
};

std::vector<std::string_view> splitOn(std::string_view s, char separator)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const auto end = s.find(separator, start);
        words.push_back(trimmed(s.substr(start, end - start), kSpace));
        if (end == std::string_view::npos)
            return words;
        start = end + 1;
    }
}

std::vector<std::string_view> blankSeparated(std::string_view s)
{
    std::vector<std::string_view> words;
    while (!(s = trimmed(s, kSpace)).empty()) {
        const auto end = std::min(s.size(), s.find_first_of(kSpace));
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return words;
}

std::optional<double> alphaValue(std::string_view word)
{
    return numberOrPercent(word, 1, 0, 1);
}

// The words before " / alpha" and the alpha, 1 where the text gives no alpha.
std::optional<std::pair<std::vector<std::string_view>, double>>
wordsAndAlpha(std::string_view inner)
{
    const auto parts = splitOn(inner, '/');
    if (parts.size() > 2)
        return std::nullopt;
    // "none", a component CSS leaves out (a grey's hue, as color pickers write it), counts as 0.
    const auto isNone = [](std::string_view word) { return equalsNoCase(word, "none"); };
    const auto alpha = parts.size() == 1 ? 1.0 : isNone(parts[1]) ? 0.0 : alphaValue(parts[1]);
    if (!alpha)
        return std::nullopt;
    auto words = blankSeparated(parts[0]);
    std::replace_if(words.begin(), words.end(), isNone, std::string_view("0"));
    return std::pair{words, *alpha};
}

std::optional<Arguments> functionArguments(std::string_view inner)
{
    if (inner.find(',') != std::string_view::npos) {
        const auto words = splitOn(inner, ',');
        if (inner.find('/') != std::string_view::npos || words.size() < 3 || words.size() > 4 ||
            std::any_of(words.begin(), words.end(), [](auto w) { return w.empty(); }))
            return std::nullopt;
        const auto alpha = words.size() == 4 ? alphaValue(words[3]) : 1.0;
        if (!alpha)
            return std::nullopt;
        return Arguments{{words[0], words[1], words[2]}, true, *alpha};
    }
    const auto words = wordsAndAlpha(inner);
    if (!words || words->first.size() != 3)
        return std::nullopt;
    const auto& w = words->first;
    return Arguments{{w[0], w[1], w[2]}, false, words->second};
}

// rgb(): numbers 0..255 or, all three, percentages 0..100%.
std::optional<ColorValue> readCssRgb(const Arguments& args)
{
    const bool percent = args.channels[0].ends_with('%');
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const std::string_view word = args.channels[i];
        if (word.ends_with('%') != percent)
            return std::nullopt; // CSS does not mix the two forms
        const auto value = numberOrPercent(word, 255, 0, 255);
        if (!value)
            return std::nullopt;
        rgb[i] = roundHalfUp(*value);
    }
    return ColorValue::fromChannels(rgb);
}

// hsl() and hwb(): a hue, then two percentages 0..100% (plain numbers too without commas).
std::optional<std::array<double, 3>> hueAndTwoPercents(const Arguments& args)
{
    const auto hue = hueAngle(args.channels[0]);
    if (!hue)
        return std::nullopt;
    std::array<double, 3> values = {*hue, 0, 0};
    for (int i = 1; i < 3; ++i) {
        const auto value = args.commas ? percentage(args.channels[i], 0, 100)
                                       : numberOrPercent(args.channels[i], 100, 0, 100);
        if (!value)
            return std::nullopt;
        values[i] = *value / 100;
    }
    return values;
}

std::optional<ColorValue> readCssHsl(const Arguments& args)
{
    const auto v = hueAndTwoPercents(args);
    if (!v)
        return std::nullopt;
    return fromHsl({(*v)[0], (*v)[1], (*v)[2]});
}

std::optional<ColorValue> readCssHwb(const Arguments& args)
{
    const auto v = hueAndTwoPercents(args);
    if (!v)
        return std::nullopt;
    return fromHwb((*v)[0], (*v)[1], (*v)[2]);
}

// lab(), lch(), oklab() and oklch(): lightness as a number or a percentage, then two axes or a
// chroma and a hue. A percentage of an axis or a chroma is of the reference range CSS gives.
struct LabForm
{
    double lightnessScale; // the value of 100%
    double axisScale;
    double chromaScale;
};
constexpr LabForm kCieForm{100, 125, 150};
constexpr LabForm kOkForm{1, 0.4, 0.4};

std::optional<std::array<double, 3>> rectangular(const Arguments& args, const LabForm& form)
{
    const auto l = numberOrPercent(args.channels[0], form.lightnessScale, 0, form.lightnessScale);
    const auto a = numberOrPercent(args.channels[1], form.axisScale, -kUnbounded, kUnbounded);
    const auto b = numberOrPercent(args.channels[2], form.axisScale, -kUnbounded, kUnbounded);
    if (!l || !a || !b)
        return std::nullopt;
    return std::array{*l, *a, *b};
}

std::optional<std::array<double, 3>> polar(const Arguments& args, const LabForm& form)
{
    const auto l = numberOrPercent(args.channels[0], form.lightnessScale, 0, form.lightnessScale);
    const auto c = numberOrPercent(args.channels[1], form.chromaScale, 0, kUnbounded);
    const auto h = hueAngle(args.channels[2]);
    if (!l || !c || !h)
        return std::nullopt;
    return std::array{*l, *c, *h};
}

std::optional<ColorValue> readCssLab(const Arguments& args)
{
    const auto v = rectangular(args, kCieForm);
    return v ? std::optional(fromCieLab({(*v)[0], (*v)[1], (*v)[2]})) : std::nullopt;
}

std::optional<ColorValue> readCssLch(const Arguments& args)
{
    const auto v = polar(args, kCieForm);
    return v ? std::optional(fromCieLch((*v)[0], (*v)[1], (*v)[2])) : std::nullopt;
}

std::optional<ColorValue> readCssOklab(const Arguments& args)
{
    const auto v = rectangular(args, kOkForm);
    return v ? std::optional(fromOklab({(*v)[0], (*v)[1], (*v)[2]})) : std::nullopt;
}

std::optional<ColorValue> readCssOklch(const Arguments& args)
{
    const auto v = polar(args, kOkForm);
    return v ? std::optional(fromOklch({(*v)[0], (*v)[1], (*v)[2]})) : std::nullopt;
}

struct ColorFunction
{
    std::string_view name;
    std::optional<ColorValue> (*read)(const Arguments&);
    bool commasAllowed; // only rgb() and hsl() have a legacy form with commas
};
constexpr std::array<ColorFunction, 9> kColorFunctions = {{
    {"rgb", readCssRgb, true},
    {"rgba", readCssRgb, true},
    {"hsl", readCssHsl, true},
    {"hsla", readCssHsl, true},
    {"hwb", readCssHwb, false},
    {"lab", readCssLab, false},
    {"lch", readCssLch, false},
    {"oklab", readCssOklab, false},
    {"oklch", readCssOklch, false},
}};

struct NamedSpace
{
    std::string_view name;
    PredefinedSpace space;
};
constexpr std::array<NamedSpace, 9> kPredefinedSpaces = {{
    {"srgb", PredefinedSpace::Srgb},
    {"srgb-linear", PredefinedSpace::SrgbLinear},
    {"display-p3", PredefinedSpace::DisplayP3},
    {"a98-rgb", PredefinedSpace::A98Rgb},
    {"prophoto-rgb", PredefinedSpace::ProphotoRgb},
    {"rec2020", PredefinedSpace::Rec2020},
    {"xyz", PredefinedSpace::XyzD65},
    {"xyz-d50", PredefinedSpace::XyzD50},
    {"xyz-d65", PredefinedSpace::XyzD65},
}};

// color(space c1 c2 c3 / alpha): numbers, or percentages of 1, of any size; a color outside
// sRGB is mapped into it.
std::optional<ColorReading> readPredefinedColor(std::string_view inner)
{
    if (inner.find(',') != std::string_view::npos)
        return std::nullopt;
    const auto words = wordsAndAlpha(inner);
    if (!words || words->first.size() != 4)
        return std::nullopt;
    const auto& w = words->first;
    const auto named =
        std::find_if(kPredefinedSpaces.begin(), kPredefinedSpaces.end(),
                     [&w](const NamedSpace& s) { return equalsNoCase(w[0], s.name); });
    if (named == kPredefinedSpaces.end())
        return std::nullopt;
    std::array<double, 3> c{};
    for (int i = 0; i < 3; ++i) {
        const auto value = numberOrPercent(w[i + 1], 1, -kUnbounded, kUnbounded);
        if (!value)
            return std::nullopt;
        c[i] = *value;
    }
    return ColorReading{fromPredefined(named->space, c[0], c[1], c[2]), words->second};
}

// "name(...)", the name in any case and the parenthesis right after it.
std::optional<ColorReading> readColorFunction(std::string_view text)
{
    const auto open = text.find('(');
    if (!text.ends_with(')'))
        return std::nullopt;
    const std::string_view name = text.substr(0, open);
    const std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    if (equalsNoCase(name, "color"))
        return readPredefinedColor(inner);
    for (const ColorFunction& f : kColorFunctions) {
        if (!equalsNoCase(name, f.name))
            continue;
        const auto args = functionArguments(inner);
        if (!args || (args->commas && !f.commasAllowed))
            return std::nullopt;
        const auto color = f.read(*args);
        if (!color)
            return std::nullopt;
        return ColorReading{*color, args->alpha};
    }
    return std::nullopt;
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
        if (!value || *value > 255 || (*words)[i].size() > 3)
            return std::nullopt;
        rgb[i] = static_cast<int>(*value);
    }
    return ColorValue::fromChannels(rgb);
}

} // namespace

bool isSixHexDigits(std::string_view text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), isHexDigit);
}

std::optional<ColorReading> readColorReading(std::string_view text)
{
    const auto value = declarationValue(trimmed(text, kSpace));
    if (!value || value->empty())
        return std::nullopt;
    text = *value;
    if (text.starts_with('#'))
        return readHexDigits(text.substr(1));
    if (startsWithNoCase(text, "0x"))
        return isSixHexDigits(text.substr(2)) ? readHexDigits(text.substr(2)) : std::nullopt;
    if (isSixHexDigits(text))
        return readHexDigits(text);
    if (equalsNoCase(text, "transparent"))
        return ColorReading{kBlack, 0};
    std::optional<ColorValue> opaque;
    if (std::isalpha(static_cast<unsigned char>(text.front()))) {
        if (text.find('(') != std::string_view::npos)
            return readColorFunction(text);
        opaque = colorNamed(text);
    } else {
        opaque = readTriple(text);
    }
    if (!opaque)
        return std::nullopt;
    return ColorReading{*opaque, 1};
}

std::optional<ColorValue> readColorText(std::string_view text)
{
    const auto reading = readColorReading(text);
    if (!reading || reading->alpha == 0)
        return std::nullopt;
    return reading->color;
}

std::string hexDigits(ColorValue color)
{
    const auto [red, green, blue] = color.channels();
    return hexByte(Channel(red)) + hexByte(Channel(green)) + hexByte(Channel(blue));
}

std::string hexColorText(ColorValue color)
{
    return '#' + hexDigits(color);
}

std::string cssRgbText(ColorValue color)
{
    const auto [red, green, blue] = color.channels();
    return "rgb(" + wholeNumberText(red) + ", " + wholeNumberText(green) + ", " +
           wholeNumberText(blue) + ")";
}

std::string tripleText(ColorValue color)
{
    const auto [red, green, blue] = color.channels();
    return "(" + formatDecimal(red) + "," + formatDecimal(green) + "," + formatDecimal(blue) + ")";
}

std::string cssHslText(ColorValue color)
{
    const ShownHsl hsl = shownHsl(color);
    return "hsl(" + decimalText(hsl.hue, kHslDecimals) + ", " +
           decimalText(hsl.saturation, kHslDecimals) + "%, " +
           decimalText(hsl.lightness, kHslDecimals) + "%)";
}

std::string cssOklchText(ColorValue color)
{
    const ShownOklch lch = shownOklch(color);
    return "oklch(" + decimalText(lch.lightness, kOklchLightnessDecimals) + "% " +
           decimalText(lch.chroma, kOklchChromaDecimals) + " " +
           decimalText(lch.hue, kOklchHueDecimals) + ")";
}

std::string cssVariablesText(std::span<const ColorValue> colors)
{
    std::vector<ColorValue> declared;
    std::string sheet = ":root {\n";
    for (const ColorValue color : colors) {
        if (std::ranges::find(declared, color) != declared.end())
            continue;
        declared.push_back(color);
        sheet += "  --color-" + wholeNumberText(std::int64_t(declared.size()) * 100) + ": " +
                 hexColorText(color) + ";\n";
    }
    return sheet + "}\n";
}

} // namespace velmora
