#include "shown_figures.h"

#include "color_spaces.h"

#include <cmath>

namespace velmora {

namespace {

double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

ShownHsv shownHsv(ColorValue color)
{
    const Hsv hsv = toHsv(color);
    return {roundedTo(hsv.hue, kHsvDecimals), roundedTo(hsv.saturation * 100, kHsvDecimals),
            roundedTo(hsv.value * 100, kHsvDecimals)};
}

ShownHsl shownHsl(ColorValue color)
{
    const Hsl hsl = toHsl(color);
    return {roundedTo(hsl.hue, kHslDecimals), roundedTo(hsl.saturation * 100, kHslDecimals),
            roundedTo(hsl.lightness * 100, kHslDecimals)};
}

ShownOklch shownOklch(ColorValue color)
{
    const Oklch lch = toOklch(color);
    const double hue = roundedTo(lch.hue, kOklchHueDecimals); // 359.996 is 0
    return {roundedTo(lch.lightness * 100, kOklchLightnessDecimals),
            roundedTo(lch.chroma, kOklchChromaDecimals), hue >= 360 ? 0 : hue};
}

} // namespace velmora
