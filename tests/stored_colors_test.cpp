#include "window/stored_colors.h"

#include "color/palette_file.h"
#include "full_disk.h"
#include "test_support.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPalette>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using test::rgb;

class StoredColorsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    void type(QLineEdit* field, const QString& text) { test::typeOver(field, text); }
    void typeColor(int red, int green, int blue)
    {
        type(c.redField, QString::number(red));
        type(c.greenField, QString::number(green));
        type(c.blueField, QString::number(blue));
    }
    void storeCurrent() { QTest::mouseClick(c.storeButton, Qt::LeftButton); }
    void choose(QAction* item) { ASSERT_TRUE(test::chooseMenuItem(window, item)); }
    void clickSlot(int i) { QTest::mouseClick(c.storedSlots[i], Qt::LeftButton); }

    std::vector<ColorValue> slotColors() const
    {
        std::vector<ColorValue> colors;
        for (const ColorBox* slot : c.storedSlots)
            colors.push_back(slot->color());
        return colors;
    }
    std::vector<QString> fields() const
    {
        return {c.redField->text(), c.greenField->text(), c.blueField->text()};
    }
    int storeIndex() { return window.storedColors().storeIndex(); }

    MainWindow window;
    const Controls& c = window.controls();
};

TEST_F(StoredColorsTest, StoresFillTheSlotsInOrderAndWrapAfter32)
{
    storeCurrent();
    EXPECT_EQ(c.storedSlots[0]->color(), kWhite);
    EXPECT_EQ(storeIndex(), 1);

    for (int i = 1; i <= 32; ++i) {
        typeColor(i, 0, 0);
        storeCurrent();
        EXPECT_EQ(storeIndex(), (i + 1) % 32) << "after store " << i;
    }
    // Store 32 (red 31) went to slot 31; store 33 (red 32) wrapped to slot 0.
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(32, 0, 0));
    for (int i = 1; i < 32; ++i)
        EXPECT_EQ(c.storedSlots[i]->color(), rgb(i, 0, 0)) << "slot " << i;
    EXPECT_EQ(storeIndex(), 1);
}

TEST_F(StoredColorsTest, StoreAndAverageShareTheCursorAndSlotClicksLeaveIt)
{
    typeColor(10, 20, 30);
    storeCurrent();
    choose(c.averageAction);
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(10, 20, 30));
    // (10+128)/2 = 69, (20+128)/2 = 74, (30+255)/2 = 142.5, which goes to the even 142.
    EXPECT_EQ(c.storedSlots[1]->color(), rgb(69, 74, 142));
    EXPECT_EQ(storeIndex(), 2);

    clickSlot(5);
    EXPECT_EQ(storeIndex(), 2);
    typeColor(1, 2, 3);
    storeCurrent();
    EXPECT_EQ(c.storedSlots[2]->color(), rgb(1, 2, 3));
    EXPECT_EQ(c.storedSlots[6]->color(), kWhite);
}

TEST_F(StoredColorsTest, AverageAtStartRoundsTiesToEven)
{
    choose(c.averageAction);
    // White and #8080FF: red and green sums of 383 give 191.5, stored as 192.
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(192, 192, 255));
    EXPECT_EQ(c.swatch->color(), kWhite) << "the current color stays";
    EXPECT_EQ(c.backgroundBand->color(), rgb(128, 128, 255));
    EXPECT_EQ(fields(), (std::vector<QString>{"255", "255", "255"}));
}

TEST_F(StoredColorsTest, AverageOfChannelPairs)
{
    struct Pair
    {
        int background, swatch, average;
    };
    const Pair pairs[] = {{0, 1, 0},       {1, 2, 2},       {2, 3, 2},       {254, 255, 254},
                          {127, 128, 128}, {190, 191, 190}, {191, 192, 192}, {0, 255, 128}};
    int slot = 0;
    for (const Pair& p : pairs) {
        SCOPED_TRACE(testing::Message() << p.background << " and " << p.swatch);
        typeColor(p.background, p.background, p.background);
        choose(c.setBackgroundAction);
        typeColor(p.swatch, p.swatch, p.swatch);
        choose(c.averageAction);
        EXPECT_EQ(c.storedSlots[slot++]->color(), rgb(p.average, p.average, p.average));
    }
}

TEST_F(StoredColorsTest, AverageReadsTheSwatchWhileAFieldIsEmpty)
{
    typeColor(10, 20, 30);
    type(c.greenField, "");
    choose(c.averageAction);
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(69, 74, 142));
    EXPECT_EQ(storeIndex(), 1);
}

TEST_F(StoredColorsTest, SetBackgroundChangesTheShapeAndNothingElse)
{
    storeCurrent();
    typeColor(18, 52, 86);
    const auto slotsBefore = slotColors();
    choose(c.setBackgroundAction);
    EXPECT_EQ(c.backgroundBand->color(), rgb(18, 52, 86));
    EXPECT_EQ(slotColors(), slotsBefore);
    EXPECT_EQ(storeIndex(), 1);
    EXPECT_EQ(c.swatch->color(), rgb(18, 52, 86));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));

    // The average of a color with itself is that color.
    choose(c.averageAction);
    EXPECT_EQ(c.storedSlots[1]->color(), rgb(18, 52, 86));
}

TEST_F(StoredColorsTest, StoreAndSetBackgroundDoNothingWhileAFieldIsNoNumber)
{
    for (const char* text : {"", "ab", "-", ".", "1e"}) {
        SCOPED_TRACE(text);
        typeColor(18, 52, 86);
        type(c.greenField, text);
        ASSERT_EQ(c.greenField->text(), text);
        const auto slotsBefore = slotColors();
        const int indexBefore = storeIndex();
        storeCurrent();
        choose(c.setBackgroundAction);
        EXPECT_EQ(slotColors(), slotsBefore);
        EXPECT_EQ(storeIndex(), indexBefore);
        EXPECT_EQ(c.backgroundBand->color(), rgb(128, 128, 255));
    }
}

TEST_F(StoredColorsTest, NumbersOutsideTheChannelRangeAreClamped)
{
    // The editor rewrites such texts as soon as they are typed; hold it off, so that the fields
    // show what the store and the background command themselves make of them.
    for (auto [field, text] :
         {std::pair{c.redField, "-5"}, {c.greenField, "300"}, {c.blueField, "9e9"}}) {
        const QSignalBlocker editorAway(field);
        field->setText(text);
    }
    storeCurrent();
    choose(c.setBackgroundAction);
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(0, 255, 255));
    EXPECT_EQ(c.backgroundBand->color(), rgb(0, 255, 255));
    EXPECT_EQ(storeIndex(), 1);
}

TEST_F(StoredColorsTest, SlotClickWritesRedGreenBlueInTurnEachWithItsOwnPass)
{
    typeColor(18, 52, 86);
    storeCurrent();
    clickSlot(1); // never written: white
    ASSERT_EQ(fields(), (std::vector<QString>{"255", "255", "255"}));

    std::vector<QString> writes;
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField})
        QObject::connect(field, &QLineEdit::textChanged, &window,
                         [&writes, field] { writes.push_back(field->objectName()); });
    std::vector<ColorValue> passes;
    QObject::connect(&window.editor(), &ColorEditor::colorShown, &window,
                     [&] { passes.push_back(c.swatch->color()); });

    clickSlot(0);
    EXPECT_EQ(writes, (std::vector<QString>{"txtRed", "txtgreen", "txtblue"}));
    // The editor passes through the intermediate colors.
    EXPECT_EQ(passes,
              (std::vector<ColorValue>{rgb(18, 255, 255), rgb(18, 52, 255), rgb(18, 52, 86)}));
    EXPECT_EQ(fields(), (std::vector<QString>{"18", "52", "86"}));
    EXPECT_EQ(c.hexField->text(), "123456");
    EXPECT_EQ(c.storedSlots[0]->color(), rgb(18, 52, 86));
    EXPECT_EQ(storeIndex(), 1);

    // Red already reads 18: only green and blue are written, each with one pass.
    type(c.greenField, "0");
    type(c.blueField, "0");
    writes.clear();
    passes.clear();
    clickSlot(0);
    EXPECT_EQ(writes, (std::vector<QString>{"txtgreen", "txtblue"}));
    EXPECT_EQ(passes, (std::vector<ColorValue>{rgb(18, 52, 0), rgb(18, 52, 86)}));
}

TEST_F(StoredColorsTest, SlotClickWhoseTextsEqualTheFieldsRaisesNothing)
{
    int changes = 0;
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField, c.hexField})
        QObject::connect(field, &QLineEdit::textChanged, &window, [&changes] { ++changes; });
    const QSignalSpy passes(&window.editor(), &ColorEditor::colorShown);
    clickSlot(7); // white, as the fields read 255, 255, 255
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(passes.count(), 0);
    EXPECT_EQ(fields(), (std::vector<QString>{"255", "255", "255"}));
}

TEST_F(StoredColorsTest, SlotHoldingTheStartAverageGivesC0C0FF)
{
    choose(c.averageAction);
    typeColor(1, 2, 3);
    clickSlot(0);
    EXPECT_EQ(fields(), (std::vector<QString>{"192", "192", "255"}));
    EXPECT_EQ(c.hexField->text(), "C0C0FF");
}

// The marks as they show on the screen, in the window's light palette and in a dark one: an empty
// slot differs from a stored white at its edge, the next store's slot has a corner mark, and the
// middle of every slot shows its color.
class SlotMarksTest : public StoredColorsTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            window.setPalette(QPalette(QColor(45, 45, 48))); // a dark desktop's palette
        StoredColorsTest::SetUp();
    }
    QImage shown(int slot) const { return c.storedSlots[slot]->grab().toImage(); }
    static QColor middle(const QImage& image) { return image.pixelColor(image.rect().center()); }
    // Pixels of the row just inside the sunken border that are not white, the corner left out.
    static int markedOnTopEdge(const QImage& image)
    {
        int marked = 0;
        const int y = ColorBox::kSunkenBorder + 1;
        for (int x = 12; x < image.width() - 4; ++x)
            marked += image.pixelColor(x, y) != Qt::white;
        return marked;
    }
    // Black in the top-left corner, edged with white, as it shows on any color.
    static bool hasCornerMark(const QImage& image)
    {
        const int inside = ColorBox::kSunkenBorder;
        return image.pixelColor(inside + 1, inside) == Qt::black &&
               image.pixelColor(inside + 7, inside) == Qt::white &&
               image.pixelColor(inside, inside + 7) == Qt::white;
    }
};

TEST_P(SlotMarksTest, AnEmptySlotDiffersFromAStoredWhiteAndTheNextStoreIsMarked)
{
    typeColor(255, 255, 255);
    storeCurrent(); // a stored white in slot 0
    const QImage storedWhite = shown(0);
    const QImage empty = shown(2);
    EXPECT_EQ(middle(storedWhite), Qt::white);
    EXPECT_EQ(middle(empty), Qt::white);
    EXPECT_EQ(markedOnTopEdge(storedWhite), 0);
    EXPECT_GT(markedOnTopEdge(empty), 5) << "no dashed edge on the empty slot";
    const QRgb mid = c.storedSlots[2]->palette().color(QPalette::Mid).rgb();
    const int y = ColorBox::kSunkenBorder + 1;
    EXPECT_TRUE(empty.pixel(12, y) == mid || empty.pixel(13, y) == mid)
        << "the edge is not in the window's mid tone";
    EXPECT_NE(mid, QColor(Qt::white).rgb());

    EXPECT_TRUE(hasCornerMark(shown(1))) << "the next store writes slot 1";
    EXPECT_FALSE(hasCornerMark(storedWhite));
    EXPECT_FALSE(hasCornerMark(empty));

    typeColor(0, 0, 0);
    storeCurrent();
    EXPECT_EQ(middle(shown(1)), Qt::black);
    EXPECT_FALSE(hasCornerMark(shown(1)));
    EXPECT_TRUE(hasCornerMark(shown(2))) << "the mark moves with the cursor";
    window.history().undo();
    EXPECT_TRUE(hasCornerMark(shown(1))) << "and back with an undo";
    EXPECT_GT(markedOnTopEdge(shown(1)), 5) << "slot 1 is empty again";
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, SlotMarksTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Dark" : "Light";
                         });

TEST_F(StoredColorsTest, AnEmptySlotSaysSoToScreenReadersAndAClickStillGivesWhite)
{
    EXPECT_EQ(c.storedSlots[3]->accessibleName(), "Stored color 4, empty");
    typeColor(1, 2, 3);
    clickSlot(3);
    EXPECT_EQ(fields(), (std::vector<QString>{"255", "255", "255"}));
    storeCurrent();
    EXPECT_EQ(c.storedSlots[0]->accessibleName(), "Stored color 1, #FFFFFF");
}

// Saving and loading through the File menu and the real file dialog.
class StoredColorsFileTest : public StoredColorsTest
{
protected:
    // Chooses the menu item and names path in the file dialog that it opens.
    void chooseWithFile(QAction* item, const QString& path)
    {
        test::whenBoxOpens<QFileDialog>(
            [path](QFileDialog* dialog) { test::chooseFile(dialog, path); });
        choose(item);
    }
    // The sentence of the problem box, once it shows; the box is then closed.
    QString problemShown()
    {
        QMessageBox* box = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (box = window.findChild<QMessageBox*>("problem")) != nullptr; }, 2000);
        if (!shown)
            return {};
        const QString text = box->text();
        box->close();
        return text;
    }
    void writeFile(const QString& path, const std::string& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    void fillSomeSlots()
    {
        for (int i = 0; i < 5; ++i) {
            typeColor(10 * i, 20 * i, 255 - i);
            storeCurrent();
        }
    }

    QTemporaryDir dir;
};

TEST_F(StoredColorsFileTest, SavedColorsLoadBackIntoTheirSlots)
{
    fillSomeSlots();
    const auto saved = slotColors();
    const QString path = dir.filePath("mine.gpl");
    chooseWithFile(c.saveStoredAction, path);

    // Only the five slots that hold a stored color, titled after the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<ColorValue> five(saved.begin(), saved.begin() + 5);
    EXPECT_EQ(file.readAll().toStdString(), writeGimpPalette(five, {}, "mine"));

    typeColor(1, 1, 1);
    for (int i = 0; i < 3; ++i)
        storeCurrent();
    chooseWithFile(c.loadStoredAction, path);
    EXPECT_EQ(slotColors(), saved);
    EXPECT_EQ(storeIndex(), 5) << "the next store writes the slot after the loaded colors";
}

// Names are kept as the file holds them: a save of what was loaded loads and saves the same again,
// whatever characters the names hold.
TEST_F(StoredColorsFileTest, NamesSurviveEverySaveAndLoad)
{
    const QString path = dir.filePath("names.gpl");
    writeFile(path, "GIMP Palette\n1 2 3\t\xEF\xBB\xBF \xEF\xBB\xBFmarked\n4 5 6\tgr\xC3\xBCn\n");
    ASSERT_EQ(window.storedColors().loadFromFile(path), "");
    const QChar mark(0xFEFF);
    EXPECT_EQ(c.storedSlots[0]->colorName(), mark + QStringLiteral(" ") + mark + "marked");
    EXPECT_EQ(c.storedSlots[1]->colorName(), QString::fromUtf8("gr\xC3\xBCn"));

    const QString once = dir.filePath("once.gpl");
    const QString twice = dir.filePath("twice.gpl");
    ASSERT_EQ(window.storedColors().saveToFile(once), "");
    ASSERT_EQ(window.storedColors().loadFromFile(once), "");
    ASSERT_EQ(window.storedColors().saveToFile(twice), "");
    QFile first(once), second(twice);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // The titles differ with the file names; every color line is the same.
    EXPECT_EQ(first.readAll().replace("once", "twice"), second.readAll());
}

TEST_F(StoredColorsFileTest, AShortPaletteFillsTheFirstSlotsAndWhitensTheRest)
{
    fillSomeSlots();
    const QString path = dir.filePath("three.gpl");
    writeFile(path, "GIMP Palette\r\n# from elsewhere\r\n1 2 3\tone\r\n4 5 6\r\n7 8 9 nine\r\n");
    chooseWithFile(c.loadStoredAction, path);
    std::vector<ColorValue> expected(32, kWhite);
    expected[0] = rgb(1, 2, 3);
    expected[1] = rgb(4, 5, 6);
    expected[2] = rgb(7, 8, 9);
    EXPECT_EQ(slotColors(), expected);
    EXPECT_EQ(storeIndex(), 3);
}

TEST_F(StoredColorsFileTest, APaletteLargerThanTheGridFillsAll32Slots)
{
    std::vector<ColorValue> colors;
    for (int i = 0; i < 40; ++i)
        colors.push_back(rgb(i, i, i));
    const QString path = dir.filePath("forty.gpl");
    writeFile(path, writeGimpPalette(colors));
    EXPECT_EQ(window.storedColors().loadFromFile(path),
              "Only the first 32 of the 40 colors in \"forty.gpl\" were loaded, as there are 32 "
              "slots.");
    EXPECT_EQ(slotColors(), std::vector<ColorValue>(colors.begin(), colors.begin() + 32));
    EXPECT_EQ(storeIndex(), 0);
}

TEST_F(StoredColorsFileTest, AMalformedPaletteChangesNothingAndNamesFileAndLine)
{
    fillSomeSlots();
    const auto before = slotColors();
    const int indexBefore = storeIndex();
    const QString path = dir.filePath("bad.gpl");
    writeFile(path, "GIMP Palette\nName: x\n1 2 3\n4 256 6\n");
    chooseWithFile(c.loadStoredAction, path);
    EXPECT_EQ(problemShown(),
              "Could not load stored colors from \"bad.gpl\": line 4 has a channel outside 0 to "
              "255.");
    EXPECT_EQ(slotColors(), before);
    EXPECT_EQ(storeIndex(), indexBefore);

    writeFile(path, "just some text\n");
    EXPECT_EQ(window.storedColors().loadFromFile(path),
              "Could not load stored colors from \"bad.gpl\": line 1 is not \"GIMP Palette\", so "
              "this is not a GIMP palette.");
    EXPECT_EQ(slotColors(), before);
}

TEST_F(StoredColorsFileTest, ANameWithoutAnExtensionGetsGpl)
{
    fillSomeSlots();
    chooseWithFile(c.saveStoredAction, dir.filePath("plain"));
    EXPECT_TRUE(QFile::exists(dir.filePath("plain.gpl")));
    EXPECT_FALSE(QFile::exists(dir.filePath("plain")));
    // Saving as "plain" again asks about the file it would replace, "plain.gpl".
    QString question;
    test::whenBoxOpens<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    chooseWithFile(c.saveStoredAction, dir.filePath("plain"));
    EXPECT_TRUE(question.contains("plain.gpl")) << question.toStdString();
    // Any other extension is the user's choice and stays.
    ASSERT_EQ(window.storedColors().saveToFile(dir.filePath("colors.txt")), "");
    EXPECT_TRUE(QFile::exists(dir.filePath("colors.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("colors.txt.gpl")));
}

TEST_F(StoredColorsFileTest, FailedLoadsAndSavesLeaveEverythingAsItWas)
{
    fillSomeSlots();
    const auto before = slotColors();
    const QString missing = dir.filePath("missing.gpl");
    EXPECT_TRUE(window.storedColors().loadFromFile(missing).startsWith(
        "Could not load stored colors from \"missing.gpl\": "));
    EXPECT_EQ(slotColors(), before);

    const QString nowhere = dir.filePath("no such folder/out.gpl");
    chooseWithFile(c.saveStoredAction, nowhere);
    EXPECT_EQ(problemShown(), QStringLiteral("Could not save \"out.gpl\" in the folder \"%1\": No "
                                             "such file or directory.")
                                  .arg(dir.filePath("no such folder")));
    EXPECT_FALSE(QFile::exists(nowhere));

    // Saving over a longer file replaces it whole: no bytes of the old one are left behind.
    const QString older = dir.filePath("older.gpl");
    writeFile(older, writeGimpPalette(std::vector<ColorValue>(200, kBlack)));
    ASSERT_EQ(window.storedColors().saveToFile(older), "");
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto now = slotColors();
    EXPECT_EQ(file.readAll().toStdString(),
              writeGimpPalette(std::vector<ColorValue>(now.begin(), now.begin() + 5), {}, "older"));
}

TEST_F(StoredColorsFileTest, SaveOnAFullDiskKeepsTheOldPaletteAndSaysSo)
{
    const QString path = dir.filePath("mine.gpl");
    const std::string old = writeGimpPalette(std::vector<ColorValue>(32, kBlack));
    writeFile(path, old);
    fillSomeSlots();
    // The dialog asks before replacing the file; the user says yes.
    test::whenBoxOpens<QMessageBox>([](QMessageBox* box) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
    });
    {
        // A full disk: before, the palette was cut to its first 100 bytes and nothing was said.
        const test::FileSizeLimit full(100);
        chooseWithFile(c.saveStoredAction, path);
    }
    EXPECT_EQ(problemShown(),
              QStringLiteral("Could not save \"mine.gpl\" in the folder \"%1\": File too large.")
                  .arg(dir.path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.gpl"});
}

} // namespace
} // namespace velmora
