#pragma once
// Color harmonies turned in OKLCH: the hue turns, the lightness stays, and the chroma stays
// where sRGB holds it, otherwise lowered as CSS Color 4 maps oklch() into sRGB. Turned in HSV
// instead, a "complementary" yellow and blue differ wildly in lightness; in OKLCH they look as
// light as each other.

#include "color_value.h"

#include <vector>

namespace velmora {

enum class Harmony { Complementary, Analogous, Triadic, SplitComplementary, Tetradic, Square };

// The turns of the hue, in degrees, the color itself (0) first. Analogous colors lie `angle`
// to either side; split-complementary ones 30 degrees to either side of the complement; a
// tetradic set is the rectangle of 0, 60, 180 and 240 degrees.
std::vector<double> harmonyTurns(Harmony harmony, double angle = 30);

// The colors of the set, the color itself first.
std::vector<ColorValue> harmonyColors(ColorValue color, Harmony harmony, double angle = 30);

} // namespace velmora
