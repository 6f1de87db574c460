#include "mosaic.h"

#include "widgets/draw_surface.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Truncating division by a cell's sample count without a divide instruction per cell (a divide
// costs more than summing a small cell). With m = ceil(2^40 / count), (sum * m) >> 40 equals
// sum / count exactly whenever sum * count < 2^40, which holds for a sum of channel values
// (at most 255 * count) and count <= 255 * 255, the largest cell.
class Divider
{
public:
    explicit Divider(std::uint32_t count) : m_factor(((1ull << 40) + count - 1) / count) {}
    int operator()(std::int32_t sum) const
    {
        return static_cast<int>((static_cast<std::uint64_t>(sum) * m_factor) >> 40);
    }

private:
    std::uint64_t m_factor;
};

} // namespace

void paintMosaic(DrawSurface& surface, std::uint8_t cellWidth, std::uint8_t cellHeight)
{
    if (cellWidth == 0 || cellHeight == 0)
        return;
    surface.setAutoRedraw(false);
    QImage& shown = surface.directImage();
    const int width = surface.width();
    const int height = surface.height();
    const int bx = cellWidth, by = cellHeight;
    // The grid rests on the picture area's own 300 x 255, whatever the surface's size.
    const int lastCellX = 300 / bx + 1;
    const int lastCellY = 255 / by + 1;

    // A row of cells at a time: first each column's sums over the row's sampled lines, then each
    // cell's mean from its columns, laid out once as a painted line and copied to every line of
    // the row. A row of cells reads and paints only its own lines, so a painted cell never feeds
    // another's mean, and every pixel is read once and written at most once, straight in the
    // shown image. The last column and the last row are never sampled, but they are painted.
    const int sampledWidth = std::max(width - 1, 0);
    std::vector<std::int32_t> red(sampledWidth), green(sampledWidth), blue(sampledWidth);
    std::vector<QRgb> painted(width);
    for (int cy = 0; cy <= lastCellY; ++cy) {
        const int top = by * cy;
        const int sampledBottom = std::min(by * (cy + 1) - 1, height - 2);
        const int paintedBottom = std::min(by * (cy + 1) - 1, height - 1);
        if (top > sampledBottom)
            continue; // no samples: these cells keep their colors

        std::fill(red.begin(), red.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        std::fill(blue.begin(), blue.end(), 0);
        for (int y = top; y <= sampledBottom; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            for (int x = 0; x < sampledWidth; ++x) {
                red[x] += qRed(line[x]);
                green[x] += qGreen(line[x]);
                blue[x] += qBlue(line[x]);
            }
        }

        const int rows = sampledBottom - top + 1;
        int paintedRight = -1;
        // All cells of a row share one count but the last: make a divider only on a change.
        std::uint32_t count = 0;
        Divider mean(1);
        for (int cx = 0; cx <= lastCellX; ++cx) {
            const int left = bx * cx;
            const int sampledRight = std::min(bx * (cx + 1) - 1, sampledWidth - 1);
            if (left > sampledRight)
                break; // this cell and those right of it have no samples
            std::int32_t r = 0, g = 0, b = 0;
            for (int x = left; x <= sampledRight; ++x)
                r += red[x], g += green[x], b += blue[x];
            if (const auto n = static_cast<std::uint32_t>((sampledRight - left + 1) * rows);
                n != count) {
                count = n;
                mean = Divider(count);
            }
            paintedRight = std::min(bx * (cx + 1) - 1, width - 1);
            std::fill(painted.begin() + left, painted.begin() + paintedRight + 1,
                      qRgb(mean(r), mean(g), mean(b)));
        }
        for (int y = top; y <= paintedBottom; ++y)
            std::copy_n(painted.begin(), paintedRight + 1,
                        reinterpret_cast<QRgb*>(shown.scanLine(y)));
    }
    surface.setAutoRedraw(true);
}

} // namespace velmora
