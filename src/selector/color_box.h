#pragma once
// A rectangle filled with one color. The clickable kind (the stored-color slots, the two boxes of
// the two-color ramp) is a button with a sunken border: it takes focus, shows the style's focus
// frame and acts on a click, Space or Enter. The shape kind (the swatch and the background band
// around it) has a one-pixel border in the text color and takes no input.

#include "color/color_value.h"

#include <QAbstractButton>

namespace velmora {

class ColorBox : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind { Clickable, Shape };
    static constexpr int kSunkenBorder = 2;

    ColorBox(ColorValue color, Kind kind, QWidget* parent = nullptr);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ColorValue m_color;
    Kind m_kind;
};

} // namespace velmora
