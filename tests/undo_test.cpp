// Edit / Undo and Redo over every change a user makes to the stored colors, the background color
// and the current color, each driven through the real widgets: after an undo the window is as it
// was before the change, after a redo as it was after it.
#include "color/color_text.h"
#include "color/palette_file.h"
#include "selector/image_selector.h"
#include "test_support.h"
#include "widgets/color_mime.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace velmora {
namespace {

using test::rgb;

// In hex the channels are 1A, 2B and 3C, which is why the tests below expect the text 1A2B3C. All
// three differ, so two channels swapped by mistake would show.
const ColorValue kNavy = rgb(26, 43, 60);

// Everything an undo may have to give back: the grid with its names and cursor, the background
// color and the texts of the color fields.
struct Seen
{
    StoredColors::State stored;
    // Kept as texts rather than numbers, so that an empty field differs from one that shows 0.
    QString red, green, blue, hex;

    // EXPECT_EQ and ASSERT_NE on whole Seen values rest on this; C++20 derives != from it.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison of two Seen values fails.
// std::hex stays set on the stream, so the background and the slot colors both print in hex, and
// std::dec at the end puts the caller's stream back.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "fields " << seen.red.toStdString() << "," << seen.green.toStdString() << ","
         << seen.blue.toStdString() << " hex " << seen.hex.toStdString() << ", cursor "
         << seen.stored.storeIndex << ", background " << std::hex << seen.stored.background
         << ", stored " << seen.stored.stored.to_string() << ", slots";
    for (ColorValue color : seen.stored.colors)
        *out << " " << color;
    *out << std::dec;
}

// The members are public because the lambdas in kUndoCases are no members of the fixture and reach
// them through an UndoTest reference. GoogleTest builds a new fixture, and so a new window, for
// each test.
class UndoTest : public testing::Test
{
public:
    // Menu clicks need the window on the screen. A fatal failure here makes GoogleTest skip the
    // test's body.
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    // The result holds values, not references into the window, so one taken before a change can
    // still be compared after it.
    Seen seen()
    {
        return {window.storedColors().state(), c.redField->text(), c.greenField->text(),
                c.blueField->text(), c.hexField->text()};
    }
    QUndoStack& history() { return window.history(); }

    // Each field is a typing burst of its own, so this can leave up to three steps in the history:
    // typing 10, 20, 30 into a new window makes three. That suits the preparation of a case, not
    // the single change it measures.
    void typeColor(int red, int green, int blue)
    {
        test::typeOver(c.redField, QString::number(red));
        test::typeOver(c.greenField, QString::number(green));
        test::typeOver(c.blueField, QString::number(blue));
    }
    // ASSERT_TRUE returns from this helper, not from the test that called it: the caller runs on
    // after a failed choice.
    void choose(QAction* item) { ASSERT_TRUE(test::chooseMenuItem(window, item)); }
    void chooseWithFile(QAction* item, const QString& path)
    {
        // The answer has to be waiting before the item is chosen, because a modal dialog would
        // hold up choose() until it is closed. The path is captured by value, as the timer that
        // runs the answer may outlive this call.
        test::whenBoxOpens<QFileDialog>(
            [path](QFileDialog* dialog) { test::chooseFile(dialog, path); });
        choose(item);
    }

    // A drop at the widget's center, entered first as every drop is.
    static void drop(QWidget* target, ColorValue color)
    {
        // The events only point to this data, so it has to live until both have been handled. The
        // text names another color than the one carried, so a target that took the text would fail
        // the checks against the color.
        const std::unique_ptr<QMimeData> data(colorMimeData(QStringLiteral("#123456"), color));
        const QPointF at = QRectF(target->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the enter gets no drop: the helper returns here.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        ASSERT_TRUE(dropped.isAccepted());
    }

    // The handle of the slider as the style places it.
    static QPoint handleCenter(QSlider* slider)
    {
        // QSlider's own initStyleOption() is protected, so the option is filled by hand. The style
        // works out the handle's place from the range, the position and the widget's rectangle; a
        // field left at its default could put the point beside the handle.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        option.subControls = QStyle::SC_All;
        return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    }

    // Asks for the slot's menu as the window does on a right click (or, from the keyboard, on
    // the Menu key) and chooses the item whose caption, without its access-key mark, is given.
    void chooseInSlotMenu(int slot, const QString& caption,
                          QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        ColorBox* box = c.storedSlots[slot];
        const QPoint center = box->rect().center();
        QContextMenuEvent ask(reason, center, box->mapToGlobal(center));
        // The event goes straight to the box and is handled before sendEvent() returns, with no
        // real mouse or key press behind it.
        QApplication::sendEvent(box, &ask);
        QMenu* menu = nullptr;
        // The menu is looked up anew on each pass, since it may not exist on the first one, and it
        // has to be visible before its items have a place to click.
        ASSERT_TRUE(test::waitUntil([&] {
            menu = box->findChild<QMenu*>("slot_menu");
            return menu && menu->isVisible();
        })) << "no menu opened";
        for (QAction* item : menu->actions()) {
            // The mark is removed from a copy, so the item keeps its caption and its access key.
            if (QString(item->text()).remove('&') == caption) {
                ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
                // If the item opens a modal dialog, this click may not return until that is
                // closed, so the answer to the dialog must be set up before this helper is called.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                // The closed menu goes, so that the next one asked for is the one found.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Leaving at once matters: the menu and its items may have been deleted by the
                // line above, so the loop must not take another step.
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption.toStdString();
        // A popup left open would take the mouse clicks of whatever the test does next.
        menu->close();
    }

    // An EXPECT, because GoogleTest's ASSERT macros work only in functions that return void. If
    // the file does not open, the failure is recorded and empty text is parsed.
    static PaletteReadResult savedPalette(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return readGimpPalette(file.readAll().toStdString());
    }

    // A point of the picture area's surface, inside its border.
    static QPoint at(int x, int y) { return {x + PictureArea::kBorder, y + PictureArea::kBorder}; }

    MainWindow window;
    // Bound to the window's own controls, so it has to be declared after the window: members are
    // initialized in the order of their declaration.
    const Controls& c = window.controls();
    QTemporaryDir dir;
};

// One row of the table below. The lambdas take the fixture as an argument because the table exists
// before any window does.
struct UndoCase
{
    // Becomes part of the GoogleTest test name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::function<void(UndoTest&)> prepare; // what stands in the window before the change
    std::function<void(UndoTest&)> change;  // one change, as a user makes it
    // Compared with the whole caption, access-key mark included.
    const char* undoItem;                   // the Edit menu's caption once it is made
};

// A new row has to make exactly one step in its change and to alter something that Seen holds;
// whatever else it needs belongs in its preparation, whose steps are not counted.
const UndoCase kUndoCases[] = {
    {"StoreCurrentColor", [](UndoTest& t) { t.typeColor(10, 20, 30); },
     [](UndoTest& t) { QTest::mouseClick(t.c.storeButton, Qt::LeftButton); },
     "&Undo Store Current Color"},
    {"GetAverage", [](UndoTest& t) { QTest::mouseClick(t.c.storeButton, Qt::LeftButton); },
     [](UndoTest& t) { t.choose(t.c.averageAction); }, "&Undo Get Average"},
    {"DropOnASlot", [](UndoTest&) {},
     [](UndoTest& t) { UndoTest::drop(t.c.storedSlots[5], kNavy); }, "&Undo Drop on Stored Color"},
    {"LoadAPalette",
     [](UndoTest& t) {
         // Stores (0, 0, 0), (1, 2, 3) and (2, 4, 6). The palette loaded next has two colors, so
         // the undo has to bring back a grid with more colors than the load gave.
         for (int i = 0; i < 3; ++i) {
             t.typeColor(i, 2 * i, 3 * i);
             QTest::mouseClick(t.c.storeButton, Qt::LeftButton);
         }
     },
     [](UndoTest& t) {
         // One entry has a name and the other has none, so the redo has to give back names as well
         // as colors.
         const QString path = test::writeFile(
             t.dir, "two.gpl", "GIMP Palette\nName: two\n#\n 26  43  60 Navy\n255   0   0\n");
         t.chooseWithFile(t.c.loadStoredAction, path);
     },
     "&Undo Load Stored Colors"},
    {"SetTheBackgroundColor", [](UndoTest& t) { t.typeColor(1, 2, 3); },
     [](UndoTest& t) { t.choose(t.c.setBackgroundAction); }, "&Undo Set Background Color"},
    {"TypeIntoAChannelField", [](UndoTest&) {},
     [](UndoTest& t) { test::typeOver(t.c.redField, "12"); }, "&Undo Typing"},
    {"TypeIntoTheHexField", [](UndoTest&) {},
     [](UndoTest& t) { test::typeOver(t.c.hexField, "1A2B3C"); }, "&Undo Typing"},
    {"DragASlider", [](UndoTest&) {},
     [](UndoTest& t) {
         // The channels start at 255, so the drag goes left, to lower values. Three moves and a
         // release within one press count as one step. The check at the end shows that the handle
         // was really caught and dragged well away from where it stood.
         QSlider* slider = t.c.greenSlider;
         const QPoint handle = UndoTest::handleCenter(slider);
         QTest::mousePress(slider, Qt::LeftButton, {}, handle);
         for (int dx : {-40, -80, -120})
             QTest::mouseMove(slider, handle + QPoint(dx, 0));
         QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(-120, 0));
         EXPECT_LT(slider->value(), 200);
     },
     "&Undo Slider"},
    {"PressDragAndReleaseOnThePicture", [](UndoTest&) {},
     [](UndoTest& t) {
         PictureArea* area = t.c.pictureArea;
         // The press, the moves and the release touch different points, yet together they have to
         // make one step, not one for each color picked on the way.
         QTest::mousePress(area, Qt::LeftButton, {}, UndoTest::at(20, 30));
         for (int x : {60, 120, 180}) {
             QTest::mouseMove(area, UndoTest::at(x, 100));
             // The move's frame ends, so that each move picks.
             ASSERT_TRUE(
                 test::waitUntil([&t] { return !t.window.imageSelector().pickFrameRunning(); }));
         }
         QTest::mouseRelease(area, Qt::LeftButton, {}, UndoTest::at(200, 120));
     },
     "&Undo Pick"},
    {"PasteIntoTheHexField", [](UndoTest&) {},
     [](UndoTest& t) {
         // A whole CSS color rather than hex digits. The step is named Paste, where digits typed
         // into the same field make a step named Typing.
         QGuiApplication::clipboard()->setText(QStringLiteral("rgb(26, 43, 60)"));
         t.c.hexField->setFocus();
         QTest::keySequence(t.c.hexField, QKeySequence::Paste);
     },
     "&Undo Paste"},
    {"DropOnTheSwatch", [](UndoTest&) {}, [](UndoTest& t) { UndoTest::drop(t.c.swatch, kNavy); },
     "&Undo Drop"},
    {"ClearASlotFromItsMenu",
     [](UndoTest& t) {
         // The slot has to be filled first, since Clear is disabled in the menu of an empty slot.
         UndoTest::drop(t.c.storedSlots[4], kNavy);
         QTest::mouseClick(t.c.storeButton, Qt::LeftButton);
     },
     [](UndoTest& t) { t.chooseInSlotMenu(4, "Clear"); }, "&Undo Clear Stored Color"},
    {"RenameASlotFromItsMenu", [](UndoTest& t) { UndoTest::drop(t.c.storedSlots[4], kNavy); },
     [](UndoTest& t) {
         // Set up before the menu is opened, because the dialog appears while the item is being
         // clicked.
         test::whenBoxOpens<QInputDialog>([](QInputDialog* dialog) {
             dialog->setTextValue(QStringLiteral("Night sky"));
             dialog->accept();
         });
         t.chooseInSlotMenu(4, "Rename...");
     },
     "&Undo Rename Stored Color"},
    {"StoreTheCurrentColorInAChosenSlot", [](UndoTest& t) { t.typeColor(7, 8, 9); },
     [](UndoTest& t) { t.chooseInSlotMenu(9, "Store current color here"); },
     "&Undo Store Color Here"},
    {"SetASlotAsTheBackgroundColor", [](UndoTest& t) { UndoTest::drop(t.c.storedSlots[1], kNavy); },
     [](UndoTest& t) { t.chooseInSlotMenu(1, "Set as background color"); },
     "&Undo Set Background Color"},
    {"ClickASlot",
     [](UndoTest& t) {
         // The color typed after the drop is neither the white the window starts with nor the
         // slot's own, so the undo has to return to the color just before the click and not to the
         // start.
         UndoTest::drop(t.c.storedSlots[2], kNavy);
         t.typeColor(1, 2, 3);
     },
     [](UndoTest& t) { QTest::mouseClick(t.c.storedSlots[2], Qt::LeftButton); },
     "&Undo Stored Color Click"},
};

void PrintTo(const UndoCase& change, std::ostream* out)
{
    *out << change.name;
}

// UndoTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EveryChange : public UndoTest, public testing::WithParamInterface<UndoCase>
{
};

TEST_P(EveryChange, IsOneStepThatUndoAndRedoTakeBackAndGiveAgain)
{
    const UndoCase& change = GetParam();
    change.prepare(*this);
    const Seen before = seen();
    // Read after the preparation, whose steps stay below the one tested. For StoreCurrentColor the
    // three typed fields make this 3; the change takes it to 4, the undo back to 3 and the redo to
    // 4 again.
    const int index = history().index();

    change.change(*this);
    const Seen after = seen();
    // Without this a change that did nothing would pass the comparisons after undo and redo, as
    // both states would be equal.
    ASSERT_NE(after, before) << "the change changed nothing";
    EXPECT_EQ(history().index(), index + 1) << "not one step";
    EXPECT_EQ(c.undoAction->text().toStdString(), change.undoItem);

    choose(c.undoAction);
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(history().index(), index);

    choose(c.redoAction);
    EXPECT_EQ(seen(), after);
    EXPECT_EQ(history().index(), index + 1);
}

INSTANTIATE_TEST_SUITE_P(Undo, EveryChange, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UndoTest, TheSlotMenuCopiesTheSlotsColorInThreeForms)
{
    drop(c.storedSlots[6], kNavy);
    // The texts of the Options menu's CSS copies.
    const std::pair<const char*, std::string> copies[] = {
        {"Copy as #RRGGBB", "#1A2B3C"},
        {"Copy as rgb()", cssRgbText(kNavy)},
        {"Copy as hsl()", cssHslText(kNavy)},
    };
    for (const auto& [item, text] : copies) {
        SCOPED_TRACE(item);
        // All three copies carry the same QColor, so without this reset a copy that did nothing
        // could pass the color check on what the copy before it left behind.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        chooseInSlotMenu(6, item, QContextMenuEvent::Keyboard);
        // Asked for anew after each copy: the clipboard owns the data, and the pointer may be
        // invalid once its content changes.
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        EXPECT_EQ(copied->text().toStdString(), text);
        EXPECT_EQ(qvariant_cast<QColor>(copied->colorData()), QColor(26, 43, 60));
    }
    // Neither the drop on a slot nor the copies may touch the current color, which is still the
    // white of the start.
    EXPECT_EQ(seen().red, "255") << "a copy changes no color";
}

TEST_F(UndoTest, AClearedSlotIsLeftOutOfASaveAndAnEmptySlotHasNothingToRenameOrClear)
{
    drop(c.storedSlots[0], kNavy);
    drop(c.storedSlots[1], rgb(1, 2, 3));
    chooseInSlotMenu(0, "Clear");
    EXPECT_EQ(c.storedSlots[0]->color(), kWhite);
    // The color alone cannot tell an empty slot from one that holds a stored white, so this is
    // asked separately.
    EXPECT_FALSE(window.storedColors().holdsStoredColor(0));
    const QString path = dir.filePath("saved.gpl");
    // saveToFile() answers with a text, and an empty one counts as success here.
    ASSERT_EQ(window.storedColors().saveToFile(path), QString());
    EXPECT_EQ(savedPalette(path).colors, std::vector<ColorValue>{rgb(1, 2, 3)});

    c.storedSlots[0]->setFocus();
    const QPoint center = c.storedSlots[0]->rect().center();
    // Sent by hand rather than through chooseInSlotMenu(), which would click an item and close the
    // menu, while this test has to read the items of the open menu.
    QContextMenuEvent ask(QContextMenuEvent::Keyboard, center,
                          c.storedSlots[0]->mapToGlobal(center));
    QApplication::sendEvent(c.storedSlots[0], &ask);
    auto* menu = c.storedSlots[0]->findChild<QMenu*>("slot_menu");
    ASSERT_NE(menu, nullptr);
    QStringList disabled;
    for (const QAction* item : menu->actions())
        if (!item->isEnabled())
            disabled << QString(item->text()).remove('&');
    // The whole list is compared in menu order, so one more disabled item fails the test as well:
    // the copies and storing the current color stay possible on an empty slot.
    EXPECT_EQ(disabled, (QStringList{"Rename...", "Clear", "Move to the previous slot",
                                     "Move to the next slot"}));
    menu->close();
}

TEST_F(UndoTest, ARenamedSlotCarriesItsNameInTooltipScreenReaderNameAndSave)
{
    drop(c.storedSlots[3], kNavy);
    test::whenBoxOpens<QInputDialog>([](QInputDialog* dialog) {
        // The spaces around the name are there to be trimmed: the slot is expected to hold "Night
        // sky".
        dialog->setTextValue(QStringLiteral("  Night sky "));
        dialog->accept();
    });
    chooseInSlotMenu(3, "Rename...");
    EXPECT_EQ(c.storedSlots[3]->colorName(), "Night sky");
    EXPECT_TRUE(c.storedSlots[3]->toolTip().contains("Night sky"));
    EXPECT_TRUE(c.storedSlots[3]->accessibleName().contains("Night sky"));
    const QString path = dir.filePath("named.gpl");
    ASSERT_EQ(window.storedColors().saveToFile(path), QString());
    const PaletteReadResult saved = savedPalette(path);
    // Slots 0 to 2 are empty and left out of the file, so slot 3 is its first and only entry;
    // colors and names run in parallel.
    EXPECT_EQ(saved.colors, std::vector<ColorValue>{kNavy});
    EXPECT_EQ(saved.names, std::vector<std::string>{"Night sky"});
}

TEST_F(UndoTest, KeysTypedIntoAnotherFieldAreAStepOfTheirOwn)
{
    test::typeOver(c.redField, "10");
    test::typeOver(c.greenField, "20");
    // Two steps for four keys: the keys typed into one field join, and the move to the next field
    // starts a new step. The first undo then gives back green alone and leaves red at 10.
    EXPECT_EQ(history().count(), 2);
    history().undo();
    EXPECT_EQ(seen().green, "255");
    EXPECT_EQ(seen().red, "10");
    history().undo();
    EXPECT_EQ(seen().red, "255");
}

TEST_F(UndoTest, AClickInTheFieldEndsATypingBurst)
{
    test::typeOver(c.hexField, "1A2B3C");
    // The field has the focus all along, so it is this click and not a change of focus that parts
    // the two texts. The undo then stops at 1A2B3C instead of going back to FFFFFF.
    QTest::mouseClick(c.hexField, Qt::LeftButton);
    test::typeOver(c.hexField, "C0FFEE");
    EXPECT_EQ(history().count(), 2);
    history().undo();
    EXPECT_EQ(c.hexField->text(), "1A2B3C");
}

TEST_F(UndoTest, AFieldWithoutANumberIsNoStepAndTypingBackToTheStartIsNone)
{
    test::typeOver(c.redField, ""); // no number: the other views keep the last color
    EXPECT_EQ(history().count(), 0);
    // Typed into the emptied field, this is the burst's first valid number and so its first change
    // of color.
    QTest::keyClicks(c.redField, "7");
    EXPECT_EQ(history().count(), 1);

    QTest::keyClick(c.redField, Qt::Key_Backspace);
    QTest::keyClicks(c.redField, "255"); // the burst ends where it began
    // count() also includes steps that could be redone, so 0 means that the step has left the
    // history and was not merely undone.
    EXPECT_EQ(history().count(), 0);
    EXPECT_FALSE(c.undoAction->isEnabled());
}

TEST_F(UndoTest, UndoWritesTheColorThroughTheChannelFieldsAsASlotClickDoes)
{
    test::typeOver(c.hexField, "1A2B3C");
    std::vector<QString> writes;
    // Connected after the typing, so that only the undo's writes are recorded. textChanged comes
    // once for each real change of text, and all three channels change back to 255, so the exact
    // list proves one write per field, in the order red, green, blue.
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField})
        QObject::connect(field, &QLineEdit::textChanged, &window,
                         [&writes, field] { writes.push_back(field->objectName()); });
    history().undo();
    EXPECT_EQ(writes, (std::vector<QString>{"txtRed", "txtgreen", "txtblue"}));
    EXPECT_EQ(c.hexField->text(), "FFFFFF");
    EXPECT_EQ(c.swatch->color(), kWhite);
}

TEST_F(UndoTest, AChangeAfterAnUndoDropsWhatCouldBeRedone)
{
    test::typeOver(c.redField, "10");
    history().undo();
    test::typeOver(c.redField, "9"); // typed after the undo: a new step
    EXPECT_FALSE(c.redoAction->isEnabled());
    // Goes back to 255 and not to 10: the step that typed 10 was dropped when 9 was typed.
    history().undo();
    EXPECT_EQ(seen().red, "255");
}

TEST_F(UndoTest, KeysTypedAfterARedoAreAStepOfTheirOwn)
{
    test::typeOver(c.redField, "10");
    history().undo();
    history().redo();
    // The 5 is added to the redone 10 and gives 105. If it joined the redone step, the undo below
    // would go back to 255 instead of 10.
    QTest::keyClicks(c.redField, "5"); // the field still has the focus: no new burst by focus
    EXPECT_EQ(seen().red, "105");
    history().undo();
    EXPECT_EQ(seen().red, "10");
}

// Each key step and each wheel step of a slider is a step of its own, unlike a drag.
TEST_F(UndoTest, EverySliderKeyAndWheelStepIsAStep)
{
    c.redSlider->setFocus();
    QTest::keyClick(c.redSlider, Qt::Key_Down);
    QTest::keyClick(c.redSlider, Qt::Key_Down);
    const QPoint center = c.redSlider->rect().center();
    for (int i = 0; i < 2; ++i) {
        // An angle delta of 120 is one notch of a common mouse wheel; the minus sign turns it
        // toward the user, which lowers the value.
        QWheelEvent wheel(center, c.redSlider->mapToGlobal(center), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.redSlider, &wheel);
    }
    const QString afterAll = seen().red;
    ASSERT_NE(afterAll, "255");
    // Two keys and two notches make four steps.
    ASSERT_EQ(history().count(), 4);
    history().undo();
    // One undo has to land between the ends: different from the last value, so something was
    // undone, and not yet 255, so the four steps were not taken back together.
    EXPECT_NE(seen().red, afterAll);
    EXPECT_NE(seen().red, "255");
}

// With nothing to undo, Ctrl+Z in a field reaches neither the window's history nor the field's
// own: what the user typed stays.
TEST_F(UndoTest, CtrlZWithNothingToUndoLeavesTheFieldsTextAlone)
{
    // Qt matches a window's shortcuts only while that window is active, so without this wait the
    // key could miss the Undo action.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::typeOver(c.redField, "x"); // no number: no step
    ASSERT_FALSE(c.undoAction->isEnabled());
    QTest::keyClick(c.redField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c.redField->text(), "x");
}

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y reach the window's history from every focus stop, the text
// fields included, whose own undo would otherwise take the keys.
class UndoKeys : public UndoTest, public testing::WithParamInterface<const char*>
{
protected:
    void press(QKeyCombination keys)
    {
        // Given no widget, Qt Test sends the keys to the one that has the focus, as a keyboard
        // does. The cast picks the overload for widgets, since a bare nullptr would fit the one
        // for windows too.
        QTest::keyClick(static_cast<QWidget*>(nullptr), keys.key(), keys.keyboardModifiers());
    }
};

TEST_P(UndoKeys, UndoAndRedoTheWindowsHistoryFromThisControl)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The one step in the history concerns a slot and none of the controls tested, so the slot's
    // color tells whether a key reached the window's history.
    drop(c.storedSlots[0], kNavy);
    auto* control = window.findChild<QWidget*>(GetParam());
    ASSERT_NE(control, nullptr);
    control->setFocus();
    // press() follows the focus, so a control that did not take it would leave the test checking
    // some other widget.
    ASSERT_EQ(QApplication::focusWidget(), control);
    const auto* field = qobject_cast<QLineEdit*>(control);
    const QString text = field ? field->text() : QString();

    // The slot goes white, navy by Ctrl+Shift+Z, white, navy by Ctrl+Y and white again, which
    // tries both redo keys.
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(c.storedSlots[0]->color(), kWhite);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(c.storedSlots[0]->color(), kNavy);
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(c.storedSlots[0]->color(), kNavy);
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::Key_Z); // nothing more to undo: the field keeps its text too
    EXPECT_EQ(c.storedSlots[0]->color(), kWhite);
    if (field) {
        EXPECT_EQ(field->text(), text);
    }
}

// These are object names and have to match the window's spelling exactly; one that matches nothing
// fails at the null check.
INSTANTIATE_TEST_SUITE_P(FocusStops, UndoKeys,
                         testing::Values("txtRed", "txtgreen", "txtblue", "hexvalue",
                                         "image_address", "Command1", "red_slider", "storage_3",
                                         "picture_sel", "size"));

TEST_F(UndoTest, CtrlZInAFieldUndoesTheTypingThere)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::typeOver(c.hexField, "1A2B3C");
    QTest::keyClick(c.hexField, Qt::Key_Z, Qt::ControlModifier);
    // The stored part is read at the moment of the comparison and so equals itself: what is
    // checked here are the four field texts.
    EXPECT_EQ(seen(), (Seen{window.storedColors().state(), "255", "255", "255", "FFFFFF"}));
    QTest::keyClick(c.hexField, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(seen(), (Seen{window.storedColors().state(), "26", "43", "60", "1A2B3C"}));
}

} // namespace
} // namespace velmora
