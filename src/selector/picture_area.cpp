#include "picture_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velmora {

namespace {
void makeSunken(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(PictureArea::kBorder);
    frame->setFocusPolicy(Qt::StrongFocus);
}
} // namespace

PictureArea::PictureArea(QSize innerSize, QWidget* parent)
    : QFrame(parent), m_surface(innerSize, fromRgb(palette().color(QPalette::Button).rgb()))
{
    makeSunken(this);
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

ColorBox::ColorBox(ColorValue backColor, QWidget* parent) : QFrame(parent), m_backColor(backColor)
{
    makeSunken(this);
}

void ColorBox::setBackColor(ColorValue color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor::fromRgb(toRgb(m_backColor)));
    }
    QFrame::paintEvent(event);
}

void ColorBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColorBox::keyPressEvent(QKeyEvent* event)
{
    // Keyboard users reach the boxes with Tab; Space or Enter acts as a click.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QFrame::keyPressEvent(event);
}

} // namespace velmora
