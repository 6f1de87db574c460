// Palettes of every format through the window's File menu and the real file dialog: loaded into
// the slots with their names, saved back to the same bytes, chosen by extension or by the
// dialog's filter, refused whole when damaged, and a save that cannot keep names says so.

#include "palettes/palette_formats.h"
#include "test_support.h"
#include "window/controls.h"
#include "window/main_window.h"
#include "window/stored_colors.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace velmora {
namespace {

using test::rgb;

} // namespace

void PrintTo(PaletteFormat format, std::ostream* out)
{
    *out << paletteExtension(format).toStdString();
}

namespace {

const std::vector<ColorValue> kColors = {rgb(26, 43, 60), rgb(255, 128, 0), rgb(0, 0, 0)};
const std::vector<std::string> kNames = {"night-sky", "accent", "ink"};

class PaletteWindowTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::showWindow(window)); }

    void chooseWithFile(QAction* item, const QString& path)
    {
        test::whenBoxOpens<QFileDialog>(
            [path](QFileDialog* dialog) { test::chooseFile(dialog, path); });
        ASSERT_TRUE(test::chooseMenuItem(window, item));
    }
    QString problemShown()
    {
        QMessageBox* box = nullptr;
        if (!test::waitUntil([&] { return (box = window.findChild<QMessageBox*>("problem")); }))
            return {};
        const QString text = box->text();
        box->close();
        return text;
    }
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QString fileOf(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(dir, name, bytes);
    }
    std::vector<ColorValue> slotColors(std::size_t count) const
    {
        std::vector<ColorValue> colors;
        for (std::size_t i = 0; i < count; ++i)
            colors.push_back(c.storedSlots[i]->color());
        return colors;
    }
    std::vector<std::string> slotNames(std::size_t count) const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(c.storedSlots[i]->colorName().toStdString());
        return names;
    }

    QTemporaryDir dir;
    MainWindow window;
    const Controls& c = window.controls();
};

class PaletteFilesTest : public PaletteWindowTest, public testing::WithParamInterface<PaletteFormat>
{
};

TEST_P(PaletteFilesTest, LoadsIntoTheSlotsAndSavesTheSameBytes)
{
    const QString extension = paletteExtension(GetParam());
    const QByteArray original = writePalette(GetParam(), kColors, kNames, "palette");
    const QString path = fileOf("palette." + extension, original);
    chooseWithFile(c.loadStoredAction, path);
    EXPECT_EQ(slotColors(3), kColors);
    if (paletteKeepsNames(GetParam())) {
        EXPECT_EQ(slotNames(3), kNames);
    }
    EXPECT_EQ(c.storedSlots[3]->color(), kWhite);

    const QString saved = dir.filePath("palette-again." + extension);
    chooseWithFile(c.saveStoredAction, saved);
    if (paletteKeepsNames(GetParam())) {
        EXPECT_EQ(contents(saved), writePalette(GetParam(), kColors, kNames, "palette-again"));
    } else {
        EXPECT_EQ(contents(saved), original);
    }
}

TEST_P(PaletteFilesTest, ADamagedFileChangesNothingAndSaysWhy)
{
    const QByteArray whole = writePalette(GetParam(), kColors, kNames, "palette");
    // Cut inside its last color, every format is refused, naming where; but a style sheet is
    // read for whatever colors it holds, and refused only when it holds none.
    const QByteArray damaged = GetParam() == PaletteFormat::Css
                                   ? QByteArray("a { color: var(--x); }")
                                   : whole.left(whole.size() - 5) + "\x01zz";
    const QString path = fileOf("cut." + paletteExtension(GetParam()), damaged);
    const std::vector<ColorValue> before = slotColors(32);
    chooseWithFile(c.loadStoredAction, path);
    const QString said = problemShown();
    EXPECT_TRUE(said.startsWith("Could not load stored colors from \"cut.")) << said.toStdString();
    EXPECT_EQ(slotColors(32), before);
}

// A file larger than any palette is refused before it is read, whatever its format.
TEST_P(PaletteFilesTest, AFileOf17MbIsRefusedUnread)
{
    const QByteArray start = writePalette(GetParam(), kColors, kNames, "palette");
    const QString path =
        fileOf("large." + paletteExtension(GetParam()), start + QByteArray(17 * 1024 * 1024, '\n'));
    const std::vector<ColorValue> before = slotColors(32);
    chooseWithFile(c.loadStoredAction, path);
    const QString said = problemShown();
    EXPECT_TRUE(said.contains("larger than")) << said.toStdString();
    EXPECT_EQ(slotColors(32), before);
}

INSTANTIATE_TEST_SUITE_P(PaletteFiles, PaletteFilesTest, testing::ValuesIn(allPaletteFormats()),
                         [](const auto& info) {
                             return paletteExtension(info.param).toStdString();
                         });

using PaletteFileChoices = PaletteWindowTest;

// A name without an extension takes the one of the filter chosen in the dialog, and the file
// is written in that format.
TEST_F(PaletteFileChoices, TheDialogsFilterChoosesTheFormatOfANameWithoutExtension)
{
    QTest::mouseClick(c.storeButton, Qt::LeftButton);
    const QString path = dir.filePath("swatches");
    test::whenBoxOpens<QFileDialog>([path](QFileDialog* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const int ase = types->findText(QStringLiteral("Adobe Swatch Exchange (*.ase)"));
        ASSERT_GE(ase, 0);
        types->setFocus();
        while (types->currentIndex() < ase)
            QTest::keyClick(types, Qt::Key_Down); // as a user picks it, so the dialog hears it
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setFocus();
        test::chooseFile(dialog, path);
    });
    ASSERT_TRUE(test::chooseMenuItem(window, c.saveStoredAction));
    EXPECT_TRUE(contents(path + ".ase").startsWith("ASEF"));
}

TEST_F(PaletteFileChoices, ASaveThatCannotKeepTheNamesSaysSo)
{
    QTest::mouseClick(c.storeButton, Qt::LeftButton);
    chooseWithFile(c.loadStoredAction,
                   fileOf("named.gpl", writePalette(PaletteFormat::Gimp, kColors, kNames, "n")));
    chooseWithFile(c.saveStoredAction, dir.filePath("plain.hex"));
    EXPECT_EQ(problemShown(), "The colors were saved in \"plain.hex\", but not their names: Hex "
                              "list files hold none.");
    EXPECT_EQ(contents(dir.filePath("plain.hex")), "1A2B3C\nFF8000\n000000\n");
}

// Where the palette dialogs open: in the folder of the last palette loaded or saved, while that
// folder is there, else in the documents folder (the pictures folder is the picture dialog's).
struct FolderCase
{
    const char* name;
    QAction* Controls::*item; // the dialog's File menu item
    bool loadedBefore;        // a palette was loaded from a folder of its own first
    bool thatFolderRemoved;
    bool opensInThatFolder; // else in the documents folder
};

void PrintTo(const FolderCase& folderCase, std::ostream* out)
{
    *out << folderCase.name;
}

class PaletteDialogFolder : public PaletteWindowTest, public testing::WithParamInterface<FolderCase>
{
};

QString canonical(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

TEST_P(PaletteDialogFolder, OpensInTheLastPalettesFolderOrInDocuments)
{
    const FolderCase& k = GetParam();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_NE(documents, pictures);
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(pictures));
    auto last = std::make_unique<QTemporaryDir>();
    const QString lastFolder = canonical(last->path());
    if (k.loadedBefore) {
        chooseWithFile(c.loadStoredAction,
                       test::writeFile(*last, "before.gpl",
                                       writePalette(PaletteFormat::Gimp, kColors, kNames, "b")));
        ASSERT_EQ(c.storedSlots[0]->color(), kColors[0]) << "the palette was not loaded";
    }
    if (k.thatFolderRemoved)
        last.reset();

    QString openedIn;
    test::whenBoxOpens<QFileDialog>([&](QFileDialog* dialog) {
        openedIn = canonical(dialog->directory().absolutePath());
        dialog->reject();
    });
    ASSERT_TRUE(test::chooseMenuItem(window, c.*k.item));
    ASSERT_TRUE(test::waitUntil([&] { return !openedIn.isEmpty(); }));
    EXPECT_EQ(openedIn, k.opensInThatFolder ? lastFolder : canonical(documents));
}

const FolderCase folderCases[] = {
    {"first_save", &Controls::saveStoredAction, false, false, false},
    {"first_load", &Controls::loadStoredAction, false, false, false},
    {"save_after_a_load", &Controls::saveStoredAction, true, false, true},
    {"load_after_a_load", &Controls::loadStoredAction, true, false, true},
    {"save_once_that_folder_is_gone", &Controls::saveStoredAction, true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Folders, PaletteDialogFolder, testing::ValuesIn(folderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.name);
                         });

// Only a palette larger than the grid is cut, and only then does the load say so.
TEST_F(PaletteFileChoices, OnlyAPaletteLargerThanTheGridIsCutAndSaysSo)
{
    struct Size
    {
        int colors;
        const char* said;
    };
    const Size sizes[] = {
        {32, ""},
        {33, "Only the first 32 of the 33 colors in \"33.gpl\" were loaded, as there are 32 "
             "slots."},
    };
    for (const Size& size : sizes) {
        QByteArray palette = "GIMP Palette\nName: sizes\n#\n";
        for (int i = 0; i < size.colors; ++i)
            palette += QByteArray::number(i) + " 0 0\tred " + QByteArray::number(i) + "\n";
        const QString path = fileOf(QString::number(size.colors) + ".gpl", palette);
        EXPECT_EQ(window.storedColors().loadFromFile(path).toStdString(), size.said);
        for (int i = 0; i < kStoredColorSlots; ++i)
            EXPECT_EQ(c.storedSlots[i]->color(), rgb(i, 0, 0)) << size.colors << " colors, " << i;
        EXPECT_EQ(window.storedColors().storeIndex(), 0) << size.colors;
    }
}

} // namespace
} // namespace velmora
