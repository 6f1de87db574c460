#pragma once
// Keeps every view of the current color in step with the three channel fields, which are the
// only holder of the color. A field's textChanged runs updateColor; updateColor writes the hex
// field, whose textChanged writes the channel fields back. The loop ends because QLineEdit emits
// nothing when a write leaves its text as it was, so every nested pass happens inside the write
// that caused it, exactly as the user's edit ran.

#include "color/color_value.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QSlider;
class QUndoStack;

namespace velmora {

class PictureArea;
class ColorBox;

// How the current color was changed; each names its step in Edit / Undo and Redo. Details is
// an edit of a figure in the details panel, DetailsSwatch a click on one of its swatches,
// RecentColor a click on a color of the recent colors' row, and Plane a press and drag (or a
// key) on the hue and chroma plane.
enum class ColorStep {
    Typing,
    Slider,
    Pick,
    Paste,
    Drop,
    StoredColor,
    ScreenPick,
    Details,
    DetailsSwatch,
    RecentColor,
    Plane
};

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

    // Every change of the current color becomes a step of the history: the keys typed into one
    // field until the focus moves or a click in it, one drag of a slider (each key or wheel turn on
    // its own), the picks of one press on a widget handed to beginStepsOn, and each writeColor or
    // changeAsOneStep. A state in which a field holds no number is no step. Undo and redo write
    // the earlier color back through the channel fields, as a slot click does.
    ColorEditor(const Widgets& widgets, QUndoStack& history, QObject* parent = nullptr);

    // Derives swatch, hex text, sliders and strips from the channel fields; does nothing while a
    // field holds no number.
    void updateColor();

    // Makes a color current the way a user would: writes red, green and blue into their fields in
    // turn, each write running its own pass. Used by the stored-color slots, by picking and by
    // pasted and dropped colors.
    void writeColor(ColorValue color, ColorStep step);

    // Whatever change makes of the fields is one step of the history.
    void changeAsOneStep(ColorStep step, const std::function<void()>& change);

    // Each mouse press or key on the widget begins a new step, so that the picks of one press,
    // drag and release on the picture area are one step.
    void beginStepsOn(QWidget* widget);

    // Whether the change under way follows the pointer (a button held) or a repeating key: views
    // that need not follow every pass of such a change follow it once per frame.
    bool followsInput() const;

    // The three fields read as the editor reads them, or nothing while one is not a number.
    std::optional<std::array<Channel, 3>> channels() const;

signals:
    // Once at the end of every pass that got past the guard, with the color the views now show.
    void colorShown(ColorValue color);
    // Each time a change enters the undo history, with the color it leaves. The changes of one
    // step (the picks of one press) share a gesture number; the next step has another.
    void stepRecorded(ColorValue color, ColorStep step, int gesture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ColorChange;

    void onHexChanged();
    void onSliderMoved(int channel);
    void showClampedValues();
    void paintStrips(const std::array<Channel, 3>& rgb);
    void writeFields(ColorValue color);
    void record(ColorStep step);
    void replay(ColorValue color); // undo and redo: the color back, and no step of its own

    Widgets m_w;
    QUndoStack& m_history;
    ColorValue m_recorded = kWhite; // the color the history's present step left
    int m_gesture = 0;              // steps of one kind merge until this moves on
    bool m_grouping = false;        // inside changeAsOneStep, which records once at its end
    bool m_replaying = false;
    bool m_sliderMoving = false;
    bool m_keyRepeating = false; // on the fields, sliders and picture areas watched
};

} // namespace velmora
