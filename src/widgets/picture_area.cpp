#include "picture_area.h"

#include "widgets/simulated_vision.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Where the platform reports pointer positions in whole logical pixels (X11 does), a pointer on
// device pixel i arrives at i / scale rounded to the nearest whole pixel, halves up. Every
// position is taken the same way, so that a fractional one lands where a whole one would.
int logicalPixel(double position)
{
    return static_cast<int>(std::floor(position + 0.5 + 1e-6));
}

} // namespace

PictureArea::PictureArea(QSize innerSize, QWidget* parent)
    : QFrame(parent), m_surface(innerSize, fromQColor(palette().color(QPalette::Button))),
      m_cross(innerSize.width() / 2, innerSize.height() / 2)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFocusPolicy(Qt::NoFocus);
    // Lines drawn without a color (the cross) take the toolkit's default text color.
    m_surface.setForeground(fromQColor(palette().color(QPalette::WindowText)));
    setFixedSize(innerSize + QSize(2 * kBorder, 2 * kBorder));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    connect(&SimulatedVision::instance(), &SimulatedVision::changed, this,
            qOverload<>(&QWidget::update));
}

void PictureArea::setKeyboardPicking(bool on)
{
    m_keyboardPicking = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

QTransform PictureArea::deviceTransform() const
{
    // What a painter on this widget maps with: the widget's place in its window, then the scale.
    const QPointF offset = mapTo(window(), QPointF(0, 0));
    const double scale = devicePixelRatioF();
    return QTransform::fromTranslate(offset.x(), offset.y()) * QTransform::fromScale(scale, scale);
}

// At a fractional scale the surface's edge can fall inside a device pixel, and X11 reports a
// pointer on that pixel at the logical pixel beyond the edge. Such a device pixel (first..last,
// all reported at s) shows, and picks, the edge's surface pixel, so that no device pixel inside
// the border is left unpainted.
int PictureArea::surfaceIndex(int s, bool rows, const QTransform& toDevice, int first,
                              int last) const
{
    const int size = rows ? m_surface.height() : m_surface.width();
    if (s >= 0 && s < size)
        return s;
    const int inner = rows ? contentsRect().top() : contentsRect().left();
    auto device = [&](double logical) {
        const QPointF p = toDevice.map(QPointF(logical, logical));
        return rows ? p.y() : p.x();
    };
    if (s == -1 && last + 1 > device(inner) + 1e-6)
        return 0;
    if (s == size && first < device(inner + size) - 1e-6)
        return size - 1;
    return s;
}

QPoint PictureArea::surfacePosition(QPointF position) const
{
    const QPoint inner = contentsRect().topLeft();
    const QTransform toDevice = deviceTransform();
    auto index = [&](double logical, int origin, bool rows) {
        const int reported = logicalPixel(logical);
        // The device pixels reported at that logical pixel: halves go up.
        auto device = [&](double l) {
            const QPointF p = toDevice.map(QPointF(l, l));
            return rows ? p.y() : p.x();
        };
        const int first = static_cast<int>(std::ceil(device(reported - 0.5) - 1e-6));
        const int last = static_cast<int>(std::ceil(device(reported + 0.5) - 1e-6)) - 1;
        return surfaceIndex(reported - origin, rows, toDevice, first, last);
    };
    return {index(position.x(), inner.x(), false), index(position.y(), inner.y(), true)};
}

QImage PictureArea::shownDevicePixels(QRect deviceRect, QRgb outside) const
{
    const QTransform toDevice = deviceTransform();
    const std::vector<int> columns =
        deviceToSurface(toDevice, deviceRect.left(), deviceRect.width(), false);
    const std::vector<int> rows =
        deviceToSurface(toDevice, deviceRect.top(), deviceRect.height(), true);
    const QImage& shown = m_surface.shownImage();
    QImage pixels(deviceRect.size(), QImage::Format_RGB32);
    for (int j = 0; j < deviceRect.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(j));
        for (int i = 0; i < deviceRect.width(); ++i)
            line[i] = rows[j] < 0 || columns[i] < 0 ? outside : shown.pixel(columns[i], rows[j]);
    }
    return pixels;
}

QRect PictureArea::devicePixelsOf(QPoint surfacePixel) const
{
    const QTransform toDevice = deviceTransform();
    const QRect target = deviceSurface(toDevice);
    auto span = [](const std::vector<int>& map, int s, int first) {
        const auto from = std::find(map.begin(), map.end(), s);
        const auto to = std::find(map.rbegin(), map.rend(), s).base();
        return std::pair(first + int(from - map.begin()), first + int(to - map.begin()) - 1);
    };
    const auto [left, right] = span(deviceToSurface(toDevice, target.left(), target.width(), false),
                                    surfacePixel.x(), target.left());
    const auto [top, bottom] = span(deviceToSurface(toDevice, target.top(), target.height(), true),
                                    surfacePixel.y(), target.top());
    return {QPoint(left, top), QPoint(right, bottom)};
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    {
        // Under the border as well, so that at a fractional scale no device pixel is left as it
        // was where the border's lines and the surface do not quite meet.
        QPainter background(this);
        background.fillRect(rect().adjusted(-1, -1, 1, 1), palette().window());
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    // From here on in device pixels, wherever this widget lies in its window at whatever scale.
    const QTransform toDevice = painter.deviceTransform();
    painter.setWorldTransform(toDevice.inverted());
    paintSurface(painter, toDevice);
    if (pickCrossShown())
        paintCross(painter, toDevice);
    if (!m_notice.isEmpty()) {
        painter.setWorldTransform(QTransform());
        paintNotice(painter);
        painter.setWorldTransform(toDevice.inverted());
    }
    QStyleOption option;
    option.initFrom(this);
    if (hasFocus() && option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
        // Reached with the keys: the border turns the highlight color, to the device pixel
        // around the surface, so that no color a pick reads off the screen is covered or tinted.
        const QRegion border = QRegion(toDevice.mapRect(rect())) - deviceSurface(toDevice);
        for (const QRect& part : border)
            painter.fillRect(part, palette().color(QPalette::Highlight));
    }
}

// The surface pixel that each device column (or row) from first on shows: the one whose logical
// pixel a pointer there is reported in, or -1 outside the surface.
std::vector<int> PictureArea::deviceToSurface(const QTransform& toDevice, int first, int count,
                                              bool rows) const
{
    const QTransform toLogical = toDevice.inverted();
    const int inner = rows ? contentsRect().top() : contentsRect().left();
    const int size = rows ? m_surface.height() : m_surface.width();
    std::vector<int> map(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const QPointF edge = toLogical.map(QPointF(first + k, first + k));
        const int s = surfaceIndex(logicalPixel(rows ? edge.y() : edge.x()) - inner, rows, toDevice,
                                   first + k, first + k);
        map[k] = s >= 0 && s < size ? s : -1;
    }
    return map;
}

QRect PictureArea::deviceSurface(const QTransform& toDevice) const
{
    // A pixel more than the device pixels of the border's inside on each side: the search range.
    const QRect around =
        toDevice.mapRect(QRectF(contentsRect())).toAlignedRect().adjusted(-2, -2, 2, 2);
    const std::vector<int> columns =
        deviceToSurface(toDevice, around.left(), around.width(), false);
    const std::vector<int> rows = deviceToSurface(toDevice, around.top(), around.height(), true);
    auto span = [](const std::vector<int>& map, int first) {
        const auto inside = [](int s) { return s >= 0; };
        const auto from = std::find_if(map.begin(), map.end(), inside);
        const auto to = std::find_if(map.rbegin(), map.rend(), inside).base();
        return std::pair(first + int(from - map.begin()), first + int(to - map.begin()));
    };
    const auto [left, right] = span(columns, around.left());
    const auto [top, bottom] = span(rows, around.top());
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void PictureArea::paintSurface(QPainter& painter, const QTransform& toDevice) const
{
    const QRect target = deviceSurface(toDevice);
    // Picks read the surface itself, so only what is painted follows the simulation.
    const QImage shown = SimulatedVision::instance().shown(m_surface.shownImage());
    if (target.size() == shown.size()) {
        painter.drawImage(target.topLeft(), shown);
        return;
    }
    // Each device pixel shows the surface pixel that a pick there reads.
    const std::vector<int> columns =
        deviceToSurface(toDevice, target.left(), target.width(), false);
    const std::vector<int> rows = deviceToSurface(toDevice, target.top(), target.height(), true);
    QImage scaled(target.size(), QImage::Format_RGB32);
    for (int j = 0; j < target.height(); ++j) {
        const auto* from = reinterpret_cast<const QRgb*>(shown.constScanLine(rows[j]));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(j));
        for (int i = 0; i < target.width(); ++i)
            to[i] = from[columns[i]];
    }
    painter.drawImage(target.topLeft(), scaled);
}

void PictureArea::paintCross(QPainter& painter, const QTransform& toDevice) const
{
    // Centered on the device pixels of the cross's surface pixel, which stays uncovered; arms in
    // white under black so that they show on any color.
    const QRect target = deviceSurface(toDevice);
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

void PictureArea::setNotice(const QString& notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    if (notice.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
    update();
}

void PictureArea::paintNotice(QPainter& painter) const
{
    // A band along the bottom, in the tooltip's colors, so that most of the surface stays seen.
    const QRect inside = contentsRect();
    const int height = fontMetrics().height() + 8;
    const QRect band(inside.left(), inside.bottom() + 1 - height, inside.width(), height);
    painter.fillRect(band, palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(band, Qt::AlignCenter, m_notice);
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
    emit pickCrossMoved(m_cross);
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
