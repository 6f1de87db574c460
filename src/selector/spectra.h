#pragma once
// The ramps painted into the persistent drawing of the picture area.

#include "color/color_value.h"

#include <array>
#include <span>

namespace velmora {

class DrawSurface;

// Rows 0 to 255 in (i, i, i), each 300 pixels wide: black at the top, (254, 254, 254) in the last
// row on view; row 255 falls below the area.
void paintGreyRamp(DrawSurface& surface);

// Rows 0 to 300 running evenly from first (row 0) to second (row 255) and on past it. Only rows 0
// to 254 are on view; in the rows beyond, a channel above 255 counts as 255 and one below 0 as 0.
void paintTwoColorSpectrum(DrawSurface& surface, ColorValue first, ColorValue second);

// Every hue, tint and shade: column x (0..299) has hue 360 * x / 300 degrees, row y (0..254)
// lightness 1 - y / 254, saturation 100 % (HSL), each channel rounded to the nearest integer,
// ties to even. White along the top row, the pure hues on row 127, black along the bottom.
void paintRgbSpectrum(DrawSurface& surface);

// The 256-color terminal palette: the 16 system colors, the 6 x 6 x 6 cube (levels 0, 95, 135,
// 175, 215, 255) and 24 greys from 8 in steps of 10.
std::array<ColorValue, 256> terminalPalette();

// Colors in a 16 x 16 grid over the 300 x 255 area, index i at column i mod 16 and row i div 16;
// cell c spans x from 300 * c / 16 to 300 * (c + 1) / 16 - 1 (integer division), and likewise
// over the 255 rows. Cells past the last color show the area's background.
void paintColorGrid(DrawSurface& surface, std::span<const ColorValue> colors);

} // namespace velmora
