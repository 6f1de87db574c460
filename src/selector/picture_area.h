#pragma once
// A picture area: a sunken two-pixel border around a DrawSurface of a fixed inner size.
// Mouse positions are reported in the surface's pixels, from the top-left inner pixel.

#include "draw_surface.h"

#include <QFrame>

namespace velmora {

class PictureArea : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    PictureArea(QSize innerSize, QWidget* parent = nullptr);

    DrawSurface& surface() { return m_surface; }
    const DrawSurface& surface() const { return m_surface; }

signals:
    void mousePressed(QPoint position);
    // Every move over the area, and every move while a button pressed over it is held.
    void mouseMoved(QPoint position, Qt::MouseButtons held);
    void mouseReleased(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint surfacePosition(const QMouseEvent* event) const;

    DrawSurface m_surface;
};

} // namespace velmora
