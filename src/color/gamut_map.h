#pragma once
// Which colors sRGB holds, and how the others are brought inside: CSS Color 4's gamut mapping,
// the OKLCH chroma lowered until clipping moves the color less than a just noticeable difference,
// then clipped.

#include "color_spaces.h"
#include "color_value.h"

namespace velmora {

// The color CSS Color 4 shows for these coordinates in sRGB, each channel 0..1 before rounding:
// white from a lightness of 1 up, black from 0 down, a color inside sRGB as it is.
Srgb gamutMapped(const Oklch& lch);

// The mapped color rounded to 8 bits.
ColorValue mappedIntoSrgb(const Oklch& lch);
// A color given in sRGB coordinates of any size: inside as it is, outside mapped in OKLCH.
ColorValue mappedIntoSrgb(const Srgb& rgb);

// Whether sRGB holds the color before any rounding.
bool insideSrgb(const Oklch& lch);
// The greatest OKLCH chroma at this lightness and hue that sRGB holds, to 1e-7; 0 where not
// even the grey is inside (a lightness past 0..1).
double srgbChromaLimit(double lightness, double hue);

} // namespace velmora
