#include "x11_screen_grab.h"

#include "widgets/qt_color.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <bit>
#include <cmath>
#include <cstdint>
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

// One channel of an X pixel value, scaled to 0..255.
int channel(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    return int((((value & mask) >> shift) * 255 + max / 2) / max);
}

// How the X server keeps the root window's pixels.
struct RootFormat
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    std::uint32_t masks[3] = {}; // red, green, blue
    bool lsbFirst = true;
};

// Any true-color format (16, 24 or 32 bits a pixel, either byte order); none for others.
std::optional<RootFormat> rootFormat(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* root = xcb_setup_roots_iterator(setup).data;
    const xcb_visualtype_t* visual = nullptr;
    for (auto d = xcb_screen_allowed_depths_iterator(root); d.rem && !visual; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == root->root_visual)
                visual = v.data;
    RootFormat format{connection, root->root};
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == root->root_depth) {
            format.bitsPerPixel = f.data->bits_per_pixel;
            format.scanlinePad = f.data->scanline_pad;
        }
    }
    if (!visual ||
        (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
         visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR) ||
        (format.bitsPerPixel != 16 && format.bitsPerPixel != 24 && format.bitsPerPixel != 32))
        return std::nullopt;
    format.masks[0] = visual->red_mask;
    format.masks[1] = visual->green_mask;
    format.masks[2] = visual->blue_mask;
    format.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    return format;
}

// A rectangle of the root window as RGB32, through xcb_get_image.
QImage readRoot(const RootFormat& format, const QRect& rect)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        format.connection,
        xcb_get_image(format.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, format.window,
                      std::int16_t(rect.x()), std::int16_t(rect.y()), std::uint16_t(rect.width()),
                      std::uint16_t(rect.height()), ~0u),
        &error);
    std::free(error); // a screen made smaller since the pick began: nothing read
    if (!reply)
        return {};
    const int bytes = format.bitsPerPixel / 8;
    const int pad = format.scanlinePad;
    const int stride = (rect.width() * format.bitsPerPixel + pad - 1) / pad * pad / 8;
    QImage image;
    if (xcb_get_image_data_length(reply) >= stride * rect.height()) {
        const std::uint8_t* data = xcb_get_image_data(reply);
        image = QImage(rect.size(), QImage::Format_RGB32);
        for (int y = 0; y < rect.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < rect.width(); ++x) {
                const std::uint8_t* p = data + y * stride + x * bytes;
                std::uint32_t value = 0;
                for (int i = 0; i < bytes; ++i)
                    value |= std::uint32_t(p[format.lsbFirst ? i : bytes - 1 - i]) << (8 * i);
                row[x] = qRgb(channel(value, format.masks[0]), channel(value, format.masks[1]),
                              channel(value, format.masks[2]));
            }
        }
    }
    std::free(reply);
    return image;
}

// The X server's root window, read a rectangle at a time: a few hundred pixels per move instead
// of the screen's millions.
std::optional<ScreenSource> x11Screen()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const std::optional<RootFormat> format = connection ? rootFormat(connection) : std::nullopt;
    if (!format)
        return std::nullopt;
    // The root's size now: the connection's setup still gives the one it had when Qt connected.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, format->window), nullptr);
    if (!geometry)
        return std::nullopt;
    const QRect bounds(0, 0, geometry->width, geometry->height);
    std::free(geometry);
    return ScreenSource{bounds,
                        [format = *format](const QRect& rect) { return readRoot(format, rect); }};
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
    }

    // Shows view, the kPixels x kPixels device pixels around the pointer, beside the pointer at
    // global.
    void showView(const QImage& view, QPointF global)
    {
        m_view = view;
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
            QWidget::show();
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

ScreenSource imageScreen(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return {rgb.rect(), [rgb](const QRect& rect) { return rgb.copy(rect); }};
}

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
    std::optional<ScreenSource> screen = x11Screen();
    if (!screen)
        return false;
    m_screen = std::move(*screen);
    // A grab needs a window on the screen: without one of the caller's, the magnifier, which
    // follows the pointer anyway, shown before it takes the pointer.
    QWidget* holder = host ? host : &magnifier();
    const bool shown = host || showAround(QCursor::pos());
    QWindow* handle = holder->windowHandle();
    if (!shown || !handle || !handle->setMouseGrabEnabled(true)) {
        if (!host)
            magnifier().hide();
        m_screen = {};
        return false;
    }
    handle->setKeyboardGrabEnabled(true); // without it only a right click cancels
    holder->grabMouse(Qt::CrossCursor);
    holder->grabKeyboard();
    previewOver(std::move(m_screen), holder);
    return true;
}

void X11ScreenGrab::previewOver(ScreenSource screen, QWidget* host)
{
    m_screen = std::move(screen);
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
    if (!m_screen.bounds.contains(pixel))
        return std::nullopt;
    const QImage one = m_screen.read(QRect(pixel, QSize(1, 1)));
    if (one.isNull())
        return std::nullopt;
    return fromQRgb(one.pixel(0, 0));
}

std::optional<ColorValue> X11ScreenGrab::showAround(QPointF global)
{
    const QPoint pixel = devicePixel(global);
    if (!m_screen.bounds.contains(pixel))
        return std::nullopt;
    const int half = Magnifier::kPixels / 2;
    const QRect around(pixel - QPoint(half, half), QSize(Magnifier::kPixels, Magnifier::kPixels));
    // Only the part on the screen is read: the server reads nothing beyond it.
    const QRect onScreen = around & m_screen.bounds;
    const QImage read = m_screen.read(onScreen);
    if (read.isNull())
        return std::nullopt;
    QImage view(around.size(), QImage::Format_RGB32);
    view.fill(Qt::black);
    QPainter(&view).drawImage(onScreen.topLeft() - around.topLeft(), read);
    magnifier().showView(view, global);
    return fromQRgb(view.pixel(half, half));
}

void X11ScreenGrab::previewAt(QPointF global)
{
    if (const std::optional<ColorValue> color = showAround(global))
        emit previewed(*color);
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
    m_screen = {};
}

void X11ScreenGrab::finish(std::optional<ColorValue> color)
{
    release();
    emit finished(color);
}

} // namespace velmora
