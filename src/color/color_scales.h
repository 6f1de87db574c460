#pragma once
// Colors found from the current one by walking its OKLCH lightness: tints and shades in even
// steps, and the nearest color that reaches a contrast ratio against a background.

#include "color_value.h"

#include <optional>
#include <vector>

namespace velmora {

// The color, `steps` tints toward white before it and `steps` shades toward black after it,
// lightest first (2 * steps + 1 colors). Step i of n lies i / (n + 1) of the way in OKLab, so
// the lightness moves in even steps while chroma fades with it; the hue stays.
std::vector<ColorValue> tintsAndShades(ColorValue color, int steps);

// The color with the color's OKLCH hue and chroma (less where sRGB holds no such color) whose
// lightness differs least from the color's and whose contrast ratio against the background is at
// least `ratio`. The color itself when it already reaches it; nothing when neither black nor
// white nor anything between does.
std::optional<ColorValue> nearestPassingColor(ColorValue color, ColorValue background,
                                              double ratio);

} // namespace velmora
