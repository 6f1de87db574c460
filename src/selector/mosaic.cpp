#include "mosaic.h"

#include "draw_surface.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {

namespace {

struct Cell
{
    int left, top, right, bottom; // inclusive
};

// The cell's mean over x in [left, min(right, lastX)] and y in [top, min(bottom, lastY)], or
// nothing when that part is empty. Sums and the divide are integers, so averages truncate.
std::optional<QRgb> cellAverage(const std::vector<QRgb>& pixels, int width, const Cell& cell,
                                int lastX, int lastY)
{
    const int right = std::min(cell.right, lastX);
    const int bottom = std::min(cell.bottom, lastY);
    if (cell.left > right || cell.top > bottom)
        return std::nullopt;
    std::int32_t red = 0, green = 0, blue = 0;
    for (int y = cell.top; y <= bottom; ++y) {
        const QRgb* row = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = cell.left; x <= right; ++x) {
            red += qRed(row[x]);
            green += qGreen(row[x]);
            blue += qBlue(row[x]);
        }
    }
    const auto count = static_cast<std::int32_t>((right - cell.left + 1) * (bottom - cell.top + 1));
    return qRgb(red / count, green / count, blue / count);
}

} // namespace

void MosaicFilter(DrawSurface& DstPic, std::uint8_t BlockSizeX, std::uint8_t BlockSizeY)
{
    if (BlockSizeX == 0 || BlockSizeY == 0)
        return;
    DstPic.setAutoRedraw(false);
    QImage& shown = DstPic.directImage();
    const int width = static_cast<int>(DstPic.ScaleWidth());
    const int height = static_cast<int>(DstPic.ScaleHeight());

    // One pass reads the whole area into memory; the cells are then worked out from there, so
    // that a painted cell never feeds the average of the next.
    std::vector<QRgb> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        std::copy(line, line + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }

    // The grid rests on the picture area's own 300 x 255, whatever the surface's size.
    const int lastCellX = 300 / BlockSizeX + 1;
    const int lastCellY = 255 / BlockSizeY + 1;
    for (int cx = 0; cx <= lastCellX; ++cx) {
        for (int cy = 0; cy <= lastCellY; ++cy) {
            const Cell cell{BlockSizeX * cx, BlockSizeY * cy, BlockSizeX * (cx + 1) - 1,
                            BlockSizeY * (cy + 1) - 1};
            const auto average = cellAverage(pixels, width, cell, width - 2, height - 2);
            if (!average)
                continue;
            const int right = std::min(cell.right, width - 1);
            const int bottom = std::min(cell.bottom, height - 1);
            for (int y = cell.top; y <= bottom; ++y) {
                auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
                std::fill(line + cell.left, line + right + 1, *average);
            }
        }
    }
    DstPic.setAutoRedraw(true);
}

} // namespace velmora
