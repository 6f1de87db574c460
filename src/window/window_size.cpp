#include "window_size.h"

#include "details_panel.h"
#include "layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace velmora {

WindowSize::WindowSize(QMainWindow& window, QScrollArea& scrollArea, QWidget& client)
    : QObject(&window), m_window(window), m_scrollArea(scrollArea), m_client(client),
      m_clientWidth(twipsToPixels(kClientWidthTwips))
{
}

void WindowSize::setOuterWidth(int twips)
{
    // The outer width includes the window manager's frame; without one it is the client width.
    const int frame = m_window.frameGeometry().width() - m_window.geometry().width();
    m_clientWidth = twipsToPixels(twips) - frame;
    fitToScreen();
}

// Where the window and the panel do not fit side by side, the panel may take up to two thirds of
// the width, enough for its content in the languages Velmora has even at a scale of 2 on a
// 1080-line screen, so that it scrolls only up and down; the client, which scrolls both ways
// already there, gives up the rest. Returns the width the panel takes beside the client.
int WindowSize::givePanelItsWidth(QSize room, QSize own, int menu)
{
    if (!m_panel || !m_panel->isVisibleTo(&m_window))
        return 0;
    const int separator =
        m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_window);
    const int width = m_panel->widthFor(
        {std::max(room.width() * 2 / 3, room.width() - own.width() - separator) - separator,
         std::min(own.height(), room.height()) - menu});
    m_panel->setShownWidth(width);
    return width + separator;
}

void WindowSize::fitToScreen()
{
    if (!m_unmaximizedSize.isEmpty()) // held maximized for a moment: see allowMaximizedSize
        return;
    const QSize client(m_clientWidth, twipsToPixels(kClientHeightTwips));
    m_client.setFixedSize(client);
    const int menu = m_window.menuBar()->sizeHint().height();
    const QSize own(client.width(), menu + client.height());
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize room = m_window.screen()->availableGeometry().size() - frame;
    const int besideClient = givePanelItsWidth(room, own, menu);
    const QSize clientRoom = room - QSize(besideClient, 0);
    // Each scroll bar takes room from the other direction.
    const int verticalBar = m_scrollArea.verticalScrollBar()->sizeHint().width();
    const int horizontalBar = m_scrollArea.horizontalScrollBar()->sizeHint().height();
    bool tooWide = own.width() > clientRoom.width();
    bool tooHigh = false;
    for (int pass = 0; pass < 2; ++pass) {
        tooHigh = own.height() + (tooWide ? horizontalBar : 0) > clientRoom.height();
        tooWide = own.width() + (tooHigh ? verticalBar : 0) > clientRoom.width();
    }
    QSize size = own + QSize(tooHigh ? verticalBar : 0, tooWide ? horizontalBar : 0);
    // Decided here rather than by the scroll area, which can keep a scroll bar that it showed
    // while the window was still changing size.
    m_scrollArea.setVerticalScrollBarPolicy(tooHigh ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    m_scrollArea.setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    size = size.boundedTo(clientRoom) + QSize(besideClient, 0);
    if (size != m_window.minimumSize() || size != m_window.maximumSize()) {
        m_window.setFixedSize(size);
        m_sizeCorrections = 0;
    }
}

// A window manager keeps a window where it stood when the window grows (the details panel
// opening), which can push its right part off the screen; it is moved back inside. Under Wayland
// a program cannot place its windows: there the compositor places it anew (see makeRoomForPanel).
void WindowSize::keepOnScreen()
{
    const QSize frame =
        m_window.size() + m_window.frameGeometry().size() - m_window.geometry().size();
    const QRect free = m_window.screen()->availableGeometry();
    QPoint at = m_window.pos(); // a top-level window's position is its frame's
    at.rx() = std::max(free.left(), std::min(at.x(), free.right() + 1 - frame.width()));
    at.ry() = std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frame.height()));
    if (at != m_window.pos()) {
        m_placeBeforePanel = m_window.pos();
        m_placeForPanel = at;
        m_window.move(at);
    }
}

bool WindowSize::runsOnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowSize::makeRoomForPanel(bool open)
{
    if (!open && m_placeBeforePanel && m_window.pos() == m_placeForPanel)
        m_window.move(*m_placeBeforePanel);
    m_placeBeforePanel.reset();
    fitToScreen();
    if (!open || !m_window.isVisible())
        return;
    if (!runsOnWayland()) {
        keepOnScreen();
    } else {
        // Grown where the compositor put it at its old size, the window could reach past the
        // screen: shown anew, it is placed for its new size.
        m_window.hide();
        m_window.show();
    }
}

void WindowSize::windowEvent(QEvent* event)
{
    // A screen of another size, or a frame that the window manager added after the window was
    // shown, changes what fits. A size that the platform reports late, from before the last
    // change (a move to a smaller screen), is put right.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move)
        fitToScreen();
    // Qt's own title bar under Wayland comes with the platform window, after the Show event:
    // fitted again once it is there, the window and its title bar fit the screen together.
    if (type == QEvent::Show)
        QTimer::singleShot(0, this, &WindowSize::fitToScreen);
    // A few times, in case a window manager insists on a size of its own.
    if (type == QEvent::Resize && m_window.size() != m_window.minimumSize() &&
        m_window.minimumSize() == m_window.maximumSize() && m_sizeCorrections++ < 3)
        m_window.resize(m_window.minimumSize());
    if (type == QEvent::Resize)
        takeBackOneSize();
    if (type == QEvent::Show && !m_watchingScreens) {
        m_watchingScreens = true;
        QWindow* handle = m_window.windowHandle();
        connect(handle, &QWindow::windowStateChanged, this, &WindowSize::allowMaximizedSize);
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            watchScreen(screen);
            fitToScreen();
        });
        watchScreen(m_window.screen());
    }
}

void WindowSize::windowChangeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Undone once the maximize has been taken in: a Wayland compositor ignores an unmaximize
    // that comes before it (see allowMaximizedSize).
    if (m_window.isMaximized())
        QTimer::singleShot(0, this, [this] {
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
        });
    else
        takeBackOneSize();
}

// Panels that come and go on the window's screen change its free area.
void WindowSize::watchScreen(QScreen* screen)
{
    disconnect(m_screenConnection);
    m_screenConnection =
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowSize::fitToScreen);
}

// Qt's own title bar under Wayland offers maximize all the same, and a Wayland compositor then
// holds the window to its maximized size: a window that kept its own size there would be cut off
// by the compositor (weston ends the connection). So for that moment the window may grow; it is
// unmaximized at once and takes its size back once the compositor has let go.
void WindowSize::allowMaximizedSize(Qt::WindowState state)
{
    if (state == Qt::WindowMaximized && m_unmaximizedSize.isEmpty()) {
        m_unmaximizedSize = m_window.size();
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void WindowSize::takeBackOneSize()
{
    if (!m_unmaximizedSize.isEmpty() && !m_window.isMaximized() &&
        m_window.size() == m_unmaximizedSize) {
        m_unmaximizedSize = QSize();
        fitToScreen();
    }
}

} // namespace velmora
