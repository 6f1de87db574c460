#pragma once
// A picture area: a sunken two-pixel border around a DrawSurface of a fixed inner size.
//
// At any scale each device pixel shows the surface pixel that a pointer on it picks: X11 reports
// pointer positions in whole logical pixels (the device position divided by the scale, rounded),
// so a device pixel shows the surface pixel of the logical pixel it is reported in, and every
// device pixel reported inside the border shows one. Positions are reported in the surface's
// pixels, from the top-left inner pixel, and may lie outside it while a button is held.
//
// With keyboard picking on (the image selector) the area takes focus, shows the style's focus
// frame, and shows a pick cross that the arrow keys move (with Shift, ten pixels at a time) and
// Space or Enter picks at. Otherwise (the strips) it takes no focus.

#include "widgets/draw_surface.h"

#include <QFrame>

#include <vector>

class QTransform;

namespace velmora {

class PictureArea : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    PictureArea(QSize innerSize, QWidget* parent = nullptr);

    DrawSurface& surface() { return m_surface; }
    const DrawSurface& surface() const { return m_surface; }

    void setKeyboardPicking(bool on);
    // A notice shown over the surface (and a busy pointer) while a picture is on its way; an
    // empty text takes it away. The surface itself stays as it is, and so do picks.
    void setNotice(const QString& notice);
    QString notice() const { return m_notice; }
    // The surface pixel the keyboard would pick, and whether the cross is on view.
    QPoint pickCross() const { return m_cross; }
    bool pickCrossShown() const { return m_crossShown && hasFocus(); }

    // The surface pixel shown at a position in this widget's coordinates.
    QPoint surfacePosition(QPointF position) const;
    // What the area shows on a rectangle of its window's device pixels, in the window's device
    // coordinates: the surface pixel each device pixel shows, outside where it shows none.
    QImage shownDevicePixels(QRect deviceRect, QRgb outside) const;
    // The window's device pixels that show a surface pixel.
    QRect devicePixelsOf(QPoint surfacePixel) const;

signals:
    void mousePressed(QPoint position);
    // Every move over the area, and every move while a button pressed over it is held.
    void mouseMoved(QPoint position, Qt::MouseButtons held);
    void mouseReleased(QPoint position);
    // Space or Enter with keyboard picking on, at the cross.
    void keyPicked(QPoint position);
    // An arrow key moved the cross.
    void pickCrossMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::vector<int> deviceToSurface(const QTransform& toDevice, int first, int count,
                                     bool rows) const;
    QRect deviceSurface(const QTransform& toDevice) const;
    QTransform deviceTransform() const;
    int surfaceIndex(int s, bool rows, const QTransform& toDevice, int first, int last) const;
    void paintSurface(QPainter& painter, const QTransform& toDevice) const;
    void paintCross(QPainter& painter, const QTransform& toDevice) const;
    void paintNotice(QPainter& painter) const;

    DrawSurface m_surface;
    bool m_keyboardPicking = false;
    QPoint m_cross;
    bool m_crossShown = false;
    QString m_notice;
};

} // namespace velmora
