#pragma once
// The 32 stored-color slots, the shared slot cursor and the background color behind the swatch.
// The slots' back colors are the stored colors; nothing else holds them.

#include "color/color_value.h"
#include "layout.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QPushButton;

namespace velmora {

class ColorBox;
class ColorEditor;

class StoredColors : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        std::array<ColorBox*, kStoredColorSlots> storedSlots;
        ColorBox* swatch;
        ColorBox* backgroundBand;
        QPushButton* storeButton;     // "Store current color"
        QAction* averageAction;       // "Get average"
        QAction* setBackgroundAction; // "Set current as background color"
    };

    StoredColors(const Widgets& widgets, ColorEditor& editor, QObject* parent = nullptr);

    void storeCurrentColor();
    void storeAverage(); // of the swatch and the background color
    void setBackgroundFromCurrent();
    void useSlot(int slot); // makes the slot's color current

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
