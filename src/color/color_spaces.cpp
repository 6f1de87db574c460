#include "color_spaces.h"

#include "conversion_matrices.h"
#include "gamut_map.h"
#include "transfer_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

using namespace matrices;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Vector encodedOf(ColorValue color)
{
    const auto [red, green, blue] = color.channels();
    return {red / 255.0, green / 255.0, blue / 255.0};
}

Srgb encoded(const Vector& linear)
{
    return {encodedFromLinear(linear[0]), encodedFromLinear(linear[1]),
            encodedFromLinear(linear[2])};
}

double wrappedHue(double hue)
{
    const double h = std::fmod(hue, 360);
    return h < 0 ? h + 360 : h;
}

double clamped01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

int byteOf(double channel)
{
    return static_cast<int>(std::floor(clamped01(channel) * 255 + 0.5));
}

// The hue of a color whose channels have their largest and smallest at high and low, in degrees.
double hueOf(const Vector& rgb, double high, double low)
{
    const double range = high - low;
    if (range == 0)
        return 0;
    const auto [r, g, b] = rgb;
    if (high == r)
        return 60 * std::fmod((g - b) / range + 6, 6);
    if (high == g)
        return 60 * ((b - r) / range + 2);
    return 60 * ((r - g) / range + 4);
}

Vector linearOf(PredefinedSpace space, const Vector& c)
{
    auto each = [&c](double (*f)(double)) { return Vector{f(c[0]), f(c[1]), f(c[2])}; };
    switch (space) {
    case PredefinedSpace::Srgb:
    case PredefinedSpace::DisplayP3:
        return each(linearFromEncoded);
    case PredefinedSpace::A98Rgb:
        return each(linearFromA98);
    case PredefinedSpace::ProphotoRgb:
        return each(linearFromProphoto);
    case PredefinedSpace::Rec2020:
        return each(linearFromRec2020);
    case PredefinedSpace::SrgbLinear:
    case PredefinedSpace::XyzD50:
    case PredefinedSpace::XyzD65:
        break;
    }
    return c;
}

Vector linearSrgbOf(PredefinedSpace space, const Vector& c)
{
    const Vector linear = linearOf(space, c);
    switch (space) {
    case PredefinedSpace::Srgb:
    case PredefinedSpace::SrgbLinear:
        return linear;
    case PredefinedSpace::DisplayP3:
        return times(kXyzToLinear, times(kLinearP3ToXyz, linear));
    case PredefinedSpace::A98Rgb:
        return times(kXyzToLinear, times(kLinearA98ToXyz, linear));
    case PredefinedSpace::Rec2020:
        return times(kXyzToLinear, times(kLinearRec2020ToXyz, linear));
    case PredefinedSpace::ProphotoRgb:
        return times(kXyzToLinear, times(kD50ToD65, times(kLinearProphotoToXyzD50, linear)));
    case PredefinedSpace::XyzD50:
        return times(kXyzToLinear, times(kD50ToD65, linear));
    case PredefinedSpace::XyzD65:
        break;
    }
    return times(kXyzToLinear, linear);
}

} // namespace

ColorValue clippedColor(const Srgb& rgb)
{
    return ColorValue::fromChannels({byteOf(rgb.red), byteOf(rgb.green), byteOf(rgb.blue)});
}

Srgb srgbFromOklab(const Oklab& lab)
{
    Vector lms = times(kOklabToLms, {lab.lightness, lab.a, lab.b});
    for (double& c : lms)
        c = c * c * c;
    return encoded(times(kLmsToLinear, lms));
}

Oklab oklabFromSrgb(const Srgb& rgb)
{
    Vector lms = times(kLinearToLms, {linearFromEncoded(rgb.red), linearFromEncoded(rgb.green),
                                      linearFromEncoded(rgb.blue)});
    for (double& c : lms)
        c = std::cbrt(c);
    const Vector lab = times(kLmsToOklab, lms);
    return {lab[0], lab[1], lab[2]};
}

Hsl toHsl(ColorValue color)
{
    const Vector rgb = encodedOf(color);
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    const double low = std::min({rgb[0], rgb[1], rgb[2]});
    const double lightness = (high + low) / 2;
    if (high == low)
        return {0, 0, lightness};
    const double saturation = (high - low) / (1 - std::abs(2 * lightness - 1));
    return {hueOf(rgb, high, low), saturation, lightness};
}

Hsv toHsv(ColorValue color)
{
    const Vector rgb = encodedOf(color);
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    const double low = std::min({rgb[0], rgb[1], rgb[2]});
    return {hueOf(rgb, high, low), high == 0 ? 0 : (high - low) / high, high};
}

// CSS Color 4, hslToRgb: f(n) = L - a * max(-1, min(k - 3, 9 - k, 1)), k = (n + H/30) mod 12.
ColorValue fromHsl(const Hsl& hsl)
{
    const double hue = wrappedHue(hsl.hue);
    const double saturation = clamped01(hsl.saturation);
    const double lightness = clamped01(hsl.lightness);
    const double a = saturation * std::min(lightness, 1 - lightness);
    auto channel = [&](int n) {
        const double k = std::fmod(n + hue / 30, 12);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return clippedColor({channel(0), channel(8), channel(4)});
}

// f(n) = V - V * S * max(0, min(k, 4 - k, 1)), k = (n + H/60) mod 6.
ColorValue fromHsv(const Hsv& hsv)
{
    const double hue = wrappedHue(hsv.hue);
    const double saturation = clamped01(hsv.saturation);
    const double value = clamped01(hsv.value);
    auto channel = [&](int n) {
        const double k = std::fmod(n + hue / 60, 6);
        return value - value * saturation * std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    return clippedColor({channel(5), channel(3), channel(1)});
}

ColorValue fromHwb(double hue, double whiteness, double blackness)
{
    whiteness = clamped01(whiteness);
    blackness = clamped01(blackness);
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return clippedColor({grey, grey, grey});
    }
    // The pure hue, then mixed with white and black.
    const double h = wrappedHue(hue);
    auto channel = [&](int n) {
        const double k = std::fmod(n + h / 30, 12);
        const double pure = 0.5 - 0.5 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
        return pure * (1 - whiteness - blackness) + whiteness;
    };
    return clippedColor({channel(0), channel(8), channel(4)});
}

Oklab toOklab(ColorValue color)
{
    const Vector rgb = encodedOf(color);
    return oklabFromSrgb({rgb[0], rgb[1], rgb[2]});
}

Oklch toOklch(ColorValue color)
{
    return toOklch(toOklab(color));
}

Oklab toOklab(const Oklch& lch)
{
    const double hue = lch.hue * kRadiansPerDegree;
    const double chroma = std::max(0.0, lch.chroma);
    return {lch.lightness, chroma * std::cos(hue), chroma * std::sin(hue)};
}

Oklch toOklch(const Oklab& lab)
{
    const double chroma = std::hypot(lab.a, lab.b);
    // Greys have no hue; the matrices leave them a chroma of about 1e-8.
    const double hue = chroma < 1e-6 ? 0 : wrappedHue(std::atan2(lab.b, lab.a) / kRadiansPerDegree);
    return {lab.lightness, chroma, hue};
}

ColorValue fromOklab(const Oklab& lab)
{
    return mappedIntoSrgb(toOklch(lab));
}

ColorValue fromOklch(const Oklch& lch)
{
    return mappedIntoSrgb(Oklch{lch.lightness, std::max(0.0, lch.chroma), wrappedHue(lch.hue)});
}

Srgb srgbFromCieLab(const CieLab& lab)
{
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    const double f1 = (lab.lightness + 16) / 116;
    const double f0 = lab.a / 500 + f1;
    const double f2 = f1 - lab.b / 200;
    auto inverse = [&](double f) {
        const double cube = f * f * f;
        return cube > epsilon ? cube : (116 * f - 16) / kappa;
    };
    const Vector xyz = {inverse(f0) * kD50White[0],
                        (lab.lightness > kappa * epsilon ? f1 * f1 * f1 : lab.lightness / kappa) *
                            kD50White[1],
                        inverse(f2) * kD50White[2]};
    return encoded(times(kXyzToLinear, times(kD50ToD65, xyz)));
}

ColorValue fromCieLab(const CieLab& lab)
{
    return mappedIntoSrgb(srgbFromCieLab(lab));
}

CieLab cieLabFromLch(double lightness, double chroma, double hue)
{
    const double h = hue * kRadiansPerDegree;
    chroma = std::max(0.0, chroma);
    return {lightness, chroma * std::cos(h), chroma * std::sin(h)};
}

ColorValue fromCieLch(double lightness, double chroma, double hue)
{
    return fromCieLab(cieLabFromLch(lightness, chroma, hue));
}

Srgb srgbFromPredefined(PredefinedSpace space, double first, double second, double third)
{
    // sRGB itself takes no trip through the matrices, whose rounding would move a 0.1 (25.5 of
    // 255, rounded up) below the half.
    if (space == PredefinedSpace::Srgb)
        return {first, second, third};
    return encoded(linearSrgbOf(space, {first, second, third}));
}

ColorValue fromPredefined(PredefinedSpace space, double first, double second, double third)
{
    return mappedIntoSrgb(srgbFromPredefined(space, first, second, third));
}

double oklabDistance(const Oklab& x, const Oklab& y)
{
    return std::hypot(x.lightness - y.lightness, x.a - y.a, x.b - y.b);
}

} // namespace velmora
