#pragma once
// The screen pick under X11: the screen is read once when the pick starts (QScreen::grabWindow
// of the root window) and the pointer and keyboard are grabbed. The pointer is a cross, each move
// previews the color under it and a magnifier beside it shows the pixels around it; a click (any
// button but the right one) picks that color, and Esc or a right click cancels.

#include "color/color_value.h"

#include <QImage>
#include <QObject>
#include <QPointF>

#include <memory>
#include <optional>

class QWidget;

namespace velmora {

class Magnifier;

class X11ScreenGrab : public QObject
{
    Q_OBJECT
public:
    explicit X11ScreenGrab(QObject* parent = nullptr);
    ~X11ScreenGrab() override;

    // Reads the screen and grabs the pointer and keyboard for host, or, without one, for the
    // magnifier. False where the platform allows neither (Wayland, offscreen): nothing started.
    bool start(QWidget* host);
    bool isActive() const { return m_active; }
    // Begins the preview over a screen image, as start() does once it has read the screen and
    // holds the pointer (for host, or the magnifier); the benchmark starts here.
    void previewOver(const QImage& screen, QWidget* host);
    // What each move of the pointer runs: the screen's color at that point (logical global
    // coordinates) previewed and shown enlarged. Public for the benchmark.
    void previewAt(QPointF global);
    // Ends the grab with no color.
    void cancel();

signals:
    // The color under the pointer, at each move.
    void previewed(ColorValue color);
    // The grab ended: with the color clicked, or with none.
    void finished(std::optional<ColorValue> color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Magnifier& magnifier();
    // The color that device pixel of the screen had when the pick started, if it is on it.
    std::optional<ColorValue> colorAt(QPoint pixel) const;
    void release();
    void finish(std::optional<ColorValue> color);

    std::unique_ptr<Magnifier> m_magnifier;
    QWidget* m_host = nullptr; // holds the pointer and keyboard while active
    QImage m_screen;           // the root window in device pixels, as it was at the start
    bool m_active = false;
    bool m_pressed = false;
    bool m_trackingBefore = false;
};

} // namespace velmora
