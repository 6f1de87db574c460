#pragma once
// WCAG 2.x contrast: the relative luminance of an sRGB color, the ratio of two colors with its
// verdicts and its shown figure, and the nearest color that reaches a ratio.

#include "color_value.h"

#include <optional>
#include <string>

namespace velmora {

// The relative luminance of an sRGB color, 0 for black and 1 for white, and the contrast ratio of
// two colors, from 1 (equal luminance) to 21 (black and white), in either order.
double relativeLuminance(ColorValue color);
double contrastRatio(ColorValue first, ColorValue second);

// WCAG 2.x success criteria 1.4.3 (AA) and 1.4.6 (AAA), for normal and for large text. The
// thresholds hold for the exact ratio: 4.499 fails 4.5.
struct ContrastVerdicts
{
    bool aaNormal;  // 4.5:1
    bool aaLarge;   // 3:1
    bool aaaNormal; // 7:1
    bool aaaLarge;  // 4.5:1
};
ContrastVerdicts contrastVerdicts(double ratio);

// The ratio as shown: cut to two decimals, never rounded up, so that the figure agrees with its
// verdicts: 4.4997 gives 4.49, and as text for other programs "4.49:1".
double shownContrastRatio(double ratio);
std::string contrastRatioText(double ratio);

// The color with the color's OKLCH hue and chroma (less where sRGB holds no such color) whose
// lightness differs least from the color's and whose contrast ratio against the background is at
// least `ratio`. The color itself when it already reaches it; nothing when neither black nor
// white nor anything between does.
std::optional<ColorValue> nearestPassingColor(ColorValue color, ColorValue background,
                                              double ratio);

} // namespace velmora
