#include "picture_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velmora {

PictureArea::PictureArea(QSize innerSize, QWidget* parent)
    : QFrame(parent), m_surface(innerSize, fromRgb(palette().color(QPalette::Button).rgb()))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFocusPolicy(Qt::StrongFocus);
    // Lines drawn without a color (the cross) take the toolkit's default text color.
    m_surface.setForeground(fromRgb(palette().color(QPalette::WindowText).rgb()));
    setFixedSize(innerSize + QSize(2 * kBorder, 2 * kBorder));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // One surface pixel per device-independent pixel; at higher densities keep pixels crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(contentsRect().topLeft(), m_surface.shownImage());
}

QPoint PictureArea::surfacePosition(const QMouseEvent* event) const
{
    const QPointF p = event->position() - QPointF(contentsRect().topLeft());
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(surfacePosition(event));
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(surfacePosition(event), event->buttons());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(surfacePosition(event));
}

} // namespace velmora
