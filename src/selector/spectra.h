#pragma once
// The ramps painted into the persistent drawing of the picture area.

#include "color/color_value.h"

namespace velmora {

class DrawSurface;

// Rows 0 to 255 in (i, i, i), each 300 pixels wide: black at the top, (254, 254, 254) in the last
// row on view; row 255 falls below the area.
void paintGreyRamp(DrawSurface& surface);

// Rows 0 to 300 running evenly from first (row 0) to second (row 255) and on past it. Only rows 0
// to 254 are on view; in the rows beyond, a channel above 255 counts as 255 and one below 0 as 0.
void paintTwoColorSpectrum(DrawSurface& surface, ColorValue first, ColorValue second);

} // namespace velmora
