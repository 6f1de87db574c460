#include "color_box.h"

#include "color/color_text.h"
#include "qt_color.h"
#include "widgets/color_mime.h"
#include "widgets/simulated_vision.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <qdrawutil.h>

namespace velmora {

ColorBox::ColorBox(ColorValue color, Kind kind, QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_kind(kind)
{
    setFocusPolicy(kind == Kind::Shape ? Qt::NoFocus : Qt::StrongFocus);
    connect(&SimulatedVision::instance(), &SimulatedVision::changed, this,
            qOverload<>(&QWidget::update));
}

bool ColorBox::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    // Every pixel is painted, border and all: nothing behind the box need paint first. Polishing
    // a button clears the attribute, so it is set once the style has polished the box.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void ColorBox::setColor(ColorValue color, const QString& name)
{
    if (color == m_color && name == m_name)
        return;
    const bool changed = color != m_color;
    m_color = color;
    m_name = name;
    updateTexts();
    update();
    if (changed)
        emit colorChanged(color);
}

void ColorBox::setLabel(const QString& label)
{
    m_label = label;
    updateTexts();
}

void ColorBox::setDescription(const QString& description)
{
    m_description = description;
    updateTexts();
}

// A tooltip that looks like markup is shown as markup, so a palette's color name such as
// "<img src=...>" would load and show a file; such a text is escaped to show as typed.
QString ColorBox::asTyped(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

void ColorBox::setEmptyMark(bool on)
{
    if (on == m_emptyMark)
        return;
    m_emptyMark = on;
    updateTexts();
    update();
}

void ColorBox::setNextMark(bool on)
{
    if (on == m_nextMark)
        return;
    m_nextMark = on;
    update();
}

void ColorBox::updateTexts()
{
    if (m_label.isEmpty())
        return;
    QString name = m_label + QStringLiteral(", ") +
                   (m_emptyMark ? tr("empty") : QString::fromStdString(hexColorText(m_color)));
    if (!m_name.isEmpty())
        name += QStringLiteral(", ") + m_name;
    setAccessibleName(name);
    setAccessibleDescription(m_description);
    setToolTip(asTyped(m_description.isEmpty() ? name : m_description));
}

void ColorBox::setColorDragAndDrop(bool on)
{
    m_dragAndDrop = on;
    setAcceptDrops(on);
}

void ColorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // As the simulated eye sees it; the box goes on holding (and dragging) the true color.
    const QColor fill = toQColor(SimulatedVision::instance().shown(m_color));
    // The box paints opaque: past its edge as well, so that at a fractional scale no device pixel
    // the edge passes through is left as it was.
    const QRect whole = rect().adjusted(-1, -1, 1, 1);
    if (m_kind == Kind::Shape) {
        painter.fillRect(whole, palette().color(QPalette::WindowText));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
        return;
    }
    const QRect inner =
        rect().adjusted(kSunkenBorder, kSunkenBorder, -kSunkenBorder, -kSunkenBorder);
    painter.fillRect(whole, fill);
    QStyleOption option;
    option.initFrom(this);
    if (hasFocus() && option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
        // Reached with the keys: the border turns the highlight color, a mark that shows round
        // any color (the style's own thin mark is lost on black), and never covers the color.
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
        painter.fillRect(inner, fill);
    } else {
        qDrawShadePanel(&painter, rect(), palette(), true, kSunkenBorder);
    }
    paintMarks(painter, inner);
}

// Both marks keep to the edge of the color, whose middle stays as it is.
void ColorBox::paintMarks(QPainter& painter, const QRect& inner)
{
    if (m_emptyMark) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        painter.drawRect(inner.adjusted(1, 1, -2, -2));
    }
    if (m_nextMark) {
        // Black edged with white, to show on any color.
        auto corner = [&inner](int size) {
            const QPoint p = inner.topLeft();
            return QPolygon({p, p + QPoint(size, 0), p + QPoint(0, size)});
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(corner(8));
        painter.setBrush(Qt::black);
        painter.drawPolygon(corner(6));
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

void ColorBox::mousePressEvent(QMouseEvent* event)
{
    m_dragged = false;
    m_pressedAt.reset();
    if (m_dragAndDrop && event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void ColorBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged)
        return;
    if (m_pressedAt && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        startDrag();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void ColorBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedAt.reset();
    if (m_dragged) {
        m_dragged = false;
        setDown(false); // so that the button's own release sees no click
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void ColorBox::startDrag()
{
    m_dragged = true;
    m_pressedAt.reset();
    setDown(false);
    QPixmap icon(24, 24);
    icon.fill(toQColor(m_color));
    QPainter(&icon).drawRect(icon.rect().adjusted(0, 0, -1, -1));
    auto* drag = new QDrag(this);
    QMimeData* data = colorMimeData(QString::fromStdString(hexColorText(m_color)), m_color);
    setDragSource(data, objectName());
    drag->setMimeData(data);
    drag->setPixmap(icon);
    // A move happens where the drag is dropped; here it is only offered.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void ColorBox::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

// Shift held over a box that takes moves, with a drag from one of our own boxes, moves.
static bool asksToMove(const QDropEvent* event, bool takesMoves)
{
    return takesMoves && (event->modifiers() & Qt::ShiftModifier) &&
           !dragSource(event->mimeData()).isEmpty();
}

void ColorBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (colorFromMimeData(event->mimeData())) {
        event->setDropAction(asksToMove(event, m_takesMoves) ? Qt::MoveAction : Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ColorBox::dropEvent(QDropEvent* event)
{
    const auto color = colorFromMimeData(event->mimeData());
    if (!color)
        return;
    const bool move = asksToMove(event, m_takesMoves);
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    emit colorDropped(*color, {dragSource(event->mimeData()), move});
}

} // namespace velmora
