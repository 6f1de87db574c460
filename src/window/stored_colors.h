#pragma once
// The 32 stored-color slots, the shared slot cursor and the background color behind the swatch,
// and every change of them as one step of the history. The slots' back colors are the stored
// colors, with the names palettes give them; nothing else holds them. A slot that no store has
// written yet is empty and shows white. The slot's own menu is SlotMenu's, the palette files'
// formats and sentences are PaletteFiles', the swatch's tooltip is SwatchTooltip's.

#include "color/color_value.h"
#include "layout.h"
#include "palette_files.h"
#include "widgets/color_box.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

class QAction;
class QPushButton;
class QUndoStack;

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

    // Everything the grid keeps besides what the slots show, as saved between runs.
    struct State
    {
        std::array<ColorValue, kStoredColorSlots> colors;
        std::array<QString, kStoredColorSlots> names;
        std::bitset<kStoredColorSlots> stored; // slots that hold a stored color
        int storeIndex;
        ColorValue background;

        bool operator==(const State&) const = default;
    };
    static State startState(); // white empty slots, cursor 0, background 0x00FF8080

    // Every change of the slots, the cursor or the background color is one step of the history.
    StoredColors(const Widgets& widgets, ColorEditor& editor, QUndoStack& history,
                 QObject* parent = nullptr);

    void storeCurrentColor();
    // Stores the colors, with their names where given, from the store cursor on, as one step
    // of the history; of more than the grid holds, the first 32. Gives how many it stored.
    int storeColors(const std::vector<ColorValue>& colors, const std::vector<QString>& names,
                    const QString& step);
    // Edit / "Paste colors into stored colors": every color the text holds (a style sheet, a
    // JSON file, a list), in order, named after the custom property it is the value of, stored
    // as storeColors does. Gives the sentence that says how many it stored and left out.
    QString storeColorsFromText(const QString& text);
    void storeAverage(); // of the swatch and the background color
    void setBackgroundFromCurrent();
    void useSlot(int slot); // makes the slot's color current
    // A color dropped on the slot; the cursor stays. From another slot it comes with its name,
    // and with Shift held it moves there (see moveSlot).
    void setSlot(int slot, ColorValue color, const QString& name = {});
    void dropOnSlot(int slot, ColorValue color, const BoxDrop& from);
    // The slot's color, name and whether it holds one go to another slot, the slots between
    // them each taking one step toward where it came from, as items move in a list. The store
    // cursor stays.
    void moveSlot(int from, int to);

    // The slot's own menu (right click, or the Menu key on a focused slot), see SlotMenu.
    void showSlotMenu(int slot, QPoint globalPosition);
    void storeCurrentColorIn(int slot); // the cursor stays
    void setBackgroundFromSlot(int slot);
    void renameSlot(int slot, const QString& name); // the name a tooltip and a save carry
    void clearSlot(int slot);                       // white and empty: a save leaves it out

    int storeIndex() const { return m_storeIndex; }
    bool holdsStoredColor(int slot) const { return m_stored.test(std::size_t(slot)); }

    State state() const;
    void setState(const State& state); // emits nothing: this is how a saved state comes back

    // The File menu's palette commands, through PaletteFiles: in the format the file's extension
    // names, else the one chosen in the dialog, else a GIMP palette. Saving writes the slots that
    // hold a stored color, with their names, titled after the file; a name without an extension
    // gets ".gpl". Both return the sentence to tell the user, or an empty text: why nothing
    // changed, that a format kept no names, or, for a palette larger than the grid, that only its
    // first 32 colors were loaded.
    QString saveToFile(const QString& path, std::optional<PaletteFormat> format = {}) const;
    // Colors fill the slots from 0 on, at most 32 of them; the rest turn white and empty, and
    // the next store writes the first slot after the loaded colors.
    QString loadFromFile(const QString& path, std::optional<PaletteFormat> format = {});

signals:
    // After every change of a slot, the cursor or the background color.
    void changed();

private:
    std::optional<ColorValue> fieldsColor() const;
    void storeInNextSlot(ColorValue color, const QString& step);
    // Makes the state current as one step of the history named step; the same state is no step.
    void change(const QString& step, const State& after);
    void applyState(const State& state); // with changed(), as undo and redo need
    void showMarks();                    // which slots are empty, and where the next store goes

    Widgets m_w;
    ColorEditor& m_editor;
    QUndoStack& m_history;
    int m_storeIndex = 0; // the slot the next store writes, 0..31
    std::bitset<kStoredColorSlots> m_stored;
};

} // namespace velmora
