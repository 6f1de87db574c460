#pragma once
// Tints and shades of a color, found by walking its OKLCH lightness in even steps.

#include "color_value.h"

#include <vector>

namespace velmora {

// The color, `steps` tints toward white before it and `steps` shades toward black after it,
// lightest first (2 * steps + 1 colors). Step i of n lies i / (n + 1) of the way in OKLab, so
// the lightness moves in even steps while chroma fades with it; the hue stays.
std::vector<ColorValue> tintsAndShades(ColorValue color, int steps);

} // namespace velmora
