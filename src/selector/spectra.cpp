#include "spectra.h"

#include "widgets/draw_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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
    const Channels from = first.channels();
    const Channels to = second.channels();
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

namespace {

// n / d rounded to the nearest integer, ties to even; n >= 0, d > 0.
int roundHalfEven(int n, int d)
{
    const int q = n / d;
    const int twiceRest = 2 * (n % d);
    return q + (twiceRest > d || (twiceRest == d && q % 2 != 0) ? 1 : 0);
}

} // namespace

void paintRgbSpectrum(DrawSurface& surface)
{
    // Kept in whole numbers so that the ties (row 127 has 25.5 and the like) round exactly. With
    // hue sector s = x / 50 and f = x mod 50, a channel at full lightness 1/2 is k / 50 with k one
    // of 0, f, 50 - f, 50; at lightness t / 254 (t = 254 - y) it is t k / 6350 up to t = 127 and
    // 1 - y (50 - k) / 6350 above.
    constexpr int kDenominator = 6350;
    std::array<std::array<int, 3>, 300> hues{};
    for (int x = 0; x < 300; ++x) {
        const int f = x % 50;
        switch (x / 50) {
        case 0:
            hues[x] = {50, f, 0};
            break;
        case 1:
            hues[x] = {50 - f, 50, 0};
            break;
        case 2:
            hues[x] = {0, 50, f};
            break;
        case 3:
            hues[x] = {0, 50 - f, 50};
            break;
        case 4:
            hues[x] = {f, 0, 50};
            break;
        default:
            hues[x] = {50, 0, 50 - f};
            break;
        }
    }
    const int width = std::min(surface.width(), 300);
    for (int y = 0; y < std::min(surface.height(), 255); ++y) {
        // A row has only 51 channel values, one for each k: work them out once.
        const int t = 254 - y;
        std::array<int, 51> channel{};
        for (int k = 0; k <= 50; ++k)
            channel[k] =
                roundHalfEven(255 * (t <= 127 ? t * k : kDenominator - y * (50 - k)), kDenominator);
        const std::span<QRgb> row = surface.drawingRow(y);
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(channel[hues[x][0]], channel[hues[x][1]], channel[hues[x][2]]);
    }
}

std::array<ColorValue, 256> terminalPalette()
{
    std::array<ColorValue, 256> colors{};
    constexpr std::array<std::uint32_t, 16> system = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::transform(system.begin(), system.end(), colors.begin(), ColorValue::fromRgbHex);
    constexpr std::array<Channel, 6> levels = {0, 95, 135, 175, 215, 255};
    for (int i = 16; i < 232; ++i) {
        const int n = i - 16;
        colors[i] = *composeColor(levels[n / 36], levels[n / 6 % 6], levels[n % 6]);
    }
    for (int k = 0; k < 24; ++k) {
        const auto grey = static_cast<Channel>(8 + 10 * k);
        colors[232 + k] = *composeColor(grey, grey, grey);
    }
    return colors;
}

void paintColorGrid(DrawSurface& surface, std::span<const ColorValue> colors)
{
    for (int i = 0; i < 256; ++i) {
        const int c = i % 16, r = i / 16;
        const QRect cell(QPoint(300 * c / 16, 255 * r / 16),
                         QPoint(300 * (c + 1) / 16 - 1, 255 * (r + 1) / 16 - 1));
        surface.fillRect(cell,
                         i < static_cast<int>(colors.size()) ? colors[i] : surface.background());
    }
}

} // namespace velmora
