#include "color_spaces.h"

#include "srgb_transfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace velmora {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector times(const Matrix& m, const Vector& v)
{
    Vector result{};
    for (int row = 0; row < 3; ++row)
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
constexpr Vector kD50White = {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};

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

Srgb srgbOf(const Oklab& lab)
{
    Vector lms = times(kOklabToLms, {lab.lightness, lab.a, lab.b});
    for (double& c : lms)
        c = c * c * c;
    return encoded(times(kLmsToLinear, lms));
}

bool inGamut(const Srgb& rgb)
{
    constexpr double kTolerance = 1e-7; // rounding noise of the matrices, far below 1/255
    for (double c : {rgb.red, rgb.green, rgb.blue})
        if (c < -kTolerance || c > 1 + kTolerance)
            return false;
    return true;
}

Oklab oklabOfSrgb(const Srgb& rgb)
{
    Vector lms = times(kLinearToLms, {linearFromEncoded(rgb.red), linearFromEncoded(rgb.green),
                                      linearFromEncoded(rgb.blue)});
    for (double& c : lms)
        c = std::cbrt(c);
    const Vector lab = times(kLmsToOklab, lms);
    return {lab[0], lab[1], lab[2]};
}

Srgb clipped(const Srgb& rgb)
{
    return {clamped01(rgb.red), clamped01(rgb.green), clamped01(rgb.blue)};
}

// CSS Color 4, "binary search gamut mapping with local MINDE": lower the chroma until clipping
// the color moves it by less than a just noticeable difference, then clip.
ColorValue gamutMapped(const Oklch& origin)
{
    if (origin.lightness >= 1)
        return kWhite;
    if (origin.lightness <= 0)
        return kBlack;
    const Srgb direct = srgbOf(toOklab(origin));
    if (inGamut(direct))
        return clippedColor(direct);

    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    Oklch current = origin;
    auto clippedAndDistance = [&current] {
        const Oklab lab = toOklab(current);
        const Srgb clip = clipped(srgbOf(lab));
        return std::pair{clip, oklabDistance(oklabOfSrgb(clip), lab)};
    };
    auto [clip, distance] = clippedAndDistance();
    if (distance < kJnd)
        return clippedColor(clip);
    double low = 0;
    double high = origin.chroma;
    bool lowInGamut = true;
    while (high - low > kEpsilon) {
        current.chroma = (low + high) / 2;
        if (lowInGamut && inGamut(srgbOf(toOklab(current)))) {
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
    return clippedColor(clip);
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

// The transfer functions of CSS Color 4, extended to negative values by symmetry.
double signedPower(double c, double exponent)
{
    return std::copysign(std::pow(std::abs(c), exponent), c);
}

double linearFromProphoto(double c)
{
    return std::abs(c) <= 16.0 / 512 ? c / 16 : signedPower(c, 1.8);
}

// Rec. 2020 decodes with the display's curve of Rec. ITU-R BT.1886 (pure gamma 2.4), as CSS
// Color 4 now gives it, not the inverse of the camera's curve.
Vector linearOf(PredefinedSpace space, const Vector& c)
{
    auto each = [&c](double (*f)(double)) { return Vector{f(c[0]), f(c[1]), f(c[2])}; };
    switch (space) {
    case PredefinedSpace::Srgb:
    case PredefinedSpace::DisplayP3:
        return each(linearFromEncoded);
    case PredefinedSpace::A98Rgb:
        return each([](double v) { return signedPower(v, 563.0 / 256); });
    case PredefinedSpace::ProphotoRgb:
        return each(linearFromProphoto);
    case PredefinedSpace::Rec2020:
        return each([](double v) { return signedPower(v, 2.4); });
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

// Inside sRGB as it is; outside, mapped in OKLCH, as CSS Color 4 maps every color.
ColorValue mappedIntoSrgb(const Srgb& rgb)
{
    if (inGamut(rgb))
        return clippedColor(rgb);
    return fromOklab(oklabOfSrgb(rgb));
}

} // namespace

ColorValue clippedColor(const Srgb& rgb)
{
    return ColorValue::fromChannels({byteOf(rgb.red), byteOf(rgb.green), byteOf(rgb.blue)});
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
    return oklabOfSrgb({rgb[0], rgb[1], rgb[2]});
}

Oklch toOklch(ColorValue color)
{
    return toOklch(toOklab(color));
}

bool insideSrgb(const Oklch& lch)
{
    // The way back from OKLCH leaves the faces of the cube (a channel of exactly 0 or 1) a few
    // millionths off: far below an 8-bit step, yet past inGamut's tolerance.
    constexpr double kTolerance = 1e-5;
    const Srgb rgb = srgbOf(toOklab(lch));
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
    return gamutMapped(toOklch(lab));
}

ColorValue fromOklch(const Oklch& lch)
{
    return gamutMapped({lch.lightness, std::max(0.0, lch.chroma), wrappedHue(lch.hue)});
}

ColorValue fromCieLab(const CieLab& lab)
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
    return mappedIntoSrgb(encoded(times(kXyzToLinear, times(kD50ToD65, xyz))));
}

ColorValue fromCieLch(double lightness, double chroma, double hue)
{
    const double h = hue * kRadiansPerDegree;
    chroma = std::max(0.0, chroma);
    return fromCieLab({lightness, chroma * std::cos(h), chroma * std::sin(h)});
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
