#pragma once
// Colors as text, the way other programs write and read them: hex codes, the CSS Color 4 forms,
// plain triples.
//
// CSS conversions round as browsers do, halves away from zero, so that a color pasted from a
// style sheet is the color the browser shows for it.

#include "color_spaces.h"
#include "color_value.h"

#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The color a text names, with blanks and line breaks around it ignored:
//   #1A2B3C, 1a2b3c       six hex digits, either case, with or without "#"; "0x1A2B3C"
//   #abc, #1A2B3CFF, #abcf CSS short form (#AABBCC) and both forms with alpha; "#" needed
//   rgb(26, 43, 60)       CSS rgb() and rgba(), commas or blanks between the channels
//   rgb(10% 20% 30% / .5) (0..255), or all three as percentages (0..100%)
//   hsl(210, 40%, 17%)    CSS hsl() and hsla(): hue (0..360, deg, grad, rad, turn),
//                         saturation and lightness in percent
//   hwb(210 10% 76%)      CSS hwb(): hue, whiteness and blackness
//   lab(), lch()          CIE Lab and LCH; lightness 0..100 or 0..100%
//   oklab(), oklch()      OKLab and OKLCH; lightness 0..1 or 0..100%
//   navy, RebeccaPurple   the 148 CSS named colors, in any case
//   (26,43,60)            three whole numbers 0..255 between commas or blanks, with or
//   26,43,60  26 43 60    without parentheses
//   color(display-p3 1 0 0) CSS color() in its predefined spaces: srgb, srgb-linear,
//                         display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65
//   transparent           black with alpha 0
// Where CSS takes blanks between the channels, "none" (a component left out) counts as 0.
// A CSS declaration around any of these ("color: navy;", "#1a2b3c;") is dropped. Colors outside
// sRGB are mapped into it (see color_spaces.h). Anything else, a channel out of range included,
// names no color.
struct ColorReading
{
    ColorValue color;
    double alpha; // 0 (fully transparent) .. 1 (opaque); 1 where the text gives none
};
std::optional<ColorReading> readColorReading(std::string_view text);

// The color alone, as Velmora takes it: it has no alpha, so an alpha is dropped, and a fully
// transparent color, which shows no color at all, gives nothing.
std::optional<ColorValue> readColorText(std::string_view text);

// Six hex digits, as readColorText takes them without a "#".
bool isSixHexDigits(std::string_view text);

std::string hexDigits(ColorValue color);    // "1A2B3C"
std::string hexColorText(ColorValue color); // "#1A2B3C"
std::string cssRgbText(ColorValue color);   // "rgb(26, 43, 60)"
std::string tripleText(ColorValue color);   // "(26,43,60)"

// HSL and OKLCH with the figures rounded as the details panel shows them (shown_figures.h), so
// that every color pasted back is the color copied.
std::string cssHslText(ColorValue color);   // "hsl(210, 39.5%, 16.9%)"
std::string cssOklchText(ColorValue color); // "oklch(62.8% 0.25768 29.23)"

// A style sheet that declares each distinct color of the list once, in the list's order, as a
// custom property numbered in hundreds: the duplicates a scale gives (every shade of black is
// black) would only be the same value under two names.
//   :root {
//     --color-100: #F3F5F8;
//     --color-200: #D9DEE5;
//   }
std::string cssVariablesText(std::span<const ColorValue> colors);

} // namespace velmora
