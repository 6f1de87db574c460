#pragma once
// The recent colors: the last colors that a pick (on the picture, the screen or a ramp), a paste,
// a drop, a stored-color slot or a swatch of the details panel made current, newest first, each
// once. Typing and slider moves pass through too many colors on the way to the one meant, and
// undo and redo only go back over colors already seen, so none of them enters. The colors are
// kept between runs in the kept settings.
//
// Shown as a row of small boxes: a click makes the color current (a step of its own, which leaves
// the row as it is under the pointer), a drag carries it onto a slot or the swatch.

#include "color/color_value.h"

#include <QWidget>

#include <vector>

namespace velmora {

class ColorBox;
class ColorEditor;
class KeptSettings;
enum class ColorStep;

class ColorHistory : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLength = 16;

    ColorHistory(ColorEditor& editor, KeptSettings& settings, QWidget* parent = nullptr);

    const std::vector<ColorValue>& colors() const { return m_colors; }
    // The box that shows colors()[index]; the row has kLength of them, those past the colors
    // hidden.
    ColorBox* box(int index) const { return m_boxes[std::size_t(index)]; }

    // Edit / "Clear recent colors".
    void clear();

    // Whether a change of this kind enters the row.
    static bool enters(ColorStep step);

signals:
    void colorsChanged();

private:
    void add(ColorValue color, ColorStep step, int gesture);
    void setColors(std::vector<ColorValue> colors);
    void readKept();
    void showColors();

    ColorEditor& m_editor;
    KeptSettings& m_settings;
    std::vector<ColorValue> m_colors;
    std::vector<ColorBox*> m_boxes;
    int m_pickGesture = -1; // the picks of one press replace each other: the row keeps the last
};

} // namespace velmora
