#pragma once
// Keeps every view of the current color in step with the three channel fields, which are the
// only holder of the color. A field's textChanged runs updateColor; updateColor writes the hex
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
class ColorBox;

class ColorEditor : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        std::array<QLineEdit*, 3> channelFields; // redField, greenField, blueField
        QLineEdit* hexField;
        std::array<QSlider*, 3> sliders;
        std::array<PictureArea*, 3> strips;
        ColorBox* swatch;
    };

    ColorEditor(const Widgets& widgets, QObject* parent = nullptr);

    // Derives swatch, hex text, sliders and strips from the channel fields; does nothing while a
    // field holds no number.
    void updateColor();

    // Makes a color current the way a user would: writes red, green and blue into their fields in
    // turn, each write running its own pass. Used by the stored-color slots, by picking and by
    // pasted and dropped colors. A value with a non-zero top byte is no color and changes nothing.
    void writeColor(ColorValue color);

    // The three fields read as the editor reads them, or nothing while one is not a number.
    std::optional<std::array<Channel, 3>> channels() const;

signals:
    // Once at the end of every pass that got past the guard, with the color the views now show.
    void colorShown(ColorValue color);

private:
    void onHexChanged();
    void onSliderMoved(int channel);
    void showClampedValues();
    void paintStrips(const std::array<Channel, 3>& rgb);

    Widgets m_w;
};

} // namespace velmora
