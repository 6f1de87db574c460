#pragma once
// A pixel-addressed drawing area kept in our own memory.
//
// What is shown is built from layers, bottom up: the background, the persistent drawing (every
// drawLine), an optional picture stretched over the whole area (which can be hidden), and pixels
// written directly over all of them (the mosaic). Directly written pixels stay on view until the
// drawing or the picture next changes; the widget that shows the surface only ever paints
// shownImage(), so covering the window or narrowing it never loses them.

#include "color/color_value.h"
#include "widgets/qt_color.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <span>

namespace velmora {

class DrawSurface
{
public:
    DrawSurface(QSize innerSize, ColorValue background);

    // A one-pixel line from (x1, y1) towards (x2, y2), clipped to the area. The end point itself is
    // not set: every line drawn here ends on or past an edge, so it never shows. Without a color
    // the line takes the foreground color. Coordinates round half to even.
    void drawLine(float x1, float y1, float x2, float y2, std::optional<ColorValue> color = {});
    // For every x from 0 below colors.size(), the same pixels as drawLine(x, 0, x, bottom,
    // colors[x]) with bottom >= 0, at the cost of a few row copies: the gradient strips paint 256
    // columns on every color change.
    void drawColumns(std::span<const ColorValue> colors, int bottom);
    // Sets every pixel of the rectangle that lies inside the area, like a row of drawLine calls.
    void fillRect(const QRect& rect, ColorValue color);
    // Row y (inside the area) to write as a whole, for painters that set every pixel of a row.
    std::span<QRgb> drawingRow(int y);
    // The persistent drawing's pixel (not the picture, not direct pixels); none outside.
    std::optional<ColorValue> drawingPixel(float x, float y) const;
    int width() const { return m_drawing.width(); }
    int height() const { return m_drawing.height(); }

    // Off: pixel reads and writes work on the shown image. On again: written pixels stay on view.
    void setAutoRedraw(bool on);
    bool autoRedraw() const { return m_autoRedraw; }
    // Direct access to the shown image, meant for use while AutoRedraw is off.
    // None outside the area.
    std::optional<ColorValue> pixel(int x, int y) const;
    void setPixel(int x, int y, ColorValue color);
    // The shown image for bulk direct access (the mosaic); only while AutoRedraw is off.
    QImage& directImage();
    // Takes the directly written pixels off view: the layers beneath show again.
    void dropDirectPixels() { m_directOnView = false; }
    bool directPixelsShown() const { return m_directOnView; }

    // Stretches the picture over the whole area, aspect ratio not kept, nearest pixel, so that a
    // pick gives a color the picture really holds. Transparent parts show the background, never
    // the drawing: the picture hides the drawing wholly. A null image removes it.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Keeps the picture but shows the drawing instead, as if there were none, until the next
    // setPicture: a painting the user chose must be seen even over a picture.
    void hidePicture();
    bool pictureShown() const { return hasPicture() && m_pictureShown; }
    ColorValue background() const { return m_background; }

    ColorValue foreground() const { return m_foreground; }
    void setForeground(ColorValue color) { m_foreground = color; }

    QSize size() const { return m_drawing.size(); }
    // What the user sees, in the surface's own pixels.
    const QImage& shownImage() const;

private:
    ColorValue m_background;
    QImage m_drawing;
    QImage m_picture; // already stretched to the area's size
    QImage m_direct;  // the shown image with directly written pixels, while on view
    bool m_directOnView = false;
    bool m_pictureShown = true;
    bool m_autoRedraw = true;
    ColorValue m_foreground = kBlack;
};

// The source pixel (column or row) that pixel `target` of a nearest-pixel stretch from
// sourceSize to targetSize pixels shows: the one under its center, the first of the two where
// the center falls on the edge between them. Pictures streamed a row at a time keep just these,
// so they must be the same everywhere.
inline int stretchedFrom(int target, int targetSize, int sourceSize)
{
    return int(((2 * qint64(target) + 1) * sourceSize - 1) / (2 * qint64(targetSize)));
}

} // namespace velmora
