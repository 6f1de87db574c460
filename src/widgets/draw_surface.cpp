#include "widgets/draw_surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {
// Rounds half to even like every conversion in this program; far-off or NaN coordinates are pulled
// in to a range that keeps the pixel walk short and the integer arithmetic exact.
int toPixel(float v)
{
    constexpr float kFar = 1e6f;
    if (!(v > -kFar))
        return -static_cast<int>(kFar);
    return static_cast<int>(std::lrint(std::min(v, kFar)));
}
} // namespace

DrawSurface::DrawSurface(QSize innerSize, ColorValue background)
    : m_background(background), m_drawing(innerSize, QImage::Format_RGB32)
{
    m_drawing.fill(toQRgb(background));
}

void DrawSurface::drawLine(float x1, float y1, float x2, float y2, std::optional<ColorValue> color)
{
    QImage& target = m_autoRedraw ? m_drawing : directImage();
    const QRgb rgb = toQRgb(color.value_or(m_foreground));
    const int w = target.width();
    const int h = target.height();
    int x = toPixel(x1);
    int y = toPixel(y1);
    const int xEnd = toPixel(x2);
    const int yEnd = toPixel(y2);
    if (x == xEnd && y == yEnd) // only its end pixel, which is never set
        return;

    auto plot = [&](int px, int py) {
        if (px >= 0 && px < w && py >= 0 && py < h)
            reinterpret_cast<QRgb*>(target.scanLine(py))[px] = rgb;
    };
    if (y == yEnd) { // the ramps' rows
        if (y >= 0 && y < h) {
            const int from = std::clamp(std::min(x, xEnd + 1), 0, w);
            const int to = std::clamp(std::max(x, xEnd - 1) + 1, 0, w);
            auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
            std::fill(row + from, row + to, rgb);
        }
    } else { // Bresenham for the cross and any other slope
        const int dx = std::abs(xEnd - x), sx = x < xEnd ? 1 : -1;
        const int dy = -std::abs(yEnd - y), sy = y < yEnd ? 1 : -1;
        int error = dx + dy;
        while (x != xEnd || y != yEnd) {
            plot(x, y);
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    if (m_autoRedraw)
        dropDirectPixels(); // a change of the drawing takes the direct pixels off view
}

void DrawSurface::drawColumns(std::span<const ColorValue> colors, int bottom)
{
    QImage& target = m_autoRedraw ? m_drawing : directImage();
    const int width = static_cast<int>(std::min<std::size_t>(target.width(), colors.size()));
    const int rows = std::clamp(bottom, 0, target.height()); // a drawLine leaves out its end point
    if (width > 0 && rows > 0) {
        auto* top = reinterpret_cast<QRgb*>(target.scanLine(0));
        std::transform(colors.begin(), colors.begin() + width, top, toQRgb);
        for (int y = 1; y < rows; ++y)
            std::copy_n(top, width, reinterpret_cast<QRgb*>(target.scanLine(y)));
    }
    if (m_autoRedraw)
        dropDirectPixels();
}

void DrawSurface::fillRect(const QRect& rect, ColorValue color)
{
    QImage& target = m_autoRedraw ? m_drawing : directImage();
    const QRect inside = rect.intersected(target.rect());
    const QRgb rgb = toQRgb(color);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::fill(row + inside.left(), row + inside.right() + 1, rgb);
    }
    if (m_autoRedraw)
        dropDirectPixels();
}

std::span<QRgb> DrawSurface::drawingRow(int y)
{
    QImage& target = m_autoRedraw ? m_drawing : directImage();
    if (m_autoRedraw)
        dropDirectPixels();
    return {reinterpret_cast<QRgb*>(target.scanLine(y)), static_cast<std::size_t>(target.width())};
}

std::optional<ColorValue> DrawSurface::drawingPixel(float x, float y) const
{
    const int px = toPixel(x);
    const int py = toPixel(y);
    if (px < 0 || py < 0 || px >= m_drawing.width() || py >= m_drawing.height())
        return std::nullopt;
    return fromQRgb(m_drawing.pixel(px, py));
}

void DrawSurface::setAutoRedraw(bool on)
{
    if (!on)
        directImage();
    m_autoRedraw = on;
}

QImage& DrawSurface::directImage()
{
    if (!m_directOnView) {
        // Into the buffer of the last direct pixels where it fits: the mosaic runs again and
        // again on the same area, and a fresh buffer each time costs more than the mosaic.
        const QImage& layers = pictureShown() ? m_picture : m_drawing;
        if (m_direct.size() != layers.size() || m_direct.format() != layers.format())
            m_direct = QImage(layers.size(), layers.format());
        std::memcpy(m_direct.bits(), layers.constBits(),
                    static_cast<std::size_t>(layers.sizeInBytes()));
        m_directOnView = true;
    }
    return m_direct;
}

std::optional<ColorValue> DrawSurface::pixel(int x, int y) const
{
    const QImage& shown = shownImage();
    if (x < 0 || y < 0 || x >= shown.width() || y >= shown.height())
        return std::nullopt;
    return fromQRgb(reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x]);
}

void DrawSurface::setPixel(int x, int y, ColorValue color)
{
    QImage& image = directImage();
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = toQRgb(color);
}

void DrawSurface::setPicture(const QImage& picture)
{
    m_picture = QImage();
    if (!picture.isNull()) {
        // Row by row, so that a large picture is never converted whole; QImage::pixel would give
        // some formats premultiplied and others not.
        QImage stretched(m_drawing.size(), QImage::Format_ARGB32_Premultiplied);
        QImage source;
        int sourceRow = -1;
        for (int y = 0; y < stretched.height(); ++y) {
            const int row = stretchedFrom(y, stretched.height(), picture.height());
            if (row != sourceRow) {
                source = picture.copy(0, row, picture.width(), 1)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                sourceRow = row;
            }
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(0));
            auto* line = reinterpret_cast<QRgb*>(stretched.scanLine(y));
            for (int x = 0; x < stretched.width(); ++x)
                line[x] = from[stretchedFrom(x, stretched.width(), picture.width())];
        }
        m_picture = QImage(m_drawing.size(), QImage::Format_RGB32);
        m_picture.fill(toQRgb(m_background));
        QPainter painter(&m_picture);
        painter.drawImage(0, 0, stretched);
    }
    m_pictureShown = true;
    m_directOnView = false;
}

void DrawSurface::hidePicture()
{
    m_pictureShown = false;
    m_directOnView = false;
}

const QImage& DrawSurface::shownImage() const
{
    if (m_directOnView)
        return m_direct;
    return pictureShown() ? m_picture : m_drawing;
}

} // namespace velmora
