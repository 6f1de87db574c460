#pragma once
// Picking a color from anywhere on the screen, outside Velmora too.
//
// Under X11 the screen is read once when the pick starts (QScreen::grabWindow of the root
// window) and the pointer and keyboard are grabbed: the pointer is a cross, the swatch previews
// the color under it and a magnifier beside it shows the pixels around it, a click (any button
// but the right one) makes that color current through the channel fields as a pick in the image
// selector does, and Esc or a right click cancels with nothing changed.
//
// In a Wayland session programs may not read the screen, whatever Qt's platform (under XWayland
// an X11 grab reads black), so the desktop portal's color picker does the picking there. While
// its request is pending the menu item shows checked; Esc in the window, another pick, an edit of
// the color or two minutes without an answer close it, and any answer that comes after that
// changes nothing. Where neither way works, the window says so in one sentence.

#include "color/color_value.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QAction;
class QDBusMessage;
class QDBusPendingCallWatcher;
class QShortcut;
class QWidget;

namespace velmora {

class ColorBox;
class ColorEditor;
class Magnifier;

class ScreenPicker : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QWidget* window;     // holds the pointer and keyboard during an X11 pick
        ColorBox* swatch;    // previews the color under the pointer
        QAction* pickAction; // "Pick a color from the screen", checked while a pick is under way
    };

    ScreenPicker(const Widgets& widgets, ColorEditor& editor, QObject* parent = nullptr);
    ~ScreenPicker() override;

    // Starts a pick; one still waiting for the portal is closed first.
    void start();
    bool isPicking() const { return m_picking || !m_portalRequest.isEmpty(); }
    // Begins the preview over a screen image, as start() does once it has read the screen and
    // holds the pointer; the benchmark starts here. cancel() ends a pick with nothing changed.
    void previewOver(const QImage& screen);
    void cancel();

    // What each move of the pointer runs: the swatch and the magnifier show the screen's color at
    // that point (logical global coordinates). Public for the benchmark.
    void previewAt(QPointF global);

    // How long the portal may take to answer before the pick is given up (two minutes).
    void setPortalTimeout(std::chrono::milliseconds timeout);

signals:
    // The pick ended: with a color made current, or cancelled (or impossible) with none.
    void finished(std::optional<ColorValue> color);
    // What went wrong, in one sentence for the user.
    void problem(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPortalResponse(const QDBusMessage& message);

private:
    bool startGrab();
    // The color that device pixel of the screen had when the pick started, if it is on it.
    std::optional<ColorValue> colorAt(QPoint pixel) const;
    void finish(std::optional<ColorValue> color);
    void cannotPick();

    void startPortal();
    void onPortalReply(QDBusPendingCallWatcher* watcher, const QString& predicted);
    void listenOn(const QString& request);
    void stopListening();
    void closePortalRequest();
    void endPortalPick(std::optional<ColorValue> color, const QString& sentence = {});
    void showPending();

    Widgets m_w;
    ColorEditor& m_editor;
    std::unique_ptr<Magnifier> m_magnifier;
    QImage m_screen; // the root window in device pixels, as it was at the start
    ColorValue m_swatchBefore = 0;
    bool m_picking = false; // an X11 grab is under way
    bool m_pressed = false;
    bool m_trackingBefore = false;
    QString m_portalRequest; // the request object whose answer counts; empty while none
    QTimer m_portalTimeout;
    QShortcut* m_cancelPortal = nullptr; // Esc in the window while the portal's picker is open
};

} // namespace velmora
