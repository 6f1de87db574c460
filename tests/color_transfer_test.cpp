// Colors in and out of the real window the ways other programs hand them over: pastes through the
// real clipboard, drops and drags with real QMimeData, pictures dropped on the selector, and what
// the swatch and the slots tell a screen reader and in their tooltips.

#include "color/color_text.h"
#include "qstring_printer.h"
#include "selector/image_selector.h"
#include "test_support.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>

#include <array>
#include <memory>
#include <vector>

namespace velmora {
namespace {

using test::rgb;
const ColorValue kNavy = rgb(26, 43, 60); // #1A2B3C

using Fields = std::array<QString, 4>; // red, green, blue, hex

std::unique_ptr<QMimeData> textData(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

std::unique_ptr<QMimeData> colorData(ColorValue color)
{
    auto data = std::make_unique<QMimeData>();
    data->setColorData(toQColor(color));
    return data;
}

class ColorTransferTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    Fields fields() const
    {
        return {c.redField->text(), c.greenField->text(), c.blueField->text(), c.hexField->text()};
    }
    void setColor(ColorValue color) { window.editor().writeColor(color, ColorStep::Paste); }

    // Ctrl+V where the caret stands, with nothing selected.
    static void pasteAtCaret(QLineEdit* field, const QString& text, int caret)
    {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        field->setCursorPosition(caret);
        QTest::keySequence(field, QKeySequence::Paste);
    }
    static void pasteOver(QLineEdit* field, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }

    // A drop at the widget's center, entered first as every drop is; whether it was taken.
    static bool drop(QWidget* target, const QMimeData* data)
    {
        const QPointF at = QRectF(target->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }

    // The note a refused or partly taken paste leaves by the field, while it shows.
    QString noteShown() const
    {
        const auto* note = window.findChild<QLabel*>("pasteNote");
        return note && note->isVisible() ? note->text() : QString();
    }

    // The message box's sentence once it shows; the box is then closed.
    QString problemShown()
    {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor([&] { return (box = window.findChild<QMessageBox*>("problem")); },
                             2000))
            return {};
        const QString text = box->text();
        box->close();
        return text;
    }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(ColorTransferTest, APasteIntoTheHexFieldSetsAColorInEveryCommonForm)
{
    const char* const forms[] = {
        "#1A2B3C",
        "1a2b3c",
        "#1A2B3C\n",
        "  1A2B3C \r\n",
        "rgb(26, 43, 60)",
        "RGB(26 43 60)",
        "(26,43,60)",
        "26,43,60",
        "26 43 60",
        "\n26, 43, 60\n",
        "rgb(10.2% 16.9% 23.5%)",
    };
    for (const char* text : forms) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        setColor(kWhite);
        // The caret in the middle of a full field: the whole color still goes in.
        pasteAtCaret(c.hexField, text, 3);
        EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
        EXPECT_EQ(c.swatch->color(), kNavy);
    }

    setColor(kWhite);
    pasteAtCaret(c.hexField, "#abc", 0);
    EXPECT_EQ(fields(), (Fields{"170", "187", "204", "AABBCC"}));

    // A color picker of another desktop may offer the color alone, without a text.
    setColor(kWhite);
    QGuiApplication::clipboard()->setMimeData(colorData(kNavy).release());
    c.hexField->setFocus();
    QTest::keySequence(c.hexField, QKeySequence::Paste);
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

TEST_F(ColorTransferTest, AColorPasteGoesThroughTheChannelFieldsAsASlotClickDoes)
{
    std::vector<QString> writes;
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField})
        QObject::connect(field, &QLineEdit::textChanged, &window,
                         [&writes, field] { writes.push_back(field->objectName()); });
    const QSignalSpy passes(&window.editor(), &ColorEditor::colorShown);
    pasteOver(c.hexField, "#1A2B3C");
    EXPECT_EQ(writes, (std::vector<QString>{"txtRed", "txtgreen", "txtblue"}));
    EXPECT_EQ(passes.count(), 3);
}

TEST_F(ColorTransferTest, APasteOfTheCurrentColorStillPutsAHalfTypedHexTextRight)
{
    setColor(kNavy);
    c.hexField->setText("1A");
    pasteOver(c.hexField, "#1A2B3C");
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

TEST_F(ColorTransferTest, APasteWithoutAColorLeavesEverythingAsItWas)
{
    const char* const texts[] = {"#1A2B3", "#1A2B3C4", "1234567", "hello", "rgb(300, 0, 0)",
                                 "26,43", "GG3456", "color: rud", "#1A2B3C;;", "  \n",
                                 // Digits that leave the field short of six are no color either.
                                 "300", "12\n", "1A2B3"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        setColor(kNavy);
        int changes = 0;
        QObject conn;
        for (QLineEdit* field : {c.redField, c.greenField, c.blueField, c.hexField})
            QObject::connect(field, &QLineEdit::textChanged, &conn, [&changes] { ++changes; });
        pasteOver(c.hexField, text);
        EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(c.swatch->color(), kNavy);
        EXPECT_FALSE(noteShown().isEmpty());
    }
}

TEST_F(ColorTransferTest, AHashTypedIntoTheHexFieldGoesNowhere)
{
    test::typeOver(c.hexField, "#1a2b3c");
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));

    // Into an empty field, and before digits already there.
    test::typeOver(c.hexField, "");
    QTest::keyClicks(c.hexField, "#0c0d0e");
    EXPECT_EQ(fields(), (Fields{"12", "13", "14", "0C0D0E"}));

    // Pasted with a pair that completes the field's six.
    c.hexField->setSelection(0, 2);
    QGuiApplication::clipboard()->setText("#1A");
    QTest::keySequence(c.hexField, QKeySequence::Paste);
    EXPECT_EQ(fields(), (Fields{"26", "13", "14", "1A0D0E"}));
    EXPECT_EQ(noteShown(), "");
}

// What other programs and people paste that Velmora does not take whole: a text that holds no
// color it reads, or a fully transparent one, leaves every field as it was, the red field too; a
// color with an alpha is set without it. Either way the note by the field says what happened.
TEST_F(ColorTransferTest, APasteNotTakenWholeSaysWhyByTheField)
{
    struct Case
    {
        QLineEdit* Controls::*field;
        QString text;
        bool setsColor; // to #1A2B3C, from white
        QString note;
    };
    const auto red = &Controls::redField;
    const auto hex = &Controls::hexField;
    const QString unread = QStringLiteral("Could not read \u201c%1\u201d as a color.");
    const QString transparent = QStringLiteral(
        "\u201c%1\u201d is fully transparent, and Velmora has no transparency: the color stays as "
        "it was.");
    // The alpha in the user's number form.
    const QString dropped =
        QStringLiteral("Velmora has no transparency: the alpha of %1% was dropped.");
    const Case cases[] = {
        {red, "bg-[#1a2b3c]", false, unread.arg("bg-[#1a2b3c]")},
        {hex, "bg-[#1a2b3c]", false, unread.arg("bg-[#1a2b3c]")},
        {red, "1a", false, unread.arg("1a")},
        {red, "1\n2", false, unread.arg("1\u240a2")},
        {hex, "#1A2B3", false, unread.arg("#1A2B3")},
        {red, "color(srgb 0.1 0.2)", false, unread.arg("color(srgb 0.1 0.2)")},
        // A control character is no digit: DLE shows as its picture.
        {hex, QStringLiteral("\x10x1A2B3C"), false, unread.arg("\u2410x1A2B3C")},
        {red, QStringLiteral("\x10x1A2B3C"), false, unread.arg("\u2410x1A2B3C")},
        {red, QStringLiteral("\x10X1A2B3C\n"), false, unread.arg("\u2410X1A2B3C")},
        {red, "  \n", false, "There is no text to read a color from."},
        {hex, QString(60, u'9'), false, unread.arg(QString(39, u'9') + u'\u2026')},
        {hex, "<b>#1A2B3C</b>", false, unread.arg("<b>#1A2B3C</b>")},
        {red, "transparent", false, transparent.arg("transparent")},
        {hex, "transparent", false, transparent.arg("transparent")},
        {hex, "#1A2B3C00", false, transparent.arg("#1A2B3C00")},
        {red, "rgb(26 43 60 / 0%)", false, transparent.arg("rgb(26 43 60 / 0%)")},
        {hex, "#1a2b3c80", true, dropped.arg(QLocale().toString(128 / 2.55, 'g', 3))},
        {red, "rgb(26 43 60 / 0.5)", true, dropped.arg(QLocale().toString(50))},
        {hex, "rgba(26, 43, 60, 25%)", true, dropped.arg(QLocale().toString(25))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << '"' << k.text.toStdString() << '"');
        setColor(kWhite);
        QLineEdit* field = c.*k.field;
        int changes = 0;
        QObject conn;
        for (QLineEdit* f : {c.redField, c.greenField, c.blueField, c.hexField})
            QObject::connect(f, &QLineEdit::textChanged, &conn, [&changes] { ++changes; });
        pasteOver(field, k.text);
        if (k.setsColor) {
            EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
        } else {
            EXPECT_EQ(fields(), (Fields{"255", "255", "255", "FFFFFF"}));
            EXPECT_EQ(changes, 0);
        }
        EXPECT_EQ(noteShown(), k.note);
        // A screen reader meets it as a notification named by its sentence.
        auto* note = window.findChild<QLabel*>("pasteNote");
        ASSERT_NE(note, nullptr);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(note);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Notification);
        EXPECT_EQ(spoken->text(QAccessible::Name), k.note);
        EXPECT_EQ(note->textFormat(), Qt::PlainText); // markup pasted is shown as typed
        // It stands by the field it speaks of, inside the window.
        const QRect noteArea(note->mapTo(&window, QPoint()), note->size());
        EXPECT_TRUE(window.rect().contains(noteArea));
        EXPECT_LE(std::abs(noteArea.top() - field->mapTo(&window, QPoint(0, field->height())).y()),
                  4);
    }
}

// An opaque color has nothing to say, and a note on an earlier paste gives way.
TEST_F(ColorTransferTest, AnOpaqueColorPastedLeavesNoNote)
{
    pasteOver(c.hexField, "#1a2b3c80");
    ASSERT_FALSE(noteShown().isEmpty());
    pasteOver(c.hexField, "#1A2B3CFF");
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
    EXPECT_EQ(noteShown(), "");
}

TEST_F(ColorTransferTest, ColorFunctionPastesSetTheColorInEveryField)
{
    struct Case
    {
        const char* text;
        Fields after;
    };
    const Case cases[] = {
        {"color(srgb 0.1 0.2 0.3)", {"26", "51", "77", "1A334D"}},
        {"color(display-p3 0.26374 0.59085 0.16434)", {"0", "153", "0", "009900"}},
        {"color(rec2020 0.1264752 0.1264752 0.1264752)\n", {"20", "20", "20", "141414"}},
    };
    for (const Case& k : cases) {
        for (QLineEdit* field : {c.hexField, c.redField}) {
            SCOPED_TRACE(testing::Message()
                         << k.text << " into " << field->objectName().toStdString());
            setColor(kWhite);
            pasteOver(field, k.text);
            EXPECT_EQ(fields(), k.after);
            EXPECT_EQ(noteShown(), "");
        }
    }
    // Outside sRGB, as oklch() of the same lightness and hue is mapped in.
    setColor(kWhite);
    pasteOver(c.hexField, "color(display-p3 1 0 0)");
    EXPECT_EQ(c.swatch->color(), *readColorText("oklch(64.8574% 0.299485 28.9581)"));
}

TEST_F(ColorTransferTest, TheNoteGoesByItself)
{
    pasteOver(c.redField, "bg-[#1a2b3c]");
    ASSERT_FALSE(noteShown().isEmpty());
    EXPECT_TRUE(test::waitUntil([&] { return noteShown().isEmpty(); }, std::chrono::seconds(12)));
}

TEST_F(ColorTransferTest, TypingAndPastingDigitPiecesKeepTheSixCharacterField)
{
    EXPECT_EQ(c.hexField->maxLength(), 6);
    // Two digits pasted over the first pair are an edit, which sets the color once six stand.
    c.hexField->setFocus();
    c.hexField->setSelection(0, 2);
    QGuiApplication::clipboard()->setText("0C");
    QTest::keySequence(c.hexField, QKeySequence::Paste);
    EXPECT_EQ(fields(), (Fields{"12", "255", "255", "0CFFFF"}));

    // Typed, a seventh character goes nowhere.
    c.hexField->selectAll();
    QTest::keyClicks(c.hexField, "1A2B3C4");
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

TEST_F(ColorTransferTest, TheFieldsOwnContextMenuPastesColorsToo)
{
    QGuiApplication::clipboard()->setText("rgb(26, 43, 60)");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, c.hexField->rect().center(),
                                c.hexField->mapToGlobal(c.hexField->rect().center()));
    QApplication::sendEvent(c.hexField, &menuEvent);
    QMenu* menu = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (menu = c.hexField->findChild<QMenu*>()); }));
    QAction* paste = nullptr;
    for (QAction* item : menu->actions())
        if (item->text().startsWith("&Paste"))
            paste = item;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

TEST_F(ColorTransferTest, APasteIntoAChannelFieldTakesNumbersWithLineBreaksAndWholeColors)
{
    struct Case
    {
        QLineEdit* Controls::*field;
        const char* text;
        Fields after;
    };
    const auto red = &Controls::redField;
    const auto green = &Controls::greenField;
    const auto blue = &Controls::blueField;
    const Case cases[] = {
        // Line breaks and blanks around a number count for nothing.
        {green, "12\n", {"255", "12", "255", "FF0CFF"}},
        {green, "  7 \r\n", {"255", "7", "255", "FF07FF"}},
        {green, "\n", {"255", "255", "255", "FFFFFF"}}, // nothing else: nothing pasted
        // A clamped value shows as read, even when the hex text does not change.
        {red, "300", {"255", "255", "255", "FFFFFF"}},
        {red, "1000", {"255", "255", "255", "FFFFFF"}},
        {blue, "12.5\n", {"255", "255", "12", "FFFF0C"}},
        // A whole color sets all three channels from whichever field it is pasted into.
        {red, "#1A2B3C", {"26", "43", "60", "1A2B3C"}},
        {blue, "26,43,60\n", {"26", "43", "60", "1A2B3C"}},
        {green, "rgb(26 43 60)", {"26", "43", "60", "1A2B3C"}},
        // A piece that makes a number of what the field holds goes in where the caret is.
        {green, "5", {"255", "5", "255", "FF05FF"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << '"' << k.text << '"');
        setColor(kWhite);
        pasteOver(c.*k.field, k.text);
        EXPECT_EQ(fields(), k.after);
    }
}

TEST_F(ColorTransferTest, APastedValueBeyondTheRangeIsCopiedAsTheClampedValue)
{
    pasteOver(c.redField, "300");
    EXPECT_EQ(c.redField->text(), "255");
    ASSERT_TRUE(test::chooseMenuItem(window, c.copyRgbAction));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "(255,255,255)");

    setColor(rgb(0, 255, 255));
    pasteOver(c.redField, "-5");
    EXPECT_EQ(c.redField->text(), "0");
}

TEST_F(ColorTransferTest, DropsOnTheHexFieldSetTheColorOrAreRefused)
{
    EXPECT_TRUE(drop(c.hexField, textData("rgb(26, 43, 60)").get()));
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));

    EXPECT_TRUE(drop(c.hexField, colorData(rgb(1, 2, 3)).get()));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));

    EXPECT_FALSE(drop(c.hexField, textData("hello").get()));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));
    EXPECT_EQ(noteShown(), "Could not read \u201chello\u201d as a color.");

    // Text that holds no color is no edit of a channel field either.
    EXPECT_FALSE(drop(c.redField, textData("bg-[#1a2b3c]").get()));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));
    EXPECT_EQ(noteShown(), "Could not read \u201cbg-[#1a2b3c]\u201d as a color.");

    // A control character where a digit belongs, dropped on either field.
    for (QLineEdit* field : {c.hexField, c.redField}) {
        EXPECT_FALSE(drop(field, textData(QStringLiteral("\x10x1A2B3C")).get()));
        EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));
        EXPECT_EQ(noteShown(), "Could not read \u201c\u2410x1A2B3C\u201d as a color.");
    }

    // A color dropped on a channel field sets all three as well.
    EXPECT_TRUE(drop(c.greenField, textData("#1A2B3C\n").get()));
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

TEST_F(ColorTransferTest, AColorDroppedOnTheSwatchBecomesTheCurrentColor)
{
    // The swatch itself receives what is dropped where it shows.
    const QPoint center = c.swatch->mapTo(&window, c.swatch->rect().center());
    EXPECT_EQ(window.childAt(center), c.swatch);

    EXPECT_TRUE(drop(c.swatch, colorData(kNavy).get()));
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
    EXPECT_TRUE(drop(c.swatch, textData("(1, 2, 3)").get()));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));
    EXPECT_FALSE(drop(c.swatch, textData("not a color").get()));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));
}

TEST_F(ColorTransferTest, AColorDroppedOnASlotStoresItThereAndLeavesTheCursor)
{
    StoredColors& stored = window.storedColors();
    QSignalSpy changes(&stored, &StoredColors::changed);
    EXPECT_TRUE(drop(c.storedSlots[9], textData("#1A2B3C").get()));
    EXPECT_EQ(c.storedSlots[9]->color(), kNavy);
    EXPECT_TRUE(stored.holdsStoredColor(9));
    EXPECT_EQ(stored.storeIndex(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(fields(), (Fields{"255", "255", "255", "FFFFFF"})) << "the current color stays";

    EXPECT_TRUE(drop(c.storedSlots[9], colorData(rgb(1, 2, 3)).get()));
    EXPECT_EQ(c.storedSlots[9]->color(), rgb(1, 2, 3));
    EXPECT_FALSE(drop(c.storedSlots[3], textData("12").get()));
    EXPECT_FALSE(stored.holdsStoredColor(3));
}

class ColorDragTest : public ColorTransferTest
{
protected:
    // Drags with the left button from one box to another. Qt's offscreen platform ends every
    // drag at once with nothing dropped, so the drag's own data is dropped where the user would
    // have let go, and the button is released over the box it started from. Returns the formats
    // and the text the drag carried.
    QStringList dragBetween(ColorBox* from, QWidget* to)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier drags
        const QPoint start = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 2, 0));
        QStringList carried;
        if (auto* drag = from->findChild<QDrag*>()) {
            carried = drag->mimeData()->formats() << drag->mimeData()->text();
            EXPECT_TRUE(drop(to, drag->mimeData()));
        }
        QTest::mouseRelease(from, Qt::LeftButton, {}, start);
        return carried;
    }
};

TEST_F(ColorDragTest, DraggingASlotOntoAnotherCopiesItsColor)
{
    window.storedColors().setSlot(2, kNavy);
    const QStringList carried = dragBetween(c.storedSlots[2], c.storedSlots[9]);
    EXPECT_EQ(carried, (QStringList{"text/plain", "application/x-color",
                                    "application/x-velmora-box", "#1A2B3C"}));
    EXPECT_EQ(c.storedSlots[9]->color(), kNavy);
    EXPECT_TRUE(window.storedColors().holdsStoredColor(9));
    // A drag is no click: the current color stayed.
    EXPECT_EQ(fields(), (Fields{"255", "255", "255", "FFFFFF"}));
}

TEST_F(ColorDragTest, DraggingBetweenTheSwatchAndASlot)
{
    setColor(kNavy);
    EXPECT_EQ(
        dragBetween(c.swatch, c.storedSlots[4]),
        (QStringList{"text/plain", "application/x-color", "application/x-velmora-box", "#1A2B3C"}));
    EXPECT_EQ(c.storedSlots[4]->color(), kNavy);

    window.storedColors().setSlot(5, rgb(1, 2, 3));
    EXPECT_EQ(
        dragBetween(c.storedSlots[5], c.swatch),
        (QStringList{"text/plain", "application/x-color", "application/x-velmora-box", "#010203"}));
    EXPECT_EQ(fields(), (Fields{"1", "2", "3", "010203"}));

    // A click without a move is still a click.
    QTest::mouseClick(c.storedSlots[4], Qt::LeftButton);
    EXPECT_EQ(fields(), (Fields{"26", "43", "60", "1A2B3C"}));
}

class PictureDropTest : public ColorTransferTest
{
protected:
    QString writePicture(const QString& name, QRgb fill)
    {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(fill);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    QRgb shownPixel() const { return c.pictureArea->surface().shownImage().pixel(150, 120); }
    // Dropped files load on another thread: until the picture, or the sentence why not, came.
    void waitForLoad()
    {
        ASSERT_TRUE(test::waitUntil([&] { return !window.imageSelector().loading(); }));
    }

    QTemporaryDir dir;
};

TEST_F(PictureDropTest, ADroppedFileShowsAsLoadImageWouldShowIt)
{
    const QString path = writePicture("dropped.png", qRgb(10, 20, 30));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(drop(c.pictureArea, &data));
    waitForLoad();
    EXPECT_TRUE(c.loadImageOption->isChecked());
    EXPECT_EQ(c.imagePathField->text(), path);
    EXPECT_FALSE(c.refreshButton->isEnabled());
    EXPECT_EQ(shownPixel(), qRgb(10, 20, 30));
}

TEST_F(PictureDropTest, DroppedPictureDataShows)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    QMimeData data;
    data.setImageData(picture);
    EXPECT_TRUE(drop(c.pictureArea, &data));
    waitForLoad(); // decoded on the load threads, as files are
    EXPECT_TRUE(c.loadImageOption->isChecked());
    EXPECT_EQ(shownPixel(), qRgb(200, 100, 50));
}

TEST_F(PictureDropTest, AFileThatIsNoPictureChangesNothingAndSaysSo)
{
    const QString path = writePicture("first.png", qRgb(10, 20, 30));
    QMimeData first;
    first.setUrls({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(drop(c.pictureArea, &first));
    waitForLoad();

    const QString notes = dir.filePath("notes.png");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QMimeData second;
    second.setUrls({QUrl::fromLocalFile(notes)});
    drop(c.pictureArea, &second);
    waitForLoad();
    EXPECT_TRUE(problemShown().contains("notes.png"));
    EXPECT_EQ(c.imagePathField->text(), path);
    EXPECT_EQ(shownPixel(), qRgb(10, 20, 30));

    // Text and remote addresses are no pictures to take.
    EXPECT_FALSE(drop(c.pictureArea, textData("/tmp/x.png").get()));
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/x.png")});
    EXPECT_FALSE(drop(c.pictureArea, &remote));
}

// Before, "No such file or directory": the name went to the system as UTF-8 of what Qt made of
// it. It shows, and "Load image:" opens it again while the field shows its name.
TEST_F(PictureDropTest, AFileWhoseNameIsNotUtf8Shows)
{
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xFF\xFE.png";
    const QString stand = writePicture("stand-in.png", qRgb(10, 20, 30));
    ASSERT_EQ(::rename(QFile::encodeName(stand).constData(), name.constData()), 0);
    QMimeData data;
    data.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    EXPECT_TRUE(drop(c.pictureArea, &data));
    EXPECT_EQ(problemShown(), QString());
    EXPECT_EQ(shownPixel(), qRgb(10, 20, 30));
    EXPECT_EQ(c.imagePathField->text(), QFile::decodeName(name));

    c.rgbSpectrumOption->click();
    c.loadImageOption->click();
    EXPECT_EQ(problemShown(), QString());
    EXPECT_EQ(shownPixel(), qRgb(10, 20, 30));
}

// A program that offers a picture and then delivers no bytes of it; before, the drop said
// "Unsupported image format".
TEST_F(PictureDropTest, ADropThatDeliversNoBytesSaysItHeldNoPicture)
{
    const QString path = writePicture("first.png", qRgb(10, 20, 30));
    QMimeData first;
    first.setUrls({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(drop(c.pictureArea, &first));
    waitForLoad();

    QMimeData empty;
    empty.setData("image/png", {});
    empty.setData("application/x-qt-image", {});
    drop(c.pictureArea, &empty);
    EXPECT_EQ(problemShown(), "What was dropped holds no picture.");
    EXPECT_EQ(shownPixel(), qRgb(10, 20, 30));
}

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

TEST_F(ColorTransferTest, BoxesTellWhatTheyAreAndWhichColorTheyHold)
{
    EXPECT_EQ(accessibleText(c.storedSlots[4], QAccessible::Name), "Stored color 5, empty");
    EXPECT_EQ(accessibleText(c.swatch, QAccessible::Name), "Current color, #FFFFFF");
    EXPECT_EQ(accessibleText(c.backgroundBand, QAccessible::Name), "Background color, #8080FF");
    EXPECT_EQ(accessibleText(c.firstColorBox, QAccessible::Name), "First spectrum color, #000000");
    EXPECT_EQ(accessibleText(c.secondColorBox, QAccessible::Name),
              "Second spectrum color, #FFFFFF");
    EXPECT_EQ(c.storedSlots[4]->toolTip(), "Stored color 5, empty");

    setColor(kNavy);
    QTest::mouseClick(c.storeButton, Qt::LeftButton);
    EXPECT_EQ(accessibleText(c.storedSlots[0], QAccessible::Name), "Stored color 1, #1A2B3C");
    EXPECT_EQ(accessibleText(c.swatch, QAccessible::Name), "Current color, #1A2B3C");
}

TEST_F(ColorTransferTest, SlotsShowTheNamesPalettesGiveTheirColors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("named.gpl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIMP Palette\nName: Named\n255 0 0\tSignal red\n0 0 255\t0000FF\n");
    file.close();
    ASSERT_EQ(window.storedColors().loadFromFile(path), "");
    EXPECT_EQ(accessibleText(c.storedSlots[0], QAccessible::Name),
              "Stored color 1, #FF0000, Signal red");
    EXPECT_EQ(c.storedSlots[0]->toolTip(), "Stored color 1, #FF0000, Signal red");
    EXPECT_EQ(accessibleText(c.storedSlots[1], QAccessible::Name), "Stored color 2, #0000FF");

    // A new color in the slot does not keep the old one's name.
    window.storedColors().setSlot(0, kNavy);
    EXPECT_EQ(accessibleText(c.storedSlots[0], QAccessible::Name), "Stored color 1, #1A2B3C");

    // A name that looks like markup shows as typed: an image tag must not load the file.
    const QString markup = "<img src=\"" + dir.filePath("x.png") + "\"> <b>bold</b>";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("GIMP Palette\n10 20 30\t" + markup + "\n").toUtf8());
    file.close();
    ASSERT_EQ(window.storedColors().loadFromFile(path), "");
    // What a tooltip shows: Qt reads a text that looks like markup as markup.
    const QString tip = c.storedSlots[0]->toolTip();
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_EQ(Qt::mightBeRichText(tip) ? shown.toPlainText() : tip,
              "Stored color 1, #0A141E, " + markup);
}

TEST_F(ColorTransferTest, TheSwatchTellsItsFormsAndContrastAfterEveryChange)
{
    auto told = [this] {
        const QString description = accessibleText(c.swatch, QAccessible::Description);
        EXPECT_EQ(c.swatch->toolTip(), description);
        return description;
    };
    EXPECT_EQ(told(), "#FFFFFF\n"
                      "rgb(255, 255, 255)\n"
                      "hsl(0, 0%, 100%)\n"
                      "Contrast with the background color #8080FF: 3.25:1\n"
                      "Normal text: AA fail, AAA fail\n"
                      "Large text: AA pass, AAA fail");

    // Each pass of a slot click changes it, down to the slot's color.
    window.storedColors().setSlot(0, kNavy);
    std::vector<QString> seen;
    QObject::connect(&window.editor(), &ColorEditor::colorShown, &window,
                     [&] { seen.push_back(told()); });
    QTest::mouseClick(c.storedSlots[0], Qt::LeftButton);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "#1A2B3C\n"
                           "rgb(26, 43, 60)\n"
                           "hsl(210, 39.5%, 16.9%)\n"
                           "Contrast with the background color #8080FF: 4.43:1\n"
                           "Normal text: AA fail, AAA fail\n"
                           "Large text: AA pass, AAA fail");
    EXPECT_NE(seen[0], seen[1]);

    // A new background changes the contrast.
    test::typeOver(c.redField, "255");
    test::typeOver(c.greenField, "255");
    test::typeOver(c.blueField, "255");
    ASSERT_TRUE(test::chooseMenuItem(window, c.setBackgroundAction));
    window.storedColors().useSlot(0);
    EXPECT_TRUE(told().contains("Contrast with the background color #FFFFFF: 14.43:1"));

    // At the widest contrast every verdict passes.
    test::typeOver(c.redField, "0");
    test::typeOver(c.greenField, "0");
    test::typeOver(c.blueField, "0");
    EXPECT_EQ(told(), "#000000\n"
                      "rgb(0, 0, 0)\n"
                      "hsl(0, 0%, 0%)\n"
                      "Contrast with the background color #FFFFFF: 21.00:1\n"
                      "Normal text: AA pass, AAA pass\n"
                      "Large text: AA pass, AAA pass");

    // 4.4997:1 is cut, not rounded up to a figure that would pass.
    test::typeOver(c.redField, "239");
    EXPECT_TRUE(told().contains("#FFFFFF: 4.49:1\nNormal text: AA fail, AAA fail"));
}

} // namespace
} // namespace velmora
