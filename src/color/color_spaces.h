#pragma once
// The current color in the forms people edit and compare colors in: HSV, HSL, HWB, OKLab and
// OKLCH (Ottosson's matrices), and CIE Lab and LCH (D50, as CSS Color 4 defines lab() and lch()).
//
// Conversions to a ColorValue take any coordinates: colors outside sRGB are brought inside by
// CSS Color 4's gamut mapping (gamut_map.h), then each channel is rounded half up to 8 bits as
// browsers do.

#include "color_value.h"

namespace velmora {

struct Hsl
{
    double hue;        // degrees, 0 <= hue < 360; 0 for greys
    double saturation; // 0..1
    double lightness;  // 0..1
};

struct Hsv
{
    double hue;        // degrees, 0 <= hue < 360; 0 for greys
    double saturation; // 0..1
    double value;      // 0..1
};

struct Oklab
{
    double lightness; // 0 (black) .. 1 (white)
    double a, b;      // about -0.4..0.4 inside sRGB
};

struct Oklch
{
    double lightness; // 0..1
    double chroma;    // 0 for greys, at most about 0.32 inside sRGB
    double hue;       // degrees, 0 <= hue < 360; 0 for greys
};

struct CieLab
{
    double lightness; // 0..100
    double a, b;
};

// A color in gamma-encoded sRGB with unbounded floating channels (1 is full intensity).
struct Srgb
{
    double red, green, blue;
};

Hsl toHsl(ColorValue color);
Hsv toHsv(ColorValue color);
Oklab toOklab(ColorValue color);
Oklch toOklch(ColorValue color);

// Hues of any size count modulo 360; saturation, value and lightness outside 0..1 count as the
// nearest end.
ColorValue fromHsl(const Hsl& hsl);
ColorValue fromHsv(const Hsv& hsv);
// Whiteness and blackness 0..1; a sum of 1 or more gives the grey of their ratio.
ColorValue fromHwb(double hue, double whiteness, double blackness);
ColorValue fromOklab(const Oklab& lab);
ColorValue fromOklch(const Oklch& lch);
ColorValue fromCieLab(const CieLab& lab);
ColorValue fromCieLch(double lightness, double chroma, double hue);

// Each channel clamped to 0..1 and rounded half up to 0..255.
ColorValue clippedColor(const Srgb& rgb);

// The predefined spaces of CSS Color 4's color() function: gamma-encoded RGB spaces (1 is full
// intensity), linear-light sRGB, and CIE XYZ relative to D50 or D65 (Y 1 is the white's).
enum class PredefinedSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65
};
ColorValue fromPredefined(PredefinedSpace space, double first, double second, double third);
// The same color in gamma-encoded sRGB, before any mapping into its gamut.
Srgb srgbFromPredefined(PredefinedSpace space, double first, double second, double third);

Oklab toOklab(const Oklch& lch);
Oklch toOklch(const Oklab& lab);

// The same color in unbounded gamma-encoded sRGB and back, without any mapping into the gamut.
Srgb srgbFromOklab(const Oklab& lab);
Oklab oklabFromSrgb(const Srgb& rgb);
Srgb srgbFromCieLab(const CieLab& lab);
// CIE LCH (a negative chroma counts as 0) as the Lab it stands for.
CieLab cieLabFromLch(double lightness, double chroma, double hue);

// The distance of two colors in OKLab, the measure CSS Color 4 calls deltaEOK.
double oklabDistance(const Oklab& x, const Oklab& y);

} // namespace velmora
