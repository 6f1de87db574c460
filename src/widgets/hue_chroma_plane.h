#pragma once
// The colors of one OKLCH lightness laid out by hue (across, 0 to 360 degrees) and chroma (up,
// 0 to kMaxChroma), with the edge of what sRGB holds drawn as a line and the chromas past it
// left in the window's own tone; beside it a strip of lightness from black (bottom) to white at
// the plane's hue and chroma. A press or drag on either chooses a color (a chroma past the edge
// is taken back to it, so that what is chosen is what the plane shows); the arrow keys move the
// hue by a degree and the chroma by kChromaStep, Page Up and Page Down the lightness by
// kLightnessStep. Screen readers hear the figures in the name.

#include "color/color_spaces.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace velmora {

class HueChromaPlane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaneWidth = 180; // two degrees a pixel
    static constexpr int kPlaneHeight = 100;
    static constexpr int kStripWidth = 14;
    static constexpr int kGap = 6;
    static constexpr double kMaxChroma = 0.33; // a little past sRGB's greatest, about 0.32
    static constexpr double kChromaStep = 0.005;
    static constexpr double kLightnessStep = 0.01;

    explicit HueChromaPlane(QWidget* parent = nullptr);

    // Follows the current color; a grey keeps the hue the plane had.
    void setColor(ColorValue color);
    const Oklch& chosen() const { return m_lch; }

    // Where the plane and the strip lie in the widget.
    static QRect planeRect() { return {1, 1, kPlaneWidth, kPlaneHeight}; }
    static QRect stripRect() { return {kPlaneWidth + 2 + kGap, 1, kStripWidth, kPlaneHeight}; }
    // The hue and chroma a plane pixel stands for (its middle), and the row the chroma edge is
    // drawn in for each column, as painted.
    static double hueOfColumn(int x);
    static double chromaOfRow(int y);
    const std::vector<int>& edgeRows() const;
    // The painted plane, before any color-vision simulation.
    const QImage& planeImage() const;

    QSize sizeHint() const override;

signals:
    // A color the user chose on the plane or the strip.
    void colorChosen(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Part { None, Plane, Strip };

    void choose(const Oklch& lch);
    void chooseAt(QPoint position);
    // Redrawn only when the lightness moved: a drag across the plane keeps it.
    void paintPlaneIfStale() const;
    void paintStrip();
    void describe();
    void refresh();

    Oklch m_lch{1, 0, 0};
    ColorValue m_chosenColor = kWhite;
    // The plane at the lightness it was last drawn for, drawn again when asked for at another.
    mutable double m_paintedLightness = -1;
    mutable QImage m_plane;
    QImage m_strip;
    mutable std::vector<int> m_edgeRows;
    Part m_dragging = Part::None;
    bool m_choosing = false;
    bool m_stale = false; // a color came while hidden
};

} // namespace velmora
