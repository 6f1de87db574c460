#include "loupe.h"

#include "color/color_text.h"
#include "widgets/picture_area.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kView = Loupe::kCells * Loupe::kZoom + 2; // the cells inside a one-pixel frame
constexpr int kHexHeight = 18;
constexpr int kGap = 8; // between the window and the loupe
const QRgb kNoPicture = qRgb(0, 0, 0);

} // namespace

Loupe::Loupe(PictureArea* area)
    : QWidget(area->window(), Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                  Qt::WindowTransparentForInput),
      m_area(area), m_hex(new QLabel(this)),
      m_showing(area, [this] { showFor(m_nextPixel, m_nextAnchor); })
{
    setObjectName(QStringLiteral("loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kView, kView + kHexHeight);
    m_hex->setObjectName(QStringLiteral("loupe_hex"));
    m_hex->setGeometry(0, kView, kView, kHexHeight);
    m_hex->setAlignment(Qt::AlignCenter);
    area->installEventFilter(this);
    connect(area, &PictureArea::pickCrossMoved, this, [this](QPoint cross) {
        const QRect shown = m_area->devicePixelsOf(cross);
        // Beside the cross's pixel, as beside a pointer resting on it.
        const QPointF logical = QPointF(shown.center()) / m_area->devicePixelRatioF();
        const QPoint anchor = m_area->window()->mapToGlobal(logical).toPoint();
        if (m_keyRepeating) {
            showSoonFor(cross, anchor);
        } else {
            m_showing.cancel();
            showFor(cross, anchor);
        }
    });
}

void Loupe::setSwitchedOn(bool on)
{
    m_switchedOn = on;
    if (!on)
        hide();
}

QRect Loupe::cellRect(int column, int row)
{
    return {1 + column * kZoom, 1 + row * kZoom, kZoom, kZoom};
}

bool Loupe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_area)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_keyRepeating = static_cast<QKeyEvent*>(event)->isAutoRepeat();
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        showSoonFor(m_area->surfacePosition(move->position()), move->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::FocusOut:
        m_showing.cancel();
        hide();
        break;
    default:
        break;
    }
    return false;
}

void Loupe::showSoonFor(QPoint surfacePixel, QPoint anchor)
{
    m_nextPixel = surfacePixel;
    m_nextAnchor = anchor;
    m_showing.request();
}

void Loupe::showFor(QPoint surfacePixel, QPoint anchor)
{
    const DrawSurface& surface = m_area->surface();
    if (!m_switchedOn || !QRect(QPoint(), surface.size()).contains(surfacePixel)) {
        hide();
        return;
    }
    const QRect pick = m_area->devicePixelsOf(surfacePixel);
    const QPoint first = pick.center() - QPoint(kCells / 2, kCells / 2);
    m_cells = m_area->shownDevicePixels(QRect(first, QSize(kCells, kCells)), kNoPicture);
    m_outlined = pick.translated(-first);
    m_pixel = surfacePixel;
    m_hex->setText(
        QString::fromStdString(hexColorText(*surface.pixel(surfacePixel.x(), surfacePixel.y()))));
    if (!placeBeside(anchor)) {
        hide();
        return;
    }
    show();
    update();
}

// Beside the window, at the pointer's height right or left of it, else below or above it at the
// pointer's place across: never over any of the window's controls, the details panel's
// included. Where the screen leaves no room around the window, the loupe does not show.
bool Loupe::placeBeside(QPoint anchor)
{
    const QRect window = m_area->window()->frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    const QRect room = (screen ? screen : m_area->screen())->availableGeometry();
    auto within = [](int at, int low, int high) {
        return std::clamp(at, low, std::max(low, high));
    };
    const int y = within(anchor.y() - height() / 2, room.top(), room.bottom() + 1 - height());
    const int x = within(anchor.x() - width() / 2, room.left(), room.right() + 1 - width());
    const QPoint places[] = {
        {window.right() + 1 + kGap, y},
        {window.left() - kGap - width(), y},
        {x, window.bottom() + 1 + kGap},
        {x, window.top() - kGap - height()},
    };
    for (const QPoint& at : places) {
        if (room.contains(QRect(at, size()))) {
            move(at);
            return true;
        }
    }
    return false;
}

void Loupe::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(0, 0, kView, kView, Qt::black);
    for (int row = 0; row < m_cells.height(); ++row)
        for (int column = 0; column < m_cells.width(); ++column)
            painter.fillRect(cellRect(column, row), QColor::fromRgb(m_cells.pixel(column, row)));
    // White inside black around the picked pixel's cells, so that it shows on any color.
    const QRect cells(cellRect(m_outlined.left(), m_outlined.top()).topLeft(),
                      cellRect(m_outlined.right(), m_outlined.bottom()).bottomRight());
    painter.setPen(Qt::white);
    painter.drawRect(cells.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::black);
    painter.drawRect(cells.adjusted(-2, -2, 1, 1));
}

} // namespace velmora
