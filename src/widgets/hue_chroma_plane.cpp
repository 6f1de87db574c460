#include "hue_chroma_plane.h"

#include "color/gamut_map.h"
#include "qt_color.h"
#include "widgets/simulated_vision.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmora {

HueChromaPlane::HueChromaPlane(QWidget* parent)
    : QWidget(parent), m_plane(kPlaneWidth, kPlaneHeight, QImage::Format_RGB32),
      m_strip(kStripWidth, kPlaneHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("hue_chroma_plane"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&SimulatedVision::instance(), &SimulatedVision::changed, this,
            qOverload<>(&QWidget::update));
    paintStrip();
    describe();
}

QSize HueChromaPlane::sizeHint() const
{
    return {stripRect().right() + 2, kPlaneHeight + 2};
}

double HueChromaPlane::hueOfColumn(int x)
{
    return (x + 0.5) * 360.0 / kPlaneWidth;
}

double HueChromaPlane::chromaOfRow(int y)
{
    return (kPlaneHeight - 1 - y + 0.5) * kMaxChroma / kPlaneHeight;
}

void HueChromaPlane::setColor(ColorValue color)
{
    // The color this plane chose comes back rounded to 8 bits: the plane stays where the user
    // put it instead of jumping by the rounding.
    if (color == m_chosenColor || m_choosing)
        return;
    m_chosenColor = color;
    const Oklch lch = toOklch(color);
    m_lch.lightness = lch.lightness;
    m_lch.chroma = lch.chroma;
    if (lch.chroma > 1e-4)
        m_lch.hue = lch.hue;
    // Hidden with the panel, the plane only takes note: it is brought up to date when it shows.
    if (isVisible())
        refresh();
    else
        m_stale = true;
}

void HueChromaPlane::refresh()
{
    m_stale = false;
    paintStrip();
    describe();
    update();
}

void HueChromaPlane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void HueChromaPlane::choose(const Oklch& lch)
{
    m_lch = lch;
    m_lch.lightness = std::clamp(m_lch.lightness, 0.0, 1.0);
    m_lch.hue = std::fmod(std::fmod(m_lch.hue, 360.0) + 360.0, 360.0);
    m_lch.chroma = std::clamp(m_lch.chroma, 0.0, srgbChromaLimit(m_lch.lightness, m_lch.hue));
    m_chosenColor = fromOklch(m_lch);
    refresh();
    // The editor writes the channels one by one and shows each pass: only the whole color
    // counts.
    m_choosing = true;
    emit colorChosen(m_chosenColor);
    m_choosing = false;
}

void HueChromaPlane::chooseAt(QPoint position)
{
    if (m_dragging == Part::Plane) {
        const QPoint p = position - planeRect().topLeft();
        const int x = std::clamp(p.x(), 0, kPlaneWidth - 1);
        const int y = std::clamp(p.y(), 0, kPlaneHeight - 1);
        choose({m_lch.lightness, chromaOfRow(y), hueOfColumn(x)});
    } else if (m_dragging == Part::Strip) {
        const int y = std::clamp(position.y() - stripRect().top(), 0, kPlaneHeight - 1);
        choose({double(kPlaneHeight - 1 - y) / (kPlaneHeight - 1), m_lch.chroma, m_lch.hue});
    }
}

void HueChromaPlane::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_dragging = Part::None;
    if (event->button() == Qt::LeftButton) {
        if (planeRect().adjusted(-1, -1, 1, 1).contains(p))
            m_dragging = Part::Plane;
        else if (stripRect().adjusted(-1, -1, 1, 1).contains(p))
            m_dragging = Part::Strip;
    }
    chooseAt(p);
}

void HueChromaPlane::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void HueChromaPlane::keyPressEvent(QKeyEvent* event)
{
    Oklch next = m_lch;
    switch (event->key()) {
    case Qt::Key_Left:
        next.hue -= 1;
        break;
    case Qt::Key_Right:
        next.hue += 1;
        break;
    case Qt::Key_Up:
        next.chroma += kChromaStep;
        break;
    case Qt::Key_Down:
        next.chroma -= kChromaStep;
        break;
    case Qt::Key_PageUp:
        next.lightness += kLightnessStep;
        break;
    case Qt::Key_PageDown:
        next.lightness -= kLightnessStep;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    choose(next);
}

void HueChromaPlane::describe()
{
    const QLocale locale;
    setAccessibleName(tr("Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3")
                          .arg(locale.toString(m_lch.hue, 'f', 0),
                               locale.toString(m_lch.chroma, 'f', 3),
                               locale.toString(m_lch.lightness, 'f', 3)));
    setAccessibleDescription(
        tr("Left and Right turn the hue, Up and Down change the chroma, Page Up and Page Down "
           "the lightness"));
}

const std::vector<int>& HueChromaPlane::edgeRows() const
{
    paintPlaneIfStale();
    return m_edgeRows;
}

const QImage& HueChromaPlane::planeImage() const
{
    paintPlaneIfStale();
    return m_plane;
}

void HueChromaPlane::paintPlaneIfStale() const
{
    if (m_lch.lightness == m_paintedLightness)
        return;
    m_paintedLightness = m_lch.lightness;
    const QRgb outside = palette().color(QPalette::Window).rgb();
    m_edgeRows.assign(kPlaneWidth, kPlaneHeight);
    m_plane.fill(outside);
    for (int x = 0; x < kPlaneWidth; ++x) {
        const double hue = hueOfColumn(x);
        const double limit = srgbChromaLimit(m_lch.lightness, hue);
        for (int y = kPlaneHeight - 1; y >= 0 && chromaOfRow(y) <= limit; --y) {
            m_plane.setPixel(x, y, toQRgb(fromOklch({m_lch.lightness, chromaOfRow(y), hue})));
            m_edgeRows[std::size_t(x)] = y;
        }
    }
}

void HueChromaPlane::paintStrip()
{
    for (int y = 0; y < kPlaneHeight; ++y) {
        const double lightness = double(kPlaneHeight - 1 - y) / (kPlaneHeight - 1);
        const QRgb color = toQRgb(fromOklch({lightness, m_lch.chroma, m_lch.hue}));
        auto* line = reinterpret_cast<QRgb*>(m_strip.scanLine(y));
        std::fill(line, line + kStripWidth, color);
    }
}

void HueChromaPlane::paintEvent(QPaintEvent*)
{
    paintPlaneIfStale();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const SimulatedVision& vision = SimulatedVision::instance();
    painter.drawImage(planeRect().topLeft(), vision.shown(m_plane));
    painter.drawImage(stripRect().topLeft(), vision.shown(m_strip));

    // The edge of sRGB: the last row inside in each column, in the text color.
    painter.setPen(palette().color(QPalette::WindowText));
    for (int x = 0; x < kPlaneWidth; ++x)
        if (m_edgeRows[std::size_t(x)] < kPlaneHeight)
            painter.drawPoint(planeRect().left() + x,
                              planeRect().top() + m_edgeRows[std::size_t(x)]);

    // The chosen color: a ring on the plane and a bar on the strip, black inside white.
    const int x = std::clamp(int(m_lch.hue / 360.0 * kPlaneWidth), 0, kPlaneWidth - 1);
    const int y = std::clamp(kPlaneHeight - 1 - int(m_lch.chroma / kMaxChroma * kPlaneHeight), 0,
                             kPlaneHeight - 1);
    const QPoint mark = planeRect().topLeft() + QPoint(x, y);
    const int stripY =
        stripRect().top() + int(std::lround((1 - m_lch.lightness) * (kPlaneHeight - 1)));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [color, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
        painter.setPen(QPen(color, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark, 4, 4);
        painter.drawLine(stripRect().left() - 2, stripY, stripRect().right() + 2, stripY);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    QStyleOption option;
    option.initFrom(this);
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace velmora
