#include "spectra.h"

#include "draw_surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

void paintGreyRamp(DrawSurface& surface)
{
    for (int i = 0; i <= 255; ++i) {
        const auto c = static_cast<Channel>(i);
        const auto y = static_cast<float>(i);
        surface.drawLine(0, y, 300, y, composeColor(c, c, c));
    }
}

void paintTwoColorSpectrum(DrawSurface& surface, ColorValue first, ColorValue second)
{
    const std::array<int, 3> from = {first & 0xFF, (first >> 8) & 0xFF, (first >> 16) & 0xFF};
    const std::array<int, 3> to = {second & 0xFF, (second >> 8) & 0xFF, (second >> 16) & 0xFF};
    std::array<double, 3> step{};
    for (int c = 0; c < 3; ++c)
        step[c] = (to[c] - from[c]) / 255.0;

    for (int i = 0; i <= 300; ++i) {
        std::array<Channel, 3> row{};
        for (int c = 0; c < 3; ++c) {
            // The exact value is never halfway between two integers, so the rounding mode never
            // matters. Below 0 only happens past row 255, off the area.
            const double value = std::rint(from[c] + i * step[c]);
            row[c] = static_cast<Channel>(std::max(value, 0.0));
        }
        const auto y = static_cast<float>(i);
        surface.drawLine(0, y, static_cast<float>(surface.width()), y,
                         composeColor(row[0], row[1], row[2]));
    }
}

} // namespace velmora
