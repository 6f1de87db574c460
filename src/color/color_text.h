#pragma once
// Colors as text, the way other programs write and read them: hex codes, CSS rgb() and hsl(),
// plain triples, and the WCAG 2.x contrast between two colors.
//
// CSS conversions round as browsers do, halves away from zero, so that a color pasted from a
// style sheet is the color the browser shows for it.

#include "color_value.h"

#include <string>
#include <string_view>

namespace velmora {

// The color a text names, with blanks and line breaks around it ignored:
//   #1A2B3C, 1a2b3c     six hex digits, either case, with or without "#"
//   #abc                CSS short form (#AABBCC); the "#" is needed
//   rgb(26, 43, 60)     CSS, commas or blanks between the channels (0..255), or all three as
//   rgb(10% 20% 30%)    percentages (0..100%)
//   hsl(210, 40%, 17%)  CSS hue in degrees (0..360), saturation and lightness in percent
//   (26,43,60)          three whole numbers 0..255 between commas or blanks, with or without
//   26,43,60  26 43 60  parentheses
// Anything else, a channel out of range included, names no color.
std::optional<ColorValue> readColorText(std::string_view text);

// Six hex digits, as readColorText takes them without a "#".
bool isSixHexDigits(std::string_view text);

struct Hsl
{
    double hue;        // degrees, 0 <= hue < 360; 0 for greys
    double saturation; // 0..1
    double lightness;  // 0..1
};
Hsl toHsl(ColorValue color);

std::string hexColorText(ColorValue color); // "#1A2B3C"
std::string cssRgbText(ColorValue color);   // "rgb(26, 43, 60)"
std::string cssHslText(ColorValue color);   // "hsl(210, 40%, 17%)"

// WCAG 2.x: the relative luminance of an sRGB color (0 for black, 1 for white) and the contrast
// ratio of two colors, from 1 (equal luminance) to 21 (black and white), in either order.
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

std::string contrastRatioText(double ratio); // two decimals: "4.48:1"

} // namespace velmora
