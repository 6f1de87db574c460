/*
 * Builds the context menu of one stored-color slot and runs the rename dialog. popup() fills a new
 * menu in two parts: the copies, which only read the box, and the changes, which call back into
 * the grid with the slot's index. Which items are enabled is settled while the menu is built.
 */
#include "slot_menu.h"

#include "appearance.h"
#include "clipboard_commands.h"
#include "color/color_text.h"
#include "layout.h"
#include "stored_colors.h"
#include "widgets/color_box.h"

#include <QInputDialog>
#include <QMenu>

#include <string>

namespace velmora {

void SlotMenu::popup(StoredColors& stored, ColorBox* box, int slot, QPoint globalPosition)
{
    // QMenu::popup() returns at once, so the menu has to live on the heap. WA_DeleteOnClose frees
    // it after closing, and the box as parent frees it if the box goes first.
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("slot_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addCopies(menu, box);
    menu->addSeparator();
    addChanges(menu, stored, box, slot);
    menu->popup(globalPosition);
}

void SlotMenu::addCopies(QMenu* menu, ColorBox* box)
{
    // Takes one text function and returns a handler that holds copies of both pointers, so it
    // still works after addCopies() has returned.
    auto copy = [box](std::string (*text)(ColorValue)) {
        return [box, text] {
            copyToClipboard(QString::fromStdString(text(box->color())), box->color());
        };
    };
    menu->addAction(tr("&Copy as #RRGGBB"), copy(hexColorText));
    menu->addAction(tr("Copy as &rgb()"), copy(cssRgbText));
    menu->addAction(tr("Copy as h&sl()"), copy(cssHslText));
}

void SlotMenu::addChanges(QMenu* menu, StoredColors& stored, ColorBox* box, int slot)
{
    // As the context object of each connection, the grid also ends them: no item calls into it
    // after it is destroyed.
    StoredColors* grid = &stored;
    menu->addAction(tr("Set as &background color"), grid,
                    [grid, slot] { grid->setBackgroundFromSlot(slot); });
    menu->addAction(tr("S&tore current color here"), grid,
                    [grid, slot] { grid->storeCurrentColorIn(slot); });
    menu->addSeparator();
    // An empty slot has no name to change, nothing to clear and nothing to move.
    const bool holdsColor = stored.holdsStoredColor(slot);
    menu->addAction(tr("Re&name..."), grid, [grid, box, slot] { askForName(*grid, box, slot); })
        ->setEnabled(holdsColor);
    menu->addAction(tr("C&lear"), grid, [grid, slot] { grid->clearSlot(slot); })
        ->setEnabled(holdsColor);
    menu->addSeparator();
    menu->addAction(tr("Move to the &previous slot"), grid,
                    [grid, slot] { grid->moveSlot(slot, slot - 1); })
        ->setEnabled(holdsColor && slot > 0);
    menu->addAction(tr("Move to the ne&xt slot"), grid,
                    [grid, slot] { grid->moveSlot(slot, slot + 1); })
        ->setEnabled(holdsColor && slot + 1 < kStoredColorSlots);
}

void SlotMenu::askForName(StoredColors& stored, ColorBox* box, int slot)
{
    QInputDialog dialog(box->window());
    dialog.setWindowTitle(tr("Rename Stored Color"));
    // Slots count from 0 in the code and from 1 for the user, so slot 0 reads as color 1.
    dialog.setLabelText(tr("Name of stored color %1:").arg(slot + 1));
    dialog.setTextValue(box->colorName());
    fitTitle(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        stored.renameSlot(slot, dialog.textValue());
}

} // namespace velmora
