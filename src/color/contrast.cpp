#include "contrast.h"

#include "color_spaces.h"
#include "number_writer.h"
#include "transfer_functions.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// WCAG 2.x gives 0.03928 as the knee of the sRGB curve where sRGB itself has 0.04045; no 8-bit
// channel lies between the two, so both give the same figures.
double linearChannel(int channel)
{
    return linearFromEncoded(channel / 255.0);
}

ColorValue withLightness(const Oklch& lch, double lightness)
{
    return fromOklch({lightness, lch.chroma, lch.hue});
}

// Walking from `from` to `to`, the contrast against the background falls until the luminance
// passes the background's and then only rises, so "reaches the ratio" is false, then true:
// bisect for the first lightness where it holds.
std::optional<double> firstPassingLightness(const Oklch& lch, double to, ColorValue background,
                                            double ratio)
{
    auto passes = [&](double lightness) {
        return contrastRatio(withLightness(lch, lightness), background) >= ratio;
    };
    if (!passes(to))
        return std::nullopt;
    double failing = lch.lightness;
    double passing = to;
    while (std::abs(passing - failing) > 1e-6) {
        const double middle = (failing + passing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

} // namespace

double relativeLuminance(ColorValue color)
{
    const auto [red, green, blue] = color.channels();
    return 0.2126 * linearChannel(red) + 0.7152 * linearChannel(green) +
           0.0722 * linearChannel(blue);
}

double contrastRatio(ColorValue first, ColorValue second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // (L1 + 0.05) / (L2 + 0.05) times 20 over 20: black on white comes out as exactly 21, where
    // the textbook form gives a hair less, which the cut figure would show as 20.99.
    return (20 * std::max(a, b) + 1) / (20 * std::min(a, b) + 1);
}

ContrastVerdicts contrastVerdicts(double ratio)
{
    return {ratio >= 4.5, ratio >= 3, ratio >= 7, ratio >= 4.5};
}

// Cut, not rounded: 4.4997 shown as 4.50 would contradict its failed AA verdict.
double shownContrastRatio(double ratio)
{
    return std::floor(ratio * 100) / 100;
}

std::string contrastRatioText(double ratio)
{
    const auto hundredths = std::llround(shownContrastRatio(ratio) * 100);
    const std::string cents = wholeNumberText(100 + hundredths % 100); // "107": ".07"
    return wholeNumberText(hundredths / 100) + '.' + cents.substr(1) + ":1";
}

std::optional<ColorValue> nearestPassingColor(ColorValue color, ColorValue background, double ratio)
{
    if (contrastRatio(color, background) >= ratio)
        return color;
    const Oklch lch = toOklch(color);
    const auto lighter = firstPassingLightness(lch, 1, background, ratio);
    const auto darker = firstPassingLightness(lch, 0, background, ratio);
    if (!lighter && !darker)
        return std::nullopt;
    const bool lighterIsNearer =
        lighter && (!darker || *lighter - lch.lightness <= lch.lightness - *darker);
    return withLightness(lch, lighterIsNearer ? *lighter : *darker);
}

} // namespace velmora
