#include "screen_picker.h"

#include "color_editor.h"
#include "widgets/color_box.h"
#include "widgets/draw_surface.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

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

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr std::chrono::minutes kPortalTimeout{2};

// X11 grabs read nothing of a Wayland desktop, not even through XWayland.
bool inWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland" ||
           QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window as the portal names the parent of its dialogs. Under Wayland that takes an exported
// surface handle, which Qt 6.4 does not offer, so none is given there.
QString parentWindow(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    return {};
}

// The object on which the portal answers a request with that token, as its documentation
// predicts it from our unique bus name.
QString predictedRequest(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// The color of a picked answer: "color" holding three finite numbers (ddd); nothing when the
// answer is malformed. Values beyond 0..1 count as the nearest end.
std::optional<ColorValue> pickedColor(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double rgb[3] = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    if (!std::all_of(std::begin(rgb), std::end(rgb), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    auto channel = [](double v) {
        return static_cast<Channel>(std::lrint(std::clamp(v, 0.0, 1.0) * 255));
    };
    return composeColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

// The response code and results of a Response signal, if it has the documented types (ua{sv}).
std::optional<std::pair<uint, QVariantMap>> portalAnswer(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 2 || arguments[0].userType() != QMetaType::UInt ||
        arguments[1].userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto results = arguments[1].value<QDBusArgument>();
    if (results.currentSignature() != QLatin1String("a{sv}"))
        return std::nullopt;
    return std::pair{arguments[0].toUInt(), qdbus_cast<QVariantMap>(results)};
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

ScreenPicker::ScreenPicker(const Widgets& widgets, ColorEditor& editor, QObject* parent)
    : QObject(parent), m_w(widgets), m_editor(editor)
{
    m_w.pickAction->setCheckable(true);
    // Once the menu has closed and let go of the pointer.
    connect(m_w.pickAction, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &ScreenPicker::start); });
    m_portalTimeout.setSingleShot(true);
    m_portalTimeout.setInterval(kPortalTimeout);
    connect(&m_portalTimeout, &QTimer::timeout, this, [this] {
        closePortalRequest();
        endPortalPick(std::nullopt, tr("The desktop's color picker did not answer for two "
                                       "minutes, so the pick was cancelled."));
    });
    // An edit while the portal's picker is open: the color typed counts, not a late pick.
    connect(&m_editor, &ColorEditor::colorShown, this, [this] {
        if (!m_portalRequest.isEmpty())
            cancel();
    });
    m_cancelPortal = new QShortcut(QKeySequence::Cancel, m_w.window, this, &ScreenPicker::cancel);
    m_cancelPortal->setEnabled(false);
}

ScreenPicker::~ScreenPicker()
{
    closePortalRequest();
}

void ScreenPicker::setPortalTimeout(std::chrono::milliseconds timeout)
{
    m_portalTimeout.setInterval(timeout);
}

void ScreenPicker::start()
{
    if (m_picking)
        return;
    if (!m_portalRequest.isEmpty()) {
        closePortalRequest();
        emit finished(std::nullopt);
    }
    if (inWaylandSession())
        startPortal();
    else if (!startGrab())
        cannotPick();
    showPending();
}

void ScreenPicker::cancel()
{
    if (m_picking) {
        finish(std::nullopt);
    } else if (!m_portalRequest.isEmpty()) {
        closePortalRequest();
        endPortalPick(std::nullopt);
    }
}

bool ScreenPicker::startGrab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the root window: under X11 every screen, in device pixels from (0, 0).
    m_screen = screen ? screen->grabWindow(0).toImage() : QImage();
    QWindow* handle = m_w.window->windowHandle();
    if (m_screen.isNull() || !handle || !handle->setMouseGrabEnabled(true)) {
        m_screen = QImage();
        return false;
    }
    handle->setKeyboardGrabEnabled(true); // without it only a right click cancels
    m_w.window->grabMouse(Qt::CrossCursor);
    m_w.window->grabKeyboard();
    previewOver(m_screen);
    return true;
}

void ScreenPicker::previewOver(const QImage& screen)
{
    m_screen = screen;
    m_picking = true;
    m_pressed = false;
    m_swatchBefore = m_w.swatch->color();
    m_trackingBefore = m_w.window->hasMouseTracking();
    m_w.window->setMouseTracking(true); // moves without a button held, to preview
    m_w.window->installEventFilter(this);
    if (!m_magnifier)
        m_magnifier = std::make_unique<Magnifier>();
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
    m_w.swatch->setColor(*color);
    if (m_magnifier)
        m_magnifier->showAround(m_screen, pixel, global);
}

bool ScreenPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_w.window || !m_picking)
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

void ScreenPicker::finish(std::optional<ColorValue> color)
{
    if (m_picking) {
        m_picking = false;
        m_w.window->releaseMouse();
        m_w.window->releaseKeyboard();
        m_w.window->removeEventFilter(this);
        m_w.window->setMouseTracking(m_trackingBefore);
        if (m_magnifier)
            m_magnifier->hide();
        m_screen = QImage();
        m_w.swatch->setColor(m_swatchBefore);
    }
    showPending();
    if (color)
        m_editor.writeColor(*color, ColorStep::ScreenPick);
    emit finished(color);
}

void ScreenPicker::cannotPick()
{
    emit problem(tr("This desktop does not let Velmora read colors from the screen."));
    emit finished(std::nullopt);
}

void ScreenPicker::showPending()
{
    m_w.pickAction->setChecked(isPicking());
    m_cancelPortal->setEnabled(!m_portalRequest.isEmpty());
}

// The portal's documentation asks to listen on the predicted request object before the call,
// since the answer may come before the call returns, and on the one the call returns after it.
void ScreenPicker::startPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        cannotPick();
        return;
    }
    const QString token = QStringLiteral("velmora%1").arg(QRandomGenerator::global()->generate());
    const QString predicted = predictedRequest(bus, token);
    listenOn(predicted);
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << parentWindow(m_w.window) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, predicted](QDBusPendingCallWatcher* w) { onPortalReply(w, predicted); });
    m_portalTimeout.start();
}

void ScreenPicker::onPortalReply(QDBusPendingCallWatcher* watcher, const QString& predicted)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply(*watcher);
    const QString handle = reply.isError() ? QString() : reply.value().path();
    if (m_portalRequest != predicted) {
        // Given up before the call returned; a request on another object is still open.
        if (!handle.isEmpty() && handle != predicted)
            QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
                kPortalService, handle, kRequestInterface, QStringLiteral("Close")));
        return;
    }
    if (reply.isError()) {
        endPortalPick(std::nullopt);
        cannotPick();
    } else if (handle != predicted) {
        stopListening();
        listenOn(handle);
    }
}

void ScreenPicker::listenOn(const QString& request)
{
    m_portalRequest = request;
    QDBusConnection::sessionBus().connect(kPortalService, request, kRequestInterface,
                                          QStringLiteral("Response"), this,
                                          SLOT(onPortalResponse(QDBusMessage)));
}

void ScreenPicker::stopListening()
{
    if (m_portalRequest.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(kPortalService, m_portalRequest, kRequestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(onPortalResponse(QDBusMessage)));
    m_portalRequest.clear();
}

void ScreenPicker::closePortalRequest()
{
    if (m_portalRequest.isEmpty())
        return;
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        kPortalService, m_portalRequest, kRequestInterface, QStringLiteral("Close")));
    stopListening();
}

void ScreenPicker::endPortalPick(std::optional<ColorValue> color, const QString& sentence)
{
    stopListening();
    m_portalTimeout.stop();
    showPending();
    if (color)
        m_editor.writeColor(*color, ColorStep::ScreenPick);
    if (!sentence.isEmpty())
        emit problem(sentence);
    emit finished(color);
}

// Only the answer to the request under way counts: one that comes after the pick was closed, or
// a second one, changes nothing.
void ScreenPicker::onPortalResponse(const QDBusMessage& message)
{
    if (m_portalRequest.isEmpty() || message.path() != m_portalRequest)
        return;
    const auto answer = portalAnswer(message);
    const auto color = answer && answer->first == 0 ? pickedColor(answer->second) : std::nullopt;
    if (answer && answer->first == 1) // the user closed the desktop's picker
        endPortalPick(std::nullopt);
    else if (answer && answer->first == 2)
        endPortalPick(std::nullopt, tr("The desktop could not pick a color from the screen."));
    else if (!color)
        endPortalPick(std::nullopt, tr("The desktop's color picker gave an answer without a "
                                       "color, so nothing was changed."));
    else
        endPortalPick(color);
}

} // namespace velmora
