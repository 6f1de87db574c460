#include "screen_picker.h"

#include "portal_pick.h"
#include "widgets/color_box.h"
#include "x11_screen_grab.h"

#include <QAction>
#include <QGuiApplication>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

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
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    return {};
}

} // namespace

ScreenPicker::ScreenPicker(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_grab(new X11ScreenGrab(this)), m_portal(new PortalPick(this))
{
    connect(m_grab, &X11ScreenGrab::previewed, this, [this](ColorValue color) {
        if (m_w.swatch)
            m_w.swatch->setColor(color);
    });
    connect(m_grab, &X11ScreenGrab::finished, this, &ScreenPicker::onGrabFinished);
    connect(m_portal, &PortalPick::finished, this, &ScreenPicker::onPortalFinished);
    if (m_w.pickAction) {
        m_w.pickAction->setCheckable(true);
        // Once the menu has closed and let go of the pointer.
        connect(m_w.pickAction, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, &ScreenPicker::start); });
    }
    if (m_w.window) {
        m_cancelPortal =
            new QShortcut(QKeySequence::Cancel, m_w.window, this, &ScreenPicker::cancel);
        m_cancelPortal->setEnabled(false);
    }
}

ScreenPicker::ScreenPicker(QObject* parent) : ScreenPicker(Widgets{}, parent) {}

ScreenPicker::~ScreenPicker() = default;

bool ScreenPicker::isPicking() const
{
    return m_grab->isActive() || m_portal->isPending();
}

bool ScreenPicker::isWaitingForPortal() const
{
    return m_portal->isPending();
}

void ScreenPicker::setPortalTimeout(std::chrono::milliseconds timeout)
{
    m_portal->setTimeout(timeout);
}

void ScreenPicker::start()
{
    if (m_grab->isActive())
        return;
    if (m_portal->isPending()) {
        m_portal->close();
        emit finished(std::nullopt);
    }
    if (m_w.swatch)
        m_swatchBefore = m_w.swatch->color();
    if (inWaylandSession()) {
        m_portal->start(parentWindow(m_w.window));
    } else if (!m_grab->start(m_w.window)) {
        emit failed(PickProblem{PickProblem::Kind::ScreenUnreadable});
        emit finished(std::nullopt);
    }
    showPending();
}

void ScreenPicker::cancel()
{
    if (m_grab->isActive()) {
        m_grab->cancel();
    } else if (m_portal->isPending()) {
        m_portal->close();
        onPortalFinished(std::nullopt, std::nullopt);
    }
}

void ScreenPicker::previewOver(const QImage& screen)
{
    if (m_w.swatch)
        m_swatchBefore = m_w.swatch->color();
    m_grab->previewOver(imageScreen(screen), m_w.window);
}

void ScreenPicker::previewAt(QPointF global)
{
    m_grab->previewAt(global);
}

void ScreenPicker::onGrabFinished(std::optional<ColorValue> color)
{
    if (m_w.swatch)
        m_w.swatch->setColor(m_swatchBefore);
    showPending();
    emit finished(color);
}

void ScreenPicker::onPortalFinished(std::optional<ColorValue> color,
                                    std::optional<PickProblem> problem)
{
    showPending();
    if (problem)
        emit failed(*problem);
    emit finished(color);
}

void ScreenPicker::showPending()
{
    if (m_w.pickAction)
        m_w.pickAction->setChecked(isPicking());
    if (m_cancelPortal)
        m_cancelPortal->setEnabled(m_portal->isPending());
}

} // namespace velmora
