#pragma once
// The window's size, all of it in one place. The window has one size, its minimum and maximum
// equal: the client's own size (narrow or wide, ">>" and "<<") below the menu bar, with an open
// details panel beside the client. Where the screen's free area is smaller, the window takes the
// largest size that fits and the client scrolls. Decided anew whenever what fits can change: a
// show, a move, another screen, panels coming and going on the screen, a frame the window manager
// adds late, a size a window manager insists on. Grown for the panel, the window is moved back
// onto the screen, and closed, it goes back where it stood. A maximize that Qt's own title bar
// offers under Wayland is let through for a moment and undone.

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class QEvent;
class QMainWindow;
class QScreen;
class QScrollArea;
class QWidget;

namespace velmora {

class DetailsPanel;

class WindowSize : public QObject
{
    Q_OBJECT
public:
    // The client is the scroll area's widget, the scroll area the window's central widget; the
    // client starts at its full width.
    WindowSize(QMainWindow& window, QScrollArea& scrollArea, QWidget& client);

    // The panel that an open "Color details" puts beside the client; none until it exists.
    void setDetailsPanel(DetailsPanel* panel) { m_panel = panel; }

    // The width ">>" and "<<" give, in twips, including the window manager's frame.
    void setOuterWidth(int twips);
    // The size the window takes on its screen now: see above.
    void fitToScreen();
    // Opened, the panel widens the window, which stays on the screen; closed, the window takes
    // back its size and, where it was moved to make room and has not been moved since, its place.
    void makeRoomForPanel(bool open);

    // The window passes on each event and change event once it has handled them itself.
    void windowEvent(QEvent* event);
    void windowChangeEvent(QEvent* event);

private:
    void keepOnScreen();
    static bool runsOnWayland();
    void watchScreen(QScreen* screen);
    void allowMaximizedSize(Qt::WindowState state);
    void takeBackOneSize();
    int givePanelItsWidth(QSize room, QSize own, int menu);

    QMainWindow& m_window;
    QScrollArea& m_scrollArea;
    QWidget& m_client;
    DetailsPanel* m_panel = nullptr;
    int m_clientWidth = 0;   // the client's width in the current state, wide or narrow
    QSize m_unmaximizedSize; // while a maximize asked for by Qt's own decoration is undone
    bool m_watchingScreens = false;
    int m_sizeCorrections = 0;
    std::optional<QPoint> m_placeBeforePanel; // where the window stood before it made room
    QPoint m_placeForPanel;                   // where it moved to make room
    QMetaObject::Connection m_screenConnection;
};

} // namespace velmora
