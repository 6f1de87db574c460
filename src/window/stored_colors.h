#pragma once
// The 32 stored-color slots, the shared slot cursor and the background color behind the swatch.
// The slots' back colors are the stored colors; nothing else holds them.

#include "color/color_value.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace velmora {

class ColorBox;
class ColorEditor;
class RectangleShape;

class StoredColors : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSlots = 32;

    struct Widgets
    {
        std::array<ColorBox*, kSlots> storage;
        RectangleShape* selcolor;
        RectangleShape* back_color;
    };

    StoredColors(const Widgets& widgets, ColorEditor& editor, QObject* parent = nullptr);

    void Command1_Click();        // "Store current color"
    void get_average_Click();     // "Get average"
    void setback_Click();         // "Set current as background color"
    void storage_Click(int slot); // a click on a slot

    int storeIndex() const { return m_storeIndex; }

    // The File menu's palette commands. They return the sentence to show on failure, or an
    // empty text on success; nothing changes when they fail.
    QString saveToFile(const QString& path) const;
    // Colors fill the slots from 0 on, at most 32 of them; the rest turn white and the next store
    // writes the first slot after the loaded colors.
    QString loadFromFile(const QString& path);

private:
    std::optional<ColorValue> fieldsColor() const;
    void storeInNextSlot(ColorValue color);

    Widgets m_w;
    ColorEditor& m_editor;
    int m_storeIndex = 0; // the slot the next store writes, 0..31
};

} // namespace velmora
