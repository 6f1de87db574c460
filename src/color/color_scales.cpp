#include "color_scales.h"

#include "color_spaces.h"

namespace velmora {

std::vector<ColorValue> tintsAndShades(ColorValue color, int steps)
{
    const Oklch lch = toOklch(color);
    std::vector<ColorValue> row;
    row.reserve(std::size_t(2 * steps + 1));
    auto step = [&](double lightness, double fraction) {
        return fromOklch({lightness, lch.chroma * (1 - fraction), lch.hue});
    };
    for (int i = steps; i >= 1; --i) {
        const double t = double(i) / (steps + 1);
        row.push_back(step(lch.lightness + (1 - lch.lightness) * t, t));
    }
    row.push_back(color);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / (steps + 1);
        row.push_back(step(lch.lightness * (1 - t), t));
    }
    return row;
}

} // namespace velmora
