#include "x11_screen_grab.h"

#include "widgets/draw_surface.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// The device pixel under the pointer. X11 hands Qt pointer positions in whole logical pixels,
// which at a fractional scale no longer tell neighbouring device pixels apart, so ask the X
// server where the pointer is. Elsewhere go by the logical position: screens keep their origin
// in device pixels, and within one positions scale by its ratio.
QPoint devicePixel(QPointF global)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform may offer the interface without a connection.
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        if (xcb_query_pointer_reply_t* reply =
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr)) {
            const QPoint pixel(reply->root_x, reply->root_y);
            std::free(reply);
            return pixel;
        }
    }
    const QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    const QPointF origin = screen ? screen->geometry().topLeft() : QPointF();
    const QPointF device = origin + (global - origin) * (screen ? screen->devicePixelRatio() : 1);
    return {static_cast<int>(std::floor(device.x() + 1e-6)),
            static_cast<int>(std::floor(device.y() + 1e-6))};
}

} // namespace

// The pixels around the pointer, enlarged, beside it; the middle one framed.
class Magnifier : public QWidget
{
public:
    static constexpr int kPixels = 15; // odd: the pointer's pixel in the middle
    static constexpr int kZoom = 8;

    Magnifier()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(kPixels * kZoom + 2, kPixels * kZoom + 2);
        m_view = QImage(kPixels, kPixels, QImage::Format_RGB32);
    }

    // Shows the pixels of screen around device pixel center, beside the pointer at global.
    void showAround(const QImage& screen, QPoint center, QPointF global)
    {
        const int half = kPixels / 2;
        for (int y = 0; y < kPixels; ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_view.scanLine(y));
            for (int x = 0; x < kPixels; ++x) {
                const QPoint p = center + QPoint(x - half, y - half);
                row[x] = screen.rect().contains(p) ? screen.pixel(p) : qRgb(0, 0, 0);
            }
        }
        // Below right of the pointer, or on the other side where the screen ends there.
        QPoint at = global.toPoint() + QPoint(24, 24);
        if (const QScreen* s = QGuiApplication::screenAt(global.toPoint())) {
            const QRect area = s->geometry();
            if (at.x() + width() > area.right())
                at.rx() -= width() + 48;
            if (at.y() + height() > area.bottom())
                at.ry() -= height() + 48;
        }
        move(at);
        if (!isVisible())
            show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.drawImage(QRect(1, 1, kPixels * kZoom, kPixels * kZoom), m_view);
        const int middle = 1 + (kPixels / 2) * kZoom;
        painter.setPen(Qt::white);
        painter.drawRect(middle - 1, middle - 1, kZoom + 1, kZoom + 1);
        painter.setPen(Qt::black);
        painter.drawRect(middle - 2, middle - 2, kZoom + 3, kZoom + 3);
    }

private:
    QImage m_view;
};

X11ScreenGrab::X11ScreenGrab(QObject* parent) : QObject(parent) {}

X11ScreenGrab::~X11ScreenGrab()
{
    release();
}

Magnifier& X11ScreenGrab::magnifier()
{
    if (!m_magnifier)
        m_magnifier = std::make_unique<Magnifier>();
    return *m_magnifier;
}

bool X11ScreenGrab::start(QWidget* host)
{
    if (m_active)
        return true;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the root window: under X11 every screen, in device pixels from (0, 0).
    const QImage shot = screen ? screen->grabWindow(0).toImage() : QImage();
    if (shot.isNull())
        return false;
    QWidget* holder = host;
    if (!holder) {
        // A grab needs a window on the screen: without one of the caller's, the magnifier,
        // which follows the pointer anyway, shown before it takes the pointer.
        const QPointF pointer = QCursor::pos();
        magnifier().showAround(shot, devicePixel(pointer), pointer);
        holder = &magnifier();
    }
    QWindow* handle = holder->windowHandle();
    if (!handle || !handle->setMouseGrabEnabled(true)) {
        if (!host)
            magnifier().hide();
        return false;
    }
    handle->setKeyboardGrabEnabled(true); // without it only a right click cancels
    holder->grabMouse(Qt::CrossCursor);
    holder->grabKeyboard();
    previewOver(shot, holder);
    return true;
}

void X11ScreenGrab::previewOver(const QImage& screen, QWidget* host)
{
    m_screen = screen;
    m_host = host ? host : &magnifier();
    m_active = true;
    m_pressed = false;
    m_trackingBefore = m_host->hasMouseTracking();
    m_host->setMouseTracking(true); // moves without a button held, to preview
    m_host->installEventFilter(this);
    previewAt(QCursor::pos());
}

std::optional<ColorValue> X11ScreenGrab::colorAt(QPoint pixel) const
{
    if (!m_screen.rect().contains(pixel))
        return std::nullopt;
    return fromRgb(m_screen.pixel(pixel));
}

void X11ScreenGrab::previewAt(QPointF global)
{
    const QPoint pixel = devicePixel(global);
    const std::optional<ColorValue> color = colorAt(pixel);
    if (!color)
        return;
    emit previewed(*color);
    magnifier().showAround(m_screen, pixel, global);
}

bool X11ScreenGrab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_host || !m_active)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        previewAt(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            finish(std::nullopt);
        else
            m_pressed = true;
        return true;
    case QEvent::MouseButtonRelease:
        // The release ends the click, so that no stray release reaches another program.
        if (m_pressed)
            finish(colorAt(devicePixel(static_cast<QMouseEvent*>(event)->globalPosition())));
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            finish(std::nullopt);
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

void X11ScreenGrab::cancel()
{
    if (m_active)
        finish(std::nullopt);
}

void X11ScreenGrab::release()
{
    if (!m_active)
        return;
    m_active = false;
    m_host->releaseMouse();
    m_host->releaseKeyboard();
    m_host->removeEventFilter(this);
    m_host->setMouseTracking(m_trackingBefore);
    m_host = nullptr;
    if (m_magnifier)
        m_magnifier->hide();
    m_screen = QImage();
}

void X11ScreenGrab::finish(std::optional<ColorValue> color)
{
    release();
    emit finished(color);
}

} // namespace velmora
