#pragma once
// The sRGB transfer function and its inverse (IEC 61966-2-1), extended to negative values by
// symmetry as CSS Color 4 extends it, for channels of 0..1.

#include <cmath>

namespace velmora {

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

} // namespace velmora
