#include "color_scales.h"

#include "color_spaces.h"
#include "color_text.h"

#include <cmath>

namespace velmora {

namespace {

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

std::vector<ColorValue> tintsAndShades(ColorValue color, int steps)
{
    const Oklch lch = toOklch(color);
    std::vector<ColorValue> row;
    row.reserve(std::size_t(2 * steps + 1));
    auto step = [&](double lightness, double fraction) {
        return fromOklch({lightness, lch.chroma * (1 - fraction), lch.hue});
    };
    for (int i = steps; i >= 1; --i) {
        const double t = double(i) / (steps + 1);
        row.push_back(step(lch.lightness + (1 - lch.lightness) * t, t));
    }
    row.push_back(color);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / (steps + 1);
        row.push_back(step(lch.lightness * (1 - t), t));
    }
    return row;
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
