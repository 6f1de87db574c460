#pragma once
// The 3 x 3 matrices of the color conversions, each with where it comes from, in one place so
// that each can be held against its inverse.

#include <array>
#include <cstddef>

namespace velmora::matrices {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr Vector times(const Matrix& m, const Vector& v)
{
    Vector result{};
    for (std::size_t row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// Ottosson's OKLab: linear sRGB to cone responses, and cube roots of those to L, a and b.
constexpr Matrix kLinearToLms = {{{0.4122214708, 0.5363325363, 0.0514459929},
                                  {0.2119034982, 0.6806995451, 0.1073969566},
                                  {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix kLmsToOklab = {{{0.2104542553, 0.7936177850, -0.0040720468},
                                 {1.9779984951, -2.4285922050, 0.4505937099},
                                 {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix kOklabToLms = {{{1, 0.3963377774, 0.2158037573},
                                 {1, -0.1055613458, -0.0638541728},
                                 {1, -0.0894841775, -1.2914855480}}};
constexpr Matrix kLmsToLinear = {{{4.0767416621, -3.3077115913, 0.2309699292},
                                  {-1.2684380046, 2.6097574011, -0.3413193965},
                                  {-0.0041960863, -0.7034186147, 1.7076147010}}};

// CSS Color 4: CIE XYZ relative to D50 to D65 (Bradford), and D65 XYZ to linear sRGB.
constexpr Matrix kD50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                               {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                               {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix kXyzToLinear = {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                  {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                  {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
// CSS Color 4, sample code for color conversions: linear-light Display P3, A98 RGB and Rec. 2020
// to D65 XYZ (rational forms from their primaries), and linear ProPhoto RGB to D50 XYZ (no
// rational form; computed to double precision).
constexpr Matrix kLinearP3ToXyz = {{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                                    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                                    {0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix kLinearA98ToXyz = {{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                                     {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                                     {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix kLinearRec2020ToXyz = {
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
     {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
     {0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix kLinearProphotoToXyzD50 = {
    {{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
     {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
     {0, 0, 0.8251046025104602}}};

// The D50 white of CIE Lab, from its 4-figure x, y chromaticity as CSS Color 4 gives it.
constexpr Vector kD50White = {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};

} // namespace velmora::matrices
