#pragma once
// Keeps every view of the current color in step with the three channel fields, which are the
// only holder of the color. A field's textChanged runs UpdateColor; UpdateColor writes the hex
// field, whose textChanged writes the channel fields back. The loop ends because QLineEdit emits
// nothing when a write leaves its text as it was, so every nested pass happens inside the write
// that caused it, exactly as the user's edit ran.

#include "color/color_value.h"

#include <QObject>

#include <array>
#include <optional>

class QLineEdit;
class QSlider;

namespace velmora {

class PictureArea;
class RectangleShape;

class ColorEditor : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        std::array<QLineEdit*, 3> channelFields; // txtRed, txtgreen, txtblue
        QLineEdit* hexvalue;
        std::array<QSlider*, 3> sliders;
        std::array<PictureArea*, 3> strips;
        RectangleShape* selcolor;
    };

    ColorEditor(const Widgets& widgets, QObject* parent = nullptr);

    // Derives swatch, hex text, sliders and strips from the channel fields; does nothing while a
    // field holds no number.
    void UpdateColor();

    // Makes a color current the way a user would: writes red, green and blue into their fields in
    // turn, each write running its own pass. Used by the stored-color slots and by picking. A value
    // with a non-zero top byte is no color and changes nothing.
    void writeColor(ColorValue color);

    // The three fields read as the editor reads them, or nothing while one is not a number.
    std::optional<std::array<Channel, 3>> channels() const;

    // Passes that got past the guard since the editor was made, the window's Load pass included
    // (it runs before anyone can connect to passCompleted).
    int passCount() const { return m_passes; }

signals:
    // Once at the end of every pass that got past the guard.
    void passCompleted();

private:
    void hexvalue_Change();
    void slider_Click(int channel);
    void paintStrips(const std::array<Channel, 3>& rgb);

    Widgets m_w;
    int m_passes = 0;
};

} // namespace velmora
