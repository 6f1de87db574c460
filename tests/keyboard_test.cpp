// The window without a mouse, driven by real key events: the menus' shortcuts and access keys,
// the option buttons under the arrow keys, and a walk through every Tab stop.
#include "test_support.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

const QString kClipboardBefore = QStringLiteral("left from before");

// Closes each dialog that opens (file dialogs, the About box, problem boxes, the color chooser)
// and keeps its title, so that a key can be seen to open one.
class DialogCloser
{
public:
    DialogCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
                    titles << dialog->windowTitle();
                    dialog->reject();
                }
            }
        });
        m_timer.start(10);
    }
    QStringList titles;

private:
    QTimer m_timer;
};

// Presses and releases a key where the keyboard sends it: an open menu, else the focus.
void press(QKeyCombination key)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key.key(), key.keyboardModifiers());
}

void press(const char* keys)
{
    press(QKeySequence::fromString(QString::fromLatin1(keys))[0]);
}

// The letter of a caption's access key, as pressed in an open menu.
Qt::Key accessKey(const QAction* action)
{
    return QKeySequence::mnemonic(action->text())[0].key();
}

// A fresh window, shown and active, the focus in the red field with its text selected.
std::unique_ptr<MainWindow> openWindow()
{
    auto window = std::make_unique<MainWindow>();
    EXPECT_TRUE(test::showWindow(*window));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window->controls().redField);
    QGuiApplication::clipboard()->setText(kClipboardBefore);
    return window;
}

// Makes the window active again with the focus in it, as after a dialog that a key opened has
// closed.
bool bringBack(MainWindow& window)
{
    window.activateWindow();
    return QTest::qWaitFor([&window] {
        const QWidget* focus = QApplication::focusWidget();
        return QApplication::activeWindow() == &window && focus && focus->window() == &window;
    });
}

// What a key did that a user can see: dialogs that opened, the clipboard, the window, the
// focused field.
std::string whatHappened(const MainWindow& window, const DialogCloser& dialogs)
{
    std::string seen;
    for (const QString& title : dialogs.titles)
        seen += "dialog " + title.toStdString() + "; ";
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(clipboard->imageData());
        seen += "picture " + std::to_string(picture.width()) + "x" +
                std::to_string(picture.height()) + " copied; ";
    } else if (clipboard->text() != kClipboardBefore) {
        seen += "copied " + clipboard->text().toStdString() + "; ";
    }
    if (!window.isVisible())
        seen += "window closed; ";
    if (window.controls().redField->text() != QLatin1String("255"))
        seen += "red field holds " + window.controls().redField->text().toStdString() + "; ";
    return seen;
}

TEST(Shortcuts, EachDoesItsCommandFromATextFieldWithoutTypingIntoIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Ctrl+O", "dialog Load stored colors; "},
        {"Ctrl+S", "dialog Save stored colors; "},
        {"Ctrl+Shift+I", "picture 300x255 copied; "},
        {"Ctrl+Q", "window closed; "},
        {"Ctrl+Shift+C", "copied #FFFFFF; "},
        {"Ctrl+Shift+R", "copied (255,255,255); "},
        {"F1", "dialog About Velmora; "},
        // The red field's text is selected at start so that typing replaces it; that selection
        // is no user's, so Ctrl+C copies the color.
        {"Ctrl+C", "copied #FFFFFF; "},
    };
    for (const auto& [keys, expected] : cases) {
        SCOPED_TRACE(keys);
        const auto window = openWindow();
        const DialogCloser dialogs;
        press(keys);
        QTest::qWait(50); // a dialog that opens without blocking is seen and closed too
        EXPECT_EQ(whatHappened(*window, dialogs), expected);
    }
}

// Ctrl+C copies the current color as "Copy to clipboard" does, with the color beside the text,
// wherever the focus is; only a text field with text selected copies that text instead.
class CtrlC : public testing::TestWithParam<const char*>
{
};

TEST_P(CtrlC, CopiesTheSelectionOrElseTheColor)
{
    const auto window = openWindow();
    auto* control = window->findChild<QWidget*>(GetParam());
    ASSERT_NE(control, nullptr);
    control->setFocus();
    auto* field = qobject_cast<QLineEdit*>(control);
    if (field) {
        if (field->text().isEmpty())
            field->setText(QStringLiteral("/tmp/a picture.png"));
        field->deselect(); // the user's own selection, not the one the window starts with
        field->selectAll();
        press("Ctrl+C");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), field->text());
        field->deselect();
    }
    QGuiApplication::clipboard()->setText(kClipboardBefore);
    press("Ctrl+C");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "#FFFFFF");
    EXPECT_TRUE(copied->hasColor());

    test::typeOver(window->controls().hexField, "1a2b3c");
    press("Ctrl+C");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#1A2B3C") << "typing leaves no selection";
}

INSTANTIATE_TEST_SUITE_P(FocusStops, CtrlC,
                         testing::Values("txtRed", "txtgreen", "txtblue", "hexvalue",
                                         "image_address", "Command1", "blue_slider", "storage_4"));

// Every entry of the menu bar and every item under it, by its own access keys: Alt and the
// entry's letter, then the item's letter.
TEST(AccessKeys, AltAndTheLettersChooseEachItemWithoutTypingIntoTheField)
{
    const auto probe = openWindow();
    const QList<QAction*> entries = probe->menuBar()->actions();
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const qsizetype items = entries[e]->menu() ? entries[e]->menu()->actions().size() : 1;
        for (qsizetype i = 0; i < items; ++i) {
            const auto window = openWindow();
            // Something to undo and something to redo, so that Edit's items are enabled.
            window->controls().storeButton->click();
            window->controls().storeButton->click();
            window->history().undo();
            QAction* entry = window->menuBar()->actions()[e];
            QMenu* menu = entry->menu();
            QAction* item = menu ? menu->actions()[i] : entry;
            if (item->isSeparator())
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            const DialogCloser dialogs;
            // An item that opens a list of its own is chosen through the last of its items.
            QMenu* submenu = item->menu();
            QAction* chosenItem = submenu ? submenu->actions().last() : item;
            const QSignalSpy chosen(chosenItem, &QAction::triggered);
            for (const QAction* a : {entry, item})
                ASSERT_FALSE(QKeySequence::mnemonic(a->text()).isEmpty()) << "no access key";

            press(QKeySequence::mnemonic(entry->text())[0]);
            if (menu) {
                ASSERT_TRUE(test::waitUntil([menu] { return menu->isVisible(); }))
                    << "Alt+letter opened no list";
                EXPECT_EQ(window->controls().redField->text(), "255") << "the letter was typed";
                press(accessKey(item));
                if (submenu) {
                    ASSERT_TRUE(test::waitUntil([submenu] { return submenu->isVisible(); }))
                        << "the letter opened no list";
                    press(accessKey(chosenItem));
                }
                EXPECT_FALSE(menu->isVisible());
            }
            EXPECT_EQ(chosen.count(), 1);
            EXPECT_EQ(window->controls().redField->text(), "255") << "a letter was typed";
        }
    }
}

TEST(AccessKeys, NoTwoChoicesOfOneListShareALetter)
{
    const auto window = openWindow();
    auto lettersOf = [](const QList<QAction*>& actions) {
        std::vector<Qt::Key> letters;
        for (const QAction* a : actions) {
            if (a->isSeparator())
                continue;
            EXPECT_FALSE(QKeySequence::mnemonic(a->text()).isEmpty()) << a->text().toStdString();
            letters.push_back(accessKey(a));
        }
        std::sort(letters.begin(), letters.end());
        return std::adjacent_find(letters.begin(), letters.end()) == letters.end();
    };
    const QList<QAction*> entries = window->menuBar()->actions();
    EXPECT_TRUE(lettersOf(entries)) << "two menu bar entries share a letter";
    for (const QAction* entry : entries) {
        if (entry->menu()) {
            EXPECT_TRUE(lettersOf(entry->menu()->actions())) << entry->text().toStdString();
        }
    }
}

TEST(AccessKeys, AltLettersNeverTypeIntoAnyTextField)
{
    const auto window = openWindow();
    const Controls& c = window->controls();
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField, c.hexField, c.imagePathField}) {
        for (const char* keys : {"Alt+F", "Alt+O"}) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + keys);
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            const QString before = field->text();
            press(keys);
            ASSERT_TRUE(test::waitUntil([] { return QApplication::activePopupWidget(); }));
            press(Qt::Key_Escape);
            EXPECT_TRUE(test::waitUntil([] { return !QApplication::activePopupWidget(); }));
            EXPECT_EQ(field->text(), before);
        }
    }
}

class OptionKeys : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // "Load image:" would fail with a box and the mosaic would paint, if they ran.
        test::typeOver(c.imagePathField, dir.filePath("no such picture.png"));
        c.cellSizeBox->setCurrentIndex(0);
        QGuiApplication::clipboard()->setText(kClipboardBefore);
    }
    QImage shown() { return c.pictureArea->surface().shownImage().copy(); }

    std::unique_ptr<MainWindow> window = openWindow();
    const Controls& c = window->controls();
    QTemporaryDir dir;
    DialogCloser dialogs;
};

TEST_F(OptionKeys, ArrowKeysSelectEachOptionAndRunOnlyThoseThatNeedNoInput)
{
    c.rgbSpectrumOption->setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited;
    QImage before = shown();
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Down);
        auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isChecked()) << "the arrow key moved the focus only";
        visited.push_back(option->objectName().toStdString());
        const bool painted = shown() != before;
        before = shown();
        // These need no input, so selecting one is choosing it: the ramp of the two colors, then
        // the palette of what is shown.
        EXPECT_EQ(painted, option == c.twoColorOption || option == c.imagePaletteOption)
            << visited.back();
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"spec_2c", "Option1", "load_image", "image_palette",
                                        "image2palette", "image2palette"}));
    QTest::qWait(50); // time for a dialog to open: none may
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(", ").toStdString();

    // Back up over the two that need input, then choose each of them with Space.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), c.loadImageOption);
    press(Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([this] { return !dialogs.titles.isEmpty(); }))
        << "Space on \"Load image:\" did not try the typed path";
    EXPECT_EQ(dialogs.titles, QStringList{"Velmora"}) << "the problem box";

    ASSERT_TRUE(bringBack(*window));
    c.mosaicOption->setFocus(Qt::TabFocusReason);
    c.greyRampButton->click(); // something for the mosaic to work on
    before = shown();
    press(Qt::Key_Space);
    EXPECT_NE(shown(), before) << "Space on the mosaic option painted no mosaic";
}

TEST_F(OptionKeys, RightAndLeftMoveAlongTheFirstRow)
{
    c.rgbSpectrumOption->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), c.palette256Option);
    EXPECT_TRUE(c.palette256Option->isChecked());
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), c.rgbSpectrumOption);
    EXPECT_TRUE(c.rgbSpectrumOption->isChecked());
}

TEST_F(OptionKeys, AMouseClickStillRunsTheOptionsThatNeedInput)
{
    QTest::mouseClick(c.loadImageOption, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(test::waitUntil([this] { return !dialogs.titles.isEmpty(); }));
    EXPECT_EQ(dialogs.titles, QStringList{"Velmora"});
}

// ---- The walk through every Tab stop ----

// What the user can see of the window's state, to tell whether a key did anything.
struct SeenState
{
    std::vector<QString> texts;
    std::vector<int> numbers; // slider values, cell size, width
    std::vector<bool> flags;  // checked, enabled
    std::vector<ColorValue> colors;
    QImage picture;
    QStringList dialogs;
    QString clipboard;

    bool operator==(const SeenState&) const = default;
};

SeenState seen(const MainWindow& window, const DialogCloser& dialogs)
{
    const Controls& c = window.controls();
    SeenState s;
    for (QLineEdit* f : {c.redField, c.greenField, c.blueField, c.hexField, c.imagePathField})
        s.texts.push_back(f->text());
    for (QSlider* slider : {c.redSlider, c.greenSlider, c.blueSlider})
        s.numbers.push_back(slider->value());
    s.numbers.push_back(c.cellSizeBox->currentIndex());
    s.numbers.push_back(window.width());
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             c.rgbSpectrumOption, c.palette256Option, c.twoColorOption, c.clipboardOption,
             c.loadImageOption, c.imagePaletteOption, c.mosaicOption})
        s.flags.push_back(b->isChecked());
    for (QWidget* w : {c.expandButton, c.refreshButton})
        s.flags.push_back(w->isEnabled());
    for (ColorBox* box : c.storedSlots)
        s.colors.push_back(box->color());
    for (ColorBox* box : {c.swatch, c.backgroundBand, c.firstColorBox, c.secondColorBox})
        s.colors.push_back(box->color());
    s.picture = c.pictureArea->surface().shownImage().copy();
    s.dialogs = dialogs.titles;
    s.clipboard = QGuiApplication::clipboard()->text();
    return s;
}

// The key that a user tries on a control of this kind, and what must be true before it can
// change anything: an option not yet selected, a slot holding a color of its own.
Qt::Key tryKeyOn(QWidget* w, const Controls& c)
{
    if (qobject_cast<QLineEdit*>(w))
        return Qt::Key_7;
    if (auto* slider = qobject_cast<QSlider*>(w))
        return slider->value() > 0 ? Qt::Key_Left : Qt::Key_Right;
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up;
    if (auto* option = qobject_cast<QRadioButton*>(w))
        (option == c.imagePaletteOption ? c.mosaicOption : c.imagePaletteOption)->setChecked(true);
    if (w == c.greyRampButton) // over a ramp of black to white it would paint the same ramp
        c.pictureArea->surface().drawLine(0, 0, 300, 255);
    const auto slot = std::find(c.storedSlots.begin(), c.storedSlots.end(), w);
    if (slot != c.storedSlots.end())
        (*slot)->setColor(ColorValue::fromRgbHex(c.swatch->color().rgbHex() ^ 0xFFFFFF));
    return Qt::Key_Space; // options, buttons and color boxes
}

// Where a control shows colors, which its focus mark must leave as they are: inside a color box's
// border, and the picture area's top rows (clear of the pick cross at its center).
QRect colorsShown(QWidget* control)
{
    if (qobject_cast<ColorBox*>(control)) {
        const int border = ColorBox::kSunkenBorder;
        return control->rect().adjusted(border, border, -border, -border);
    }
    if (auto* area = qobject_cast<PictureArea*>(control))
        return area->contentsRect().adjusted(0, 0, 0, 20 - area->contentsRect().height());
    return {};
}

// The controls that can take the focus: every one of the table but the labels, frames, the swatch
// and its band, and the strips, which only show.
std::vector<QWidget*> focusableControls(const MainWindow& window)
{
    std::vector<QWidget*> found;
    for (const ControlSpec& spec : controlTable()) {
        auto* w = window.findChild<QWidget*>(QStringLiteral("client"))
                      ->findChild<QWidget*>(QString::fromStdString(spec.name));
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled())
            found.push_back(w);
    }
    return found;
}

// Walks the window with real keys: Tab round the whole window, and the arrow keys through the
// group of options, where Tab stops only at the selected one. Gives each control reached with
// how it looks with the focus and without it, reached as a keyboard user moves.
std::map<QWidget*, std::pair<QImage, QImage>> walkWithKeys(MainWindow& window)
{
    const Controls& c = window.controls();
    std::map<QWidget*, std::pair<QImage, QImage>> looks;
    auto focus = [] { return QApplication::focusWidget(); };
    auto lookAt = [&](QKeyCombination away, QKeyCombination back) {
        QWidget* control = focus();
        looks[control].first = control->grab().toImage();
        press(away);
        looks[control].second = control->grab().toImage();
        press(back);
    };
    do {
        lookAt(Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab);
        press(Qt::Key_Tab);
    } while (focus() != c.redField && looks.size() < 100);

    while (focus() != c.rgbSpectrumOption && looks.size() < 100)
        press(Qt::Key_Tab);
    // Right to the one beside it in the first row, then back and down the column.
    for (const Qt::Key next : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down,
                               Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        press(next);
        lookAt(Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab);
    }
    return looks;
}

TEST(FocusWalk, KeysReachEveryControlAndEachShowsTheFocus)
{
    const auto window = openWindow();
    const std::vector<QWidget*> focusable = focusableControls(*window);
    // 5 text fields, 3 sliders, 7 options, the cell sizes, 6 buttons ("Refresh" starts
    // disabled), 32 slots, the two boxes of the two-color ramp and the picture area.
    EXPECT_EQ(focusable.size(), 57u);

    const auto looks = walkWithKeys(*window);
    std::set<std::string> reached;
    for (const auto& [control, look] : looks) {
        SCOPED_TRACE(control->objectName().toStdString());
        reached.insert(control->objectName().toStdString());
        EXPECT_NE(look.first, look.second) << "the focus shows no mark";
        if (const QRect colors = colorsShown(control); !colors.isEmpty()) {
            EXPECT_EQ(look.first.copy(colors), look.second.copy(colors))
                << "the focus mark changes the colors shown";
        }
    }
    std::set<std::string> expected;
    for (const QWidget* control : focusable)
        expected.insert(control->objectName().toStdString());
    EXPECT_EQ(reached, expected);
}

TEST(FocusWalk, TheKeyAUserTriesOnEachControlDoesSomething)
{
    const auto window = openWindow();
    const Controls& c = window->controls();
    const DialogCloser dialogs;
    for (QWidget* control : focusableControls(*window)) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_TRUE(bringBack(*window));
        control->setFocus(Qt::TabFocusReason);
        const Qt::Key key = tryKeyOn(control, c);
        const SeenState before = seen(*window, dialogs);
        press(key);
        EXPECT_TRUE(test::waitUntil([&] { return !(seen(*window, dialogs) == before); }))
            << "the key did nothing";
    }
}

} // namespace
} // namespace velmora
