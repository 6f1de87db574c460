#pragma once
// Picking a color from anywhere on the screen, outside Velmora too: the X11 grab where programs
// may read the screen, the desktop portal's color picker in a Wayland session, where they may
// not (whatever Qt's platform: under XWayland an X11 grab reads black).
//
// The window hands it its widgets; a pick without a window (from the command line) hands it none
// and takes the color from finished(), the reason from failed(). While the portal's request is
// pending the menu item shows checked and Esc in the window closes it; another pick closes it too.

#include "color/color_value.h"
#include "pick_problem.h"

#include <QImage>
#include <QObject>
#include <QPointF>

#include <chrono>
#include <optional>

class QAction;
class QShortcut;
class QWidget;

namespace velmora {

class ColorBox;
class PortalPick;
class X11ScreenGrab;

class ScreenPicker : public QObject
{
    Q_OBJECT
public:
    // Each may be null.
    struct Widgets
    {
        QWidget* window = nullptr;     // holds the pointer and keyboard during an X11 pick
        ColorBox* swatch = nullptr;    // previews the color under the pointer
        QAction* pickAction = nullptr; // "Pick a color from the screen", checked while picking
    };

    explicit ScreenPicker(const Widgets& widgets, QObject* parent = nullptr);
    // A pick without a window: the magnifier holds the pointer during an X11 pick.
    explicit ScreenPicker(QObject* parent = nullptr);
    ~ScreenPicker() override;

    // Starts a pick; one still waiting for the portal is closed first.
    void start();
    bool isPicking() const;
    bool isWaitingForPortal() const;
    // Ends a pick with nothing changed.
    void cancel();

    // Begins an X11 pick's preview over an image taken as the screen, as start() does over the X
    // server's once it holds the pointer, and one step of it; for the tests and benchmarks.
    void previewOver(const QImage& screen);
    void previewAt(QPointF global);

    // How long the portal may take to answer before the pick is given up (two minutes).
    void setPortalTimeout(std::chrono::milliseconds timeout);

signals:
    // The pick ended: with the color picked, or cancelled (or impossible) with none.
    void finished(std::optional<ColorValue> color);
    // Why it ended without a color, just before finished().
    void failed(const PickProblem& problem);

private:
    void onGrabFinished(std::optional<ColorValue> color);
    void onPortalFinished(std::optional<ColorValue> color, std::optional<PickProblem> problem);
    void showPending();

    Widgets m_w;
    X11ScreenGrab* m_grab;
    PortalPick* m_portal;
    QShortcut* m_cancelPortal = nullptr; // Esc in the window while the portal's picker is open
    ColorValue m_swatchBefore;
};

} // namespace velmora
