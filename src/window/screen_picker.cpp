#include "screen_picker.h"

#include "color_editor.h"
#include "main_window.h"
#include "widgets/draw_surface.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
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

const QString kCannotPick =
    QStringLiteral("This desktop does not let Velmora read colors from the screen.");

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

ScreenPicker::ScreenPicker(MainWindow& window) : QObject(&window), m_window(window) {}

ScreenPicker::~ScreenPicker()
{
    delete m_magnifier;
}

void ScreenPicker::start()
{
    if (m_picking)
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        startPortal();
    else if (!startGrab())
        cannotPick();
}

bool ScreenPicker::startGrab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the root window: under X11 every screen, in device pixels from (0, 0).
    m_screen = screen ? screen->grabWindow(0).toImage() : QImage();
    QWindow* handle = m_window.windowHandle();
    if (m_screen.isNull() || !handle || !handle->setMouseGrabEnabled(true)) {
        m_screen = QImage();
        return false;
    }
    handle->setKeyboardGrabEnabled(true); // without it only a right click cancels
    m_window.grabMouse(Qt::CrossCursor);
    m_window.grabKeyboard();
    previewOver(m_screen);
    return true;
}

void ScreenPicker::previewOver(const QImage& screen)
{
    m_screen = screen;
    m_picking = true;
    m_pressed = false;
    m_swatchBefore = m_window.controls().swatch->color();
    m_trackingBefore = m_window.hasMouseTracking();
    m_window.setMouseTracking(true); // moves without a button held, to preview
    m_window.installEventFilter(this);
    if (!m_magnifier)
        m_magnifier = new Magnifier;
    previewAt(QCursor::pos());
}

std::optional<ColorValue> ScreenPicker::colorAt(QPoint pixel) const
{
    if (!m_screen.rect().contains(pixel))
        return std::nullopt;
    return fromRgb(m_screen.pixel(pixel));
}

void ScreenPicker::previewAt(QPointF global)
{
    const QPoint pixel = devicePixel(global);
    const std::optional<ColorValue> color = colorAt(pixel);
    if (!color)
        return;
    m_window.controls().swatch->setColor(*color);
    if (m_magnifier)
        m_magnifier->showAround(m_screen, pixel, global);
}

bool ScreenPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || !m_picking)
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
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            finish(std::nullopt);
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

void ScreenPicker::finish(std::optional<ColorValue> color)
{
    if (m_picking) {
        m_picking = false;
        m_window.releaseMouse();
        m_window.releaseKeyboard();
        m_window.removeEventFilter(this);
        m_window.setMouseTracking(m_trackingBefore);
        if (m_magnifier)
            m_magnifier->hide();
        m_screen = QImage();
        m_window.controls().swatch->setColor(m_swatchBefore);
    }
    if (color)
        m_window.editor().writeColor(*color);
    emit finished(color);
}

void ScreenPicker::cannotPick()
{
    m_window.showProblem(kCannotPick);
    emit finished(std::nullopt);
}

// The portal answers on a request object whose path follows from our bus name and a token, so
// the answer is listened for before the call is made.
void ScreenPicker::startPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        cannotPick();
        return;
    }
    const QString token = QStringLiteral("velmora%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_portalRequest =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), m_portalRequest,
                QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                SLOT(onPortalResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_picking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (QDBusPendingReply<QDBusObjectPath>(*w).isError()) {
            m_picking = false;
            cannotPick();
        }
    });
}

void ScreenPicker::onPortalResponse(uint response, const QVariantMap& results)
{
    QDBusConnection::sessionBus().disconnect(
        QStringLiteral("org.freedesktop.portal.Desktop"), m_portalRequest,
        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
        SLOT(onPortalResponse(uint, QVariantMap)));
    m_picking = false;
    std::optional<ColorValue> color;
    if (response == 0 && results.contains(QStringLiteral("color"))) { // 0: the user picked
        double rgb[3] = {};
        const QDBusArgument argument =
            results.value(QStringLiteral("color")).value<QDBusArgument>();
        argument.beginStructure();
        argument >> rgb[0] >> rgb[1] >> rgb[2];
        argument.endStructure();
        auto channel = [](double v) {
            return static_cast<Channel>(std::lrint(std::clamp(v, 0.0, 1.0) * 255));
        };
        color = composeColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
    }
    if (color)
        m_window.editor().writeColor(*color);
    emit finished(color);
}

void addScreenPickItem(QMenu* menu, MainWindow& window)
{
    auto* picker = new ScreenPicker(window);
    QAction* action = menu->addAction(ScreenPicker::tr("&Pick a color from the screen"));
    action->setObjectName(QStringLiteral("pick_screen"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Once the menu has closed and let go of the pointer.
    QObject::connect(action, &QAction::triggered, picker,
                     [picker] { QTimer::singleShot(0, picker, &ScreenPicker::start); });
}

} // namespace velmora
