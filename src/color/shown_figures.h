#pragma once
// HSV, HSL and OKLCH figures as Velmora shows them (the details panel) and writes them (the CSS
// hsl() and oklch() copies, on the command line too): each rounded to the fewest decimals with
// which every 8-bit color read back from its figures is that color again.

#include "color_value.h"

namespace velmora {

inline constexpr int kHslDecimals = 1;
inline constexpr int kOklchLightnessDecimals = 2; // of the lightness in percent
inline constexpr int kOklchChromaDecimals = 5;
inline constexpr int kOklchHueDecimals = 2;

inline constexpr int kHsvDecimals = 1;

struct ShownHsv
{
    double hue;        // degrees, 0 <= hue < 360
    double saturation; // percent
    double value;      // percent
};
ShownHsv shownHsv(ColorValue color);

struct ShownHsl
{
    double hue;        // degrees, 0 <= hue < 360
    double saturation; // percent
    double lightness;  // percent
};
ShownHsl shownHsl(ColorValue color);

struct ShownOklch
{
    double lightness; // percent
    double chroma;
    double hue; // degrees, 0 <= hue < 360
};
ShownOklch shownOklch(ColorValue color);

} // namespace velmora
