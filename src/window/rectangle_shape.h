#pragma once
// A filled rectangle with a one-pixel border in the window-text color: the swatch and the
// background band around it. It takes no input and no focus.

#include "color/color_value.h"

#include <QWidget>

namespace velmora {

class RectangleShape : public QWidget
{
    Q_OBJECT
public:
    explicit RectangleShape(ColorValue color, QWidget* parent = nullptr);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue m_color;
};

} // namespace velmora
