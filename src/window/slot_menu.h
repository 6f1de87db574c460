#pragma once
// A stored-color slot's own menu (right click, or the Menu key on a focused slot): copies of its
// color, "Set as background color", "Store current color here", "Rename..." with the dialog that
// asks for the name, "Clear" and the moves to the slot before and after. Each item that changes
// the slot does so through StoredColors, as one step of the history.

#include <QCoreApplication>
#include <QPoint>

class QMenu;

namespace velmora {

class ColorBox;
class StoredColors;

class SlotMenu
{
    Q_DECLARE_TR_FUNCTIONS(velmora::SlotMenu)
public:
    // Opens the menu of the slot shown by box at the global position; it deletes itself once
    // closed. Each item reads the slot when it is chosen, not when the menu opened.
    static void popup(StoredColors& stored, ColorBox* box, int slot, QPoint globalPosition);

private:
    static void addCopies(QMenu* menu, ColorBox* box);
    static void addChanges(QMenu* menu, StoredColors& stored, ColorBox* box, int slot);
    static void askForName(StoredColors& stored, ColorBox* box, int slot);
};

} // namespace velmora
