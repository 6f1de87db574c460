/*
 * Paints one color in one of two looks fixed at construction, which also decides whether the box
 * takes input. Key presses and the base class's mouse handling both end in the button's clicked
 * signal, so users of the box need only that.
 */
#include "color_box.h"

#include "draw_surface.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace velmora {

ColorBox::ColorBox(ColorValue color, Kind kind, QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_kind(kind)
{
    if (kind == Kind::Shape) {
        // Mouse events go on to whatever lies beneath the shape.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setFocusPolicy(Qt::StrongFocus);
    }
}

void ColorBox::setColor(ColorValue color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = QColor::fromRgb(toRgb(m_color));
    if (m_kind == Kind::Shape) {
        painter.fillRect(rect(), palette().color(QPalette::WindowText));
        // The border is what this smaller fill leaves uncovered: a 10 x 10 box keeps an 8 x 8
        // middle.
        painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
        return;
    }
    const QRect inner =
        rect().adjusted(kSunkenBorder, kSunkenBorder, -kSunkenBorder, -kSunkenBorder);
    painter.fillRect(inner, fill);
    qDrawShadePanel(&painter, rect(), palette(), true, kSunkenBorder);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = inner.adjusted(1, 1, -1, -1);
        // Tells the style what the frame is drawn on, so that it can pick a line that shows
        // against it.
        option.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ColorBox::keyPressEvent(QKeyEvent* event)
{
    // A button acts on Space by itself; Enter acts too, as on the slots of other color tools.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora
