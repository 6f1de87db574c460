// Stored colors that move: a Shift+drag from one slot to another moves the color with its name,
// the slots between taking a step back, as items in a list; a plain drag copies the color and
// its name; the slot menu moves one slot each way; every move is one step of Edit / Undo.

#include "test_support.h"
#include "widgets/color_mime.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

using test::rgb;

class SlotMovesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        // Slots 0 to 3 hold A, B, C and D, named after their letter.
        const ColorValue colors[] = {rgb(10, 0, 0), rgb(20, 0, 0), rgb(30, 0, 0), rgb(40, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            stored().setSlot(i, colors[i]);
            stored().renameSlot(i, QString(QChar('A' + i)));
        }
        window.history().clear();
    }
    StoredColors& stored() { return window.storedColors(); }

    // What the grid shows: each slot's name, or "-" where it holds no stored color.
    QString names(int count)
    {
        QString shown;
        for (int i = 0; i < count; ++i)
            shown += stored().holdsStoredColor(i) ? c.storedSlots[i]->colorName() : "-";
        return shown;
    }

    // The data a drag from the box carries, dropped on another with the modifiers held.
    void drag(ColorBox* from, ColorBox* to, Qt::KeyboardModifiers held)
    {
        const QPoint start = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 2, 0));
        auto* started = from->findChild<QDrag*>();
        ASSERT_NE(started, nullptr);
        dropData(to, started->mimeData(), held);
        QTest::mouseRelease(from, Qt::LeftButton, {}, start);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void dropData(ColorBox* to, const QMimeData* data, Qt::KeyboardModifiers held)
    {
        const QPoint at = to->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, held);
        QApplication::sendEvent(to, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, held);
        QApplication::sendEvent(to, &dropped);
        ASSERT_TRUE(dropped.isAccepted());
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(SlotMovesTest, AShiftDragMovesTheColorWithItsNameAndIsOneStep)
{
    drag(c.storedSlots[0], c.storedSlots[2], Qt::ShiftModifier);
    EXPECT_EQ(names(5), "BCAD-");
    EXPECT_EQ(c.storedSlots[2]->color(), rgb(10, 0, 0));
    EXPECT_EQ(window.history().count(), 1);
    EXPECT_EQ(c.undoAction->text().remove('&'), "Undo Move Stored Color");

    drag(c.storedSlots[3], c.storedSlots[0], Qt::ShiftModifier); // toward the start
    EXPECT_EQ(names(5), "DBCA-");
    window.history().undo();
    window.history().undo();
    EXPECT_EQ(names(5), "ABCD-");
}

TEST_F(SlotMovesTest, APlainDragCopiesTheColorWithItsName)
{
    drag(c.storedSlots[1], c.storedSlots[6], Qt::NoModifier);
    EXPECT_EQ(names(7), "ABCD--B");
    EXPECT_EQ(c.storedSlots[6]->color(), rgb(20, 0, 0));
}

// A color from elsewhere, another running copy of Velmora among them, has no slot to move from:
// Shift or not, it is copied, without a name.
TEST_F(SlotMovesTest, AColorFromElsewhereIsCopiedEvenWithShift)
{
    const std::unique_ptr<QMimeData> data(colorMimeData("#0A0000", rgb(10, 0, 0)));
    const qint64 otherProcess = QCoreApplication::applicationPid() + 1;
    data->setData("application/x-velmora-box", QByteArray::number(otherProcess) + "\nstorage_0");
    dropData(c.storedSlots[5], data.get(), Qt::ShiftModifier);
    EXPECT_EQ(names(6), "ABCD-");
    EXPECT_TRUE(stored().holdsStoredColor(5));
    EXPECT_EQ(c.storedSlots[5]->colorName(), "");
}

TEST_F(SlotMovesTest, TheSlotMenuMovesAColorOneSlotEachWay)
{
    const auto choose = [this](int slot, const QString& caption) {
        stored().showSlotMenu(slot, c.storedSlots[slot]->mapToGlobal(QPoint(2, 2)));
        auto* menu = c.storedSlots[slot]->findChild<QMenu*>("slot_menu");
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (QString(item->text()).remove('&') == caption)
                item->trigger();
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(1, "Move to the next slot");
    EXPECT_EQ(names(4), "ACBD");
    choose(2, "Move to the previous slot");
    choose(1, "Move to the previous slot");
    EXPECT_EQ(names(4), "BACD");
    EXPECT_EQ(window.history().count(), 3);
}

} // namespace
} // namespace velmora
