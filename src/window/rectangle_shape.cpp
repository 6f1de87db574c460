/*
 * Paints a bordered color rectangle; setColor stores a new color and schedules the repaint that
 * paintEvent answers.
 */
#include "rectangle_shape.h"

#include "selector/draw_surface.h"

#include <QPainter>

namespace velmora {

RectangleShape::RectangleShape(ColorValue color, QWidget* parent) : QWidget(parent), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::setColor(ColorValue color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    // The inset leaves the first fill visible as the border: 10 x 10 keeps 8 x 8 inside.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor::fromRgb(toRgb(m_color)));
}

} // namespace velmora
