#pragma once
// The screen pick under X11: the pointer and keyboard are grabbed, the pointer is a cross, each
// move reads the few pixels around it from the X server (never the whole screen), previews the
// color under it and shows them enlarged in a magnifier beside it; a click (any button but the
// right one) picks the color under it, and Esc or a right click cancels.

#include "color/color_value.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace velmora {

class Magnifier;

// The screen as the pick reads it, in device pixels.
struct ScreenSource
{
    QRect bounds; // the screen's device pixels
    // A rectangle within bounds, as Format_RGB32; a null image where it could not be read.
    std::function<QImage(const QRect&)> read;
};

class X11ScreenGrab : public QObject
{
    Q_OBJECT
public:
    explicit X11ScreenGrab(QObject* parent = nullptr);
    ~X11ScreenGrab() override;

    // Grabs the pointer and keyboard for host, or, without one, for the magnifier. False where
    // the platform allows neither (Wayland, offscreen): nothing started.
    bool start(QWidget* host);
    bool isActive() const { return m_active; }
    // Begins the preview over another screen source, as start() does over the X server's once it
    // holds the pointer (for host, or the magnifier); the tests and benchmarks start here.
    void previewOver(ScreenSource screen, QWidget* host);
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
    // Shows the pixels around the pointer at global; its color, none where it is off the screen.
    std::optional<ColorValue> showAround(QPointF global);
    // The screen's color at that device pixel now, if it is on the screen.
    std::optional<ColorValue> colorAt(QPoint pixel) const;
    void release();
    void finish(std::optional<ColorValue> color);

    std::unique_ptr<Magnifier> m_magnifier;
    QWidget* m_host = nullptr; // holds the pointer and keyboard while active
    ScreenSource m_screen;
    bool m_active = false;
    bool m_pressed = false;
    bool m_trackingBefore = false;
};

// An image taken as the screen: device pixels from (0, 0).
ScreenSource imageScreen(const QImage& image);

} // namespace velmora
