// A slot's own menu offers what the slot can take: every item for a stored color but a move past
// either end of the grid, and for an empty slot nothing to rename, clear or move.

#include "qstring_printer.h"
#include "test_support.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace velmora {
namespace {

using test::rgb;

struct SlotMenuCase
{
    const char* name;
    int slot;
    bool stored;
    std::vector<QString> disabled; // the items shown greyed, in menu order
};

void PrintTo(const SlotMenuCase& menuCase, std::ostream* out)
{
    *out << menuCase.name;
}

const SlotMenuCase kCases[] = {
    {"FirstSlot", 0, true, {"Move to the previous slot"}},
    {"MiddleSlot", 12, true, {}},
    {"LastSlot", kStoredColorSlots - 1, true, {"Move to the next slot"}},
    {"EmptySlot",
     12,
     false,
     {"Rename...", "Clear", "Move to the previous slot", "Move to the next slot"}},
};

class SlotMenuTest : public testing::TestWithParam<SlotMenuCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // Opens the slot's menu as the Menu key on the focused slot does.
    QMenu* openMenu(int slot)
    {
        ColorBox* box = window.controls().storedSlots[slot];
        box->setFocus();
        const QPoint center = box->rect().center();
        QContextMenuEvent ask(QContextMenuEvent::Keyboard, center, box->mapToGlobal(center));
        QApplication::sendEvent(box, &ask);
        return box->findChild<QMenu*>("slot_menu");
    }

    MainWindow window;
};

TEST_P(SlotMenuTest, OffersOnlyWhatTheSlotCanTake)
{
    const SlotMenuCase& menuCase = GetParam();
    if (menuCase.stored)
        window.storedColors().setSlot(menuCase.slot, rgb(10, 20, 30));
    QMenu* menu = openMenu(menuCase.slot);
    ASSERT_NE(menu, nullptr);
    std::vector<QString> disabled;
    for (const QAction* item : menu->actions())
        if (!item->isSeparator() && !item->isEnabled())
            disabled.push_back(QString(item->text()).remove('&'));
    EXPECT_EQ(disabled, menuCase.disabled);
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotMenuTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SlotMenuCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora
