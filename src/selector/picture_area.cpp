#include "picture_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Device positions come back from logical ones through a division and a multiplication by the
// scale; this much slack keeps a position that names a pixel's corner on that pixel.
constexpr double kSlack = 1.0 / 1024;

// The pixels of [from, to) (device positions) whose centers lie inside, as the rasterizer fills.
std::pair<int, int> pixelSpan(double from, double to)
{
    return {static_cast<int>(std::ceil(from - 0.5 - kSlack)),
            static_cast<int>(std::ceil(to - 0.5 - kSlack))};
}

// The source index a target pixel i of count shows when size pixels are stretched over count:
// the one its center falls on. Also right for i outside [0, count).
int sourceIndex(int i, int count, int size)
{
    const long long n = static_cast<long long>(2 * i + 1) * size;
    const long long d = 2LL * count;
    return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d));
}

} // namespace

PictureArea::PictureArea(QSize innerSize, QWidget* parent)
    : QFrame(parent), m_surface(innerSize, fromRgb(palette().color(QPalette::Button).rgb())),
      m_cross(innerSize.width() / 2, innerSize.height() / 2)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFocusPolicy(Qt::NoFocus);
    // Lines drawn without a color (the cross) take the toolkit's default text color.
    m_surface.setForeground(fromRgb(palette().color(QPalette::WindowText).rgb()));
    setFixedSize(innerSize + QSize(2 * kBorder, 2 * kBorder));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureArea::setKeyboardPicking(bool on)
{
    m_keyboardPicking = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

QRect PictureArea::deviceContents(const QTransform& toDevice) const
{
    const QRectF inner = toDevice.mapRect(QRectF(contentsRect()));
    const auto [left, right] = pixelSpan(inner.left(), inner.right());
    const auto [top, bottom] = pixelSpan(inner.top(), inner.bottom());
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

QPoint PictureArea::surfacePosition(QPointF position) const
{
    // The same device pixels as paintEvent uses when painting into the window.
    const qreal scale = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0));
    const QTransform toDevice =
        QTransform::fromTranslate(origin.x(), origin.y()) * QTransform::fromScale(scale, scale);
    const QRect target = deviceContents(toDevice);
    const QPointF device = toDevice.map(position);
    const int dx = static_cast<int>(std::floor(device.x() + kSlack)) - target.left();
    const int dy = static_cast<int>(std::floor(device.y() + kSlack)) - target.top();
    return {sourceIndex(dx, target.width(), m_surface.width()),
            sourceIndex(dy, target.height(), m_surface.height())};
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // From here on in device pixels, wherever this widget lies in its window at whatever scale.
    const QTransform toDevice = painter.deviceTransform();
    const QRect target = deviceContents(toDevice);
    painter.setWorldTransform(toDevice.inverted());
    paintSurface(painter, target);
    if (pickCrossShown())
        paintCross(painter, target);
    if (hasFocus()) {
        painter.setWorldTransform(QTransform());
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect(); // on the border, so that no pixel of the surface is covered
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureArea::paintSurface(QPainter& painter, const QRect& target) const
{
    const QImage& shown = m_surface.shownImage();
    if (target.size() == shown.size()) {
        painter.drawImage(target.topLeft(), shown);
        return;
    }
    // Nearest pixel by the same rule as surfacePosition, so what is picked is what is seen.
    QImage scaled(target.size(), QImage::Format_RGB32);
    std::vector<int> columns(static_cast<std::size_t>(target.width()));
    for (int i = 0; i < target.width(); ++i)
        columns[i] = sourceIndex(i, target.width(), shown.width());
    for (int j = 0; j < target.height(); ++j) {
        const auto* from = reinterpret_cast<const QRgb*>(
            shown.constScanLine(sourceIndex(j, target.height(), shown.height())));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(j));
        for (int i = 0; i < target.width(); ++i)
            to[i] = from[columns[i]];
    }
    painter.drawImage(target.topLeft(), scaled);
}

void PictureArea::paintCross(QPainter& painter, const QRect& target) const
{
    // Centered on the device pixels of the cross's surface pixel, which stays uncovered; arms in
    // white under black so that they show on any color.
    const double sx = static_cast<double>(target.width()) / m_surface.width();
    const double sy = static_cast<double>(target.height()) / m_surface.height();
    const QRectF pixel(target.left() + m_cross.x() * sx, target.top() + m_cross.y() * sy, sx, sy);
    const QPointF c = pixel.center();
    const double gap = 2 * sx, arm = 8 * sx;
    const double gapY = 2 * sy, armY = 8 * sy;
    const QLineF arms[] = {{c.x() - gap - arm, c.y(), c.x() - gap, c.y()},
                           {c.x() + gap, c.y(), c.x() + gap + arm, c.y()},
                           {c.x(), c.y() - gapY - armY, c.x(), c.y() - gapY},
                           {c.x(), c.y() + gapY, c.x(), c.y() + gapY + armY}};
    painter.setClipRect(target);
    painter.setPen(QPen(Qt::white, 3 * sx));
    painter.drawLines(arms, 4);
    painter.setPen(QPen(Qt::black, sx));
    painter.drawLines(arms, 4);
    painter.setClipping(false);
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = surfacePosition(event->position());
    if (m_keyboardPicking) { // the keyboard goes on from where the mouse picked
        m_cross = {std::clamp(p.x(), 0, m_surface.width() - 1),
                   std::clamp(p.y(), 0, m_surface.height() - 1)};
        m_crossShown = false;
        update();
    }
    emit mousePressed(p);
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(surfacePosition(event->position()), event->buttons());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(surfacePosition(event->position()));
}

void PictureArea::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardPicking) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = {-step, 0};
        break;
    case Qt::Key_Right:
        move = {step, 0};
        break;
    case Qt::Key_Up:
        move = {0, -step};
        break;
    case Qt::Key_Down:
        move = {0, step};
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_crossShown = true;
        update();
        emit keyPicked(m_cross);
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    m_cross = {std::clamp(m_cross.x() + move.x(), 0, m_surface.width() - 1),
               std::clamp(m_cross.y() + move.y(), 0, m_surface.height() - 1)};
    m_crossShown = true;
    update();
}

void PictureArea::focusInEvent(QFocusEvent* event)
{
    // Shown when the keyboard brought the focus; a click keeps the picture clear until a key.
    m_crossShown = event->reason() != Qt::MouseFocusReason;
    update();
    QFrame::focusInEvent(event);
}

void PictureArea::focusOutEvent(QFocusEvent* event)
{
    update();
    QFrame::focusOutEvent(event);
}

} // namespace velmora
