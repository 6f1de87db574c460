#pragma once
// A loupe for a picture area: while the pointer is over the area, or the keyboard moves its pick
// cross, the device pixels around the pixel a press (or Space) would take show enlarged beside
// the window, that pixel outlined, its color in hex below. It is a window of its own beside the
// window, never over it, so it neither paints into the area's pixels nor covers any control; it
// takes no input and picks nothing.

#include "widgets/frame_pacer.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace velmora {

class PictureArea;

class Loupe : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCells = 15; // device pixels a side; odd, so one lies in the middle
    static constexpr int kZoom = 8;   // logical pixels a side for each device pixel

    explicit Loupe(PictureArea* area);

    // Switched off, it hides and shows no more until switched on.
    void setSwitchedOn(bool on);

    // Where on the loupe a cell shows, in its own logical coordinates.
    static QRect cellRect(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct LoupeProbe; // the tests read what it shows

    // Shown for the latest of a frame's moves, once at most per frame.
    void showSoonFor(QPoint surfacePixel, QPoint anchor);
    void showFor(QPoint surfacePixel, QPoint anchor);
    bool placeBeside(QPoint anchor);

    PictureArea* m_area;
    QLabel* m_hex;
    QImage m_cells;
    QRect m_outlined; // the cells that show the pixel a press would take
    QPoint m_pixel;   // the surface pixel it shows
    bool m_switchedOn = true;
    FramePacer m_showing;
    QPoint m_nextPixel;
    QPoint m_nextAnchor;
    bool m_keyRepeating = false;
};

} // namespace velmora
