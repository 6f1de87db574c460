#include "harmonies.h"

#include "color_spaces.h"

namespace velmora {

std::vector<double> harmonyTurns(Harmony harmony, double angle)
{
    switch (harmony) {
    case Harmony::Complementary:
        return {0, 180};
    case Harmony::Analogous:
        return {0, -angle, angle};
    case Harmony::Triadic:
        return {0, 120, 240};
    case Harmony::SplitComplementary:
        return {0, 150, 210};
    case Harmony::Tetradic:
        return {0, 60, 180, 240};
    case Harmony::Square:
        return {0, 90, 180, 270};
    }
    return {0};
}

std::vector<ColorValue> harmonyColors(ColorValue color, Harmony harmony, double angle)
{
    const Oklch base = toOklch(color);
    std::vector<ColorValue> colors;
    for (const double turn : harmonyTurns(harmony, angle))
        colors.push_back(turn == 0 ? color
                                   : fromOklch({base.lightness, base.chroma, base.hue + turn}));
    return colors;
}

} // namespace velmora
