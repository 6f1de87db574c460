#pragma once
// Picking a color from anywhere on the screen, outside Velmora too.
//
// Under X11 the screen is read once when the pick starts (QScreen::grabWindow of the root
// window) and the pointer and keyboard are grabbed: the pointer is a cross, the swatch previews
// the color under it and a magnifier beside it shows the pixels around it, a click (any button
// but the right one) makes that color current through the channel fields as a pick in the image
// selector does, and Esc or a right click cancels with nothing changed. Where programs may not
// read the screen (Wayland) the desktop portal's color picker does the picking. Where neither
// works, the window says so in one sentence.

#include "color/color_value.h"

#include <QImage>
#include <QObject>
#include <QPointF>

#include <optional>

class QMenu;
class QVariant;

namespace velmora {

class MainWindow;
class Magnifier;

class ScreenPicker : public QObject
{
    Q_OBJECT
public:
    explicit ScreenPicker(MainWindow& window);
    ~ScreenPicker() override;

    void start();
    bool isPicking() const { return m_picking; }
    // Begins the preview over a screen image, as start() does once it has read the screen and
    // holds the pointer; the benchmark starts here. cancel() ends a pick with nothing changed.
    void previewOver(const QImage& screen);
    void cancel() { finish(std::nullopt); }

    // What each move of the pointer runs: the swatch and the magnifier show the screen's color at
    // that point (logical global coordinates). Public for the benchmark.
    void previewAt(QPointF global);

signals:
    // The pick ended: with a color made current, or cancelled (or impossible) with none.
    void finished(std::optional<ColorValue> color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onPortalResponse(uint response, const QVariantMap& results);

private:
    bool startGrab();
    // The color that device pixel of the screen had when the pick started, if it is on it.
    std::optional<ColorValue> colorAt(QPoint pixel) const;
    void startPortal();
    void finish(std::optional<ColorValue> color);
    void cannotPick();

    MainWindow& m_window;
    Magnifier* m_magnifier = nullptr;
    QImage m_screen; // the root window in device pixels, as it was at the start
    ColorValue m_swatchBefore = 0;
    bool m_picking = false;
    bool m_pressed = false;
    bool m_trackingBefore = false;
    QString m_portalRequest;
};

// Adds "Pick a color from the screen" (Ctrl+Shift+P) to the menu, picking for the window.
void addScreenPickItem(QMenu* menu, MainWindow& window);

} // namespace velmora
