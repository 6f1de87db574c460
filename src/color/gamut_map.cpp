#include "gamut_map.h"

#include "conversion_matrices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace velmora {

namespace {

using namespace matrices;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool inGamut(const Srgb& rgb)
{
    constexpr double kTolerance = 1e-7; // rounding noise of the matrices, far below 1/255
    for (double c : {rgb.red, rgb.green, rgb.blue})
        if (c < -kTolerance || c > 1 + kTolerance)
            return false;
    return true;
}

Srgb clipped(const Srgb& rgb)
{
    auto clamped01 = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {clamped01(rgb.red), clamped01(rgb.green), clamped01(rgb.blue)};
}

} // namespace

// CSS Color 4, "binary search gamut mapping with local MINDE".
Srgb gamutMapped(const Oklch& origin)
{
    if (origin.lightness >= 1)
        return {1, 1, 1};
    if (origin.lightness <= 0)
        return {0, 0, 0};
    const Srgb direct = srgbFromOklab(toOklab(origin));
    if (inGamut(direct))
        return clipped(direct);

    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    Oklch current = origin;
    auto clippedAndDistance = [&current] {
        const Oklab lab = toOklab(current);
        const Srgb clip = clipped(srgbFromOklab(lab));
        return std::pair{clip, oklabDistance(oklabFromSrgb(clip), lab)};
    };
    auto [clip, distance] = clippedAndDistance();
    if (distance < kJnd)
        return clip;
    double low = 0;
    double high = origin.chroma;
    bool lowInGamut = true;
    while (high - low > kEpsilon) {
        current.chroma = (low + high) / 2;
        if (lowInGamut && inGamut(srgbFromOklab(toOklab(current)))) {
            low = current.chroma;
            continue;
        }
        std::tie(clip, distance) = clippedAndDistance();
        if (distance < kJnd) {
            if (kJnd - distance < kEpsilon)
                break;
            lowInGamut = false;
            low = current.chroma;
        } else {
            high = current.chroma;
        }
    }
    return clip;
}

ColorValue mappedIntoSrgb(const Oklch& lch)
{
    return clippedColor(gamutMapped(lch));
}

ColorValue mappedIntoSrgb(const Srgb& rgb)
{
    if (inGamut(rgb))
        return clippedColor(rgb);
    return mappedIntoSrgb(toOklch(oklabFromSrgb(rgb)));
}

bool insideSrgb(const Oklch& lch)
{
    // The way back from OKLCH leaves the faces of the cube (a channel of exactly 0 or 1) a few
    // millionths off: far below an 8-bit step, yet past inGamut's tolerance.
    constexpr double kTolerance = 1e-5;
    const Srgb rgb = srgbFromOklab(toOklab(lch));
    for (double c : {rgb.red, rgb.green, rgb.blue})
        if (c < -kTolerance || c > 1 + kTolerance)
            return false;
    return true;
}

double srgbChromaLimit(double lightness, double hue)
{
    // Checked in linear light, where the cube's faces are the same and no transfer curve is
    // paid: each column of the hue and chroma plane asks this a few hundred times.
    const double radians = hue * kRadiansPerDegree;
    const double a = std::cos(radians), b = std::sin(radians);
    auto inside = [&](double chroma) {
        Vector lms = times(kOklabToLms, {lightness, chroma * a, chroma * b});
        for (double& c : lms)
            c = c * c * c;
        // The tolerances insideSrgb allows gamma-encoded, in linear light at each end.
        for (double c : times(kLmsToLinear, lms))
            if (c < -1e-6 || c > 1 + 2e-5)
                return false;
        return true;
    };
    // Near black a line of one hue in OKLab can leave the cube and come back into it, so the
    // edge is sought from outside in: the greatest chroma inside, not the first one outside.
    constexpr double kScanStep = 0.002, kMost = 0.34; // sRGB reaches about 0.32
    double found = -1;
    for (double chroma = kMost; chroma >= 0; chroma -= kScanStep)
        if (inside(chroma)) {
            found = chroma;
            break;
        }
    if (found < 0)
        return 0;
    double outside = found + kScanStep;
    while (outside - found > 1e-7) {
        const double middle = (found + outside) / 2;
        (inside(middle) ? found : outside) = middle;
    }
    return found;
}

} // namespace velmora
