#pragma once
// The transfer functions of the RGB spaces Velmora reads, from gamma-encoded channels (1 is full
// intensity) to linear light and back, each extended to negative values by symmetry as CSS Color 4
// extends them, so that colors outside a gamut keep their meaning on the way through.

#include <cmath>

namespace velmora {

// sRGB (IEC 61966-2-1), which Display P3 shares.
inline double linearFromEncoded(double c)
{
    const double magnitude = std::abs(c);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, c);
}

inline double encodedFromLinear(double c)
{
    const double magnitude = std::abs(c);
    const double encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, c);
}

inline double signedPower(double c, double exponent)
{
    return std::copysign(std::pow(std::abs(c), exponent), c);
}

// A98 RGB: a pure power of 563/256.
inline double linearFromA98(double c)
{
    return signedPower(c, 563.0 / 256);
}

// ProPhoto RGB: gamma 1.8 with a short linear part near black.
inline double linearFromProphoto(double c)
{
    return std::abs(c) <= 16.0 / 512 ? c / 16 : signedPower(c, 1.8);
}

// Rec. 2020 decodes with the display's curve of Rec. ITU-R BT.1886 (pure gamma 2.4), as CSS
// Color 4 now gives it, not the inverse of the camera's curve.
inline double linearFromRec2020(double c)
{
    return signedPower(c, 2.4);
}

} // namespace velmora
