#pragma once
// A rectangle filled with one color. The clickable kind (the stored-color slots, the two boxes of
// the two-color ramp) is a button with a sunken border: it takes focus, shows the style's focus
// frame and acts on a click, Space or Enter. The shape kind (the swatch and the background band
// around it) has a one-pixel border in the text color and takes neither focus nor clicks.
//
// A box with a label tells what it is and shows to screen readers and in its tooltip:
// "Stored color 5, #123456, Sky blue" (label, color and, for a color from a palette, its name).

#include "color/color_value.h"

#include <QAbstractButton>
#include <QString>

class QPainter;

#include <optional>

namespace velmora {

// Where a color dropped on a box came from: one of this program's boxes (its object name), or
// nothing for a drag from elsewhere; and whether the user asked to move it (Shift held).
struct BoxDrop
{
    QString fromBox;
    bool move = false;
};

class ColorBox : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind { Clickable, Shape };
    static constexpr int kSunkenBorder = 2;

    ColorBox(ColorValue color, Kind kind, QWidget* parent = nullptr);

    ColorValue color() const { return m_color; }
    // A new color comes with its own name, or none: the old name never stays with it.
    void setColor(ColorValue color, const QString& name = {});
    QString colorName() const { return m_name; }

    void setLabel(const QString& label);
    // A longer text for the tooltip and the accessible description; without one the tooltip
    // repeats the accessible name.
    void setDescription(const QString& description);

    // The marks of a stored-color slot. An empty slot (no stored color, white inside) shows a
    // dashed inner border in the window's mid tone, so that it differs from a stored white, and
    // its name says "empty"; the slot the next store writes shows a mark in its top-left corner.
    void setEmptyMark(bool on);
    void setNextMark(bool on);

    // Dragging from the box carries its color; a color dropped onto it is offered through
    // colorDropped, and whoever owns the box decides what it changes.
    void setColorDragAndDrop(bool on);
    // A box that takes moves: a drag from another of our boxes dropped with Shift held asks to
    // move, not copy (the stored-color slots).
    void setTakesMoves(bool on) { m_takesMoves = on; }

signals:
    void colorChanged(ColorValue color);
    void colorDropped(ColorValue color, const velmora::BoxDrop& from);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QString asTyped(const QString& text);
    void updateTexts();
    void paintMarks(QPainter& painter, const QRect& inner);
    void startDrag();

    ColorValue m_color;
    Kind m_kind;
    QString m_name;
    QString m_label;
    QString m_description;
    bool m_dragAndDrop = false;
    bool m_takesMoves = false;
    bool m_emptyMark = false;
    bool m_nextMark = false;
    std::optional<QPoint> m_pressedAt; // where a press that may become a drag began
    bool m_dragged = false;            // the press became a drag, so its release is no click
};

} // namespace velmora
