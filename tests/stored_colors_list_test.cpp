// The stored colors as a list: what each line shows and says to screen readers, a rename in
// place, and moves by keys and by drag, each one step of Edit / Undo.

#include "test_support.h"
#include "widgets/color_mime.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"
#include "window/stored_colors_list.h"

#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

using test::rgb;

class StoredColorsListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        stored().setSlot(0, rgb(26, 43, 60));
        stored().renameSlot(0, "Night sky");
        stored().setSlot(1, rgb(255, 128, 0));
        window.history().clear();
        list.resize(300, 400);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
    }
    StoredColors& stored() { return window.storedColors(); }
    QString line(int row, int role = Qt::DisplayRole)
    {
        return list.model()->index(row, 0).data(role).toString();
    }

    MainWindow window;
    StoredColorsList list{window.storedColors()};
};

TEST_F(StoredColorsListTest, EachLineShowsTheSlotsNumberNameAndHex)
{
    EXPECT_EQ(line(0), "1. Night sky  #1A2B3C");
    EXPECT_EQ(line(1), "2. #FF8000");
    EXPECT_EQ(line(2), "3. empty");
    stored().setSlot(2, rgb(1, 2, 3)); // the list follows every change
    EXPECT_EQ(line(2), "3. #010203");
}

TEST_F(StoredColorsListTest, F2RenamesInPlaceAsOneStep)
{
    list.setCurrentIndex(list.model()->index(1, 0));
    QTest::keyClick(&list, Qt::Key_F2);
    auto* editor = list.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Accent");
    std::printf("editor text [%s] visible %d focus %d\n", qPrintable(editor->text()),
                editor->isVisible(), editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Return); // the view takes what was typed a moment later
    EXPECT_TRUE(test::waitUntil([this] { return line(1) == "2. Accent  #FF8000"; }));
    EXPECT_EQ(window.controls().storedSlots[1]->colorName(), "Accent");
    EXPECT_EQ(window.history().count(), 1);
    // An empty line has no name to change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list.setCurrentIndex(list.model()->index(5, 0));
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr);
}

TEST_F(StoredColorsListTest, AltAndTheArrowsMoveAColorWithItsName)
{
    list.setCurrentIndex(list.model()->index(0, 0));
    QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(line(1), "2. Night sky  #1A2B3C");
    EXPECT_EQ(line(0), "1. #FF8000");
    EXPECT_EQ(list.currentIndex().row(), 1);
    EXPECT_EQ(window.history().count(), 1);
    QTest::keyClick(&list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(line(0), "1. Night sky  #1A2B3C");
    window.history().undo();
    window.history().undo();
    EXPECT_EQ(line(0), "1. Night sky  #1A2B3C");
    EXPECT_EQ(window.history().index(), 0);
}

TEST_F(StoredColorsListTest, ALineDraggedOntoAnotherMovesThereAndAColorFromElsewhereIsStored)
{
    const auto dropAt = [this](const QMimeData* data, int row) {
        const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &dropped);
        return dropped.isAccepted();
    };
    // The drag the list starts for its first line, dropped on the fourth.
    list.setCurrentIndex(list.model()->index(0, 0));
    const QPoint start = list.visualRect(list.model()->index(0, 0)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 3; ++step) // the view starts a drag once the press has moved
        QTest::mouseMove(list.viewport(),
                         start + QPoint(0, step * QApplication::startDragDistance()));
    auto* drag = list.findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(dropAt(drag->mimeData(), 3));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, start);
    EXPECT_EQ(line(3), "4. Night sky  #1A2B3C");
    EXPECT_EQ(line(0), "1. #FF8000");

    const std::unique_ptr<QMimeData> color(colorMimeData("#102030", rgb(16, 32, 48)));
    EXPECT_TRUE(dropAt(color.get(), 6));
    EXPECT_EQ(line(6), "7. #102030");
    EXPECT_EQ(window.history().count(), 2);
}

} // namespace
} // namespace velmora
