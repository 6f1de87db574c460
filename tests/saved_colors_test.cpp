// The stored colors between runs: windows started one after another on the same data and config
// locations, as the program starts again after a quit. Every test gets a home of its own in a
// temporary folder, with Qt's test locations under it, so no test sees another's files and none
// touches the user's.

#include "closed_folder.h"
#include "color/palette_file.h"
#include "files/kept_file.h"
#include "full_disk.h"
#include "hang_guard.h"
#include "test_support.h"
#include "window/controls.h"
#include "window/kept_settings.h"
#include "window/main_window.h"
#include "window/saved_colors.h"
#include "window/stored_colors.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::rgb;
const ColorValue kNavy = rgb(26, 43, 60); // #1A2B3C

// What a restart must bring back.
struct Kept
{
    std::vector<ColorValue> colors;
    std::vector<QString> names;
    std::vector<bool> stored;
    int storeIndex;
    ColorValue background;
    bool includeHash;

    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Kept& k)
{
    out << "cursor " << k.storeIndex << ", background " << k.background << ", hash "
        << k.includeHash << ", slots";
    for (std::size_t i = 0; i < k.colors.size(); ++i)
        out << " " << k.colors[i] << (k.stored[i] ? "*" : "") << k.names[i].toStdString();
    return out;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class SavedColorsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        m_realHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        files = {SavedColors::defaultPalettePath(), KeptSettings::defaultPath()};
        // Never anything but the temporary home.
        ASSERT_TRUE(files.palette.startsWith(home.path() + "/.qttest/"))
            << files.palette.toStdString();
        ASSERT_TRUE(files.settings.startsWith(home.path() + "/.qttest/"));
    }
    void TearDown() override
    {
        window.reset();
        qputenv("HOME", m_realHome);
    }

    // A run of the program: a window that brings back the last run's colors.
    MainWindow& start()
    {
        window.reset();
        window = std::make_unique<MainWindow>();
        window->keepColorsBetweenRuns();
        EXPECT_TRUE(test::showWindow(*window));
        return *window;
    }
    const Controls& c() const { return window->controls(); }
    StoredColors& stored() { return window->storedColors(); }
    QUndoStack& history() { return window->history(); }

    Kept kept() { return keptBy(*window); }
    static Kept keptBy(MainWindow& copy)
    {
        const Controls& w = copy.controls();
        StoredColors& s = copy.storedColors();
        Kept k{{},
               {},
               {},
               s.storeIndex(),
               w.backgroundBand->color(),
               w.includeHashAction->isChecked()};
        for (int i = 0; i < kStoredColorSlots; ++i) {
            k.colors.push_back(w.storedSlots[i]->color());
            k.names.push_back(w.storedSlots[i]->colorName());
            k.stored.push_back(s.holdsStoredColor(i));
        }
        return k;
    }
    Kept firstStart()
    {
        return {std::vector<ColorValue>(32, kWhite),
                std::vector<QString>(32),
                std::vector<bool>(32, false),
                0,
                rgb(128, 128, 255),
                true};
    }

    void storeColor(ColorValue color)
    {
        typeColor(color);
        QTest::mouseClick(c().storeButton, Qt::LeftButton);
    }
    void setBackground(ColorValue color)
    {
        typeColor(color);
        c().setBackgroundAction->trigger();
    }

    void typeColor(ColorValue color) { typeColorInto(c(), color); }
    static void typeColorInto(const Controls& w, ColorValue color)
    {
        test::typeOver(w.redField, QString::number(color.red()));
        test::typeOver(w.greenField, QString::number(color.green()));
        test::typeOver(w.blueField, QString::number(color.blue()));
    }

    // The sentences said in message boxes so far; the boxes are closed. A save says its failure
    // at once, a start with the first pass of the event loop.
    std::vector<QString> problemsShown()
    {
        std::vector<QString> sentences;
        QCoreApplication::processEvents();
        while (auto* box = window->findChild<QMessageBox*>("problem")) {
            sentences.push_back(box->text());
            box->setObjectName("answered");
            box->close();
        }
        return sentences;
    }

    // Every kept file has looked at the disk since its folder last changed: what another copy,
    // or a save that failed, left there has been taken or left by now.
    testing::AssertionResult keptFilesSettled()
    {
        QCoreApplication::processEvents(); // the folders' changes reach the watchers
        return test::waitUntil([this] {
            const QList<const KeptFile*> files = window->keptFiles();
            return files.size() == 2 &&
                   std::none_of(files.begin(), files.end(),
                                [](const KeptFile* file) { return file->settling(); });
        });
    }

    QTemporaryDir home;
    struct
    {
        QString palette;
        QString settings;
    } files;
    std::unique_ptr<MainWindow> window;

private:
    QByteArray m_realHome;
};

TEST_F(SavedColorsTest, TheFirstStartGivesWhiteSlotsAndSaysNothing)
{
    start();
    EXPECT_EQ(kept(), firstStart());
    EXPECT_TRUE(problemsShown().empty());
}

TEST_F(SavedColorsTest, SlotsNamesCursorBackgroundAndMarkComeBackAfterARestart)
{
    start();
    QTemporaryDir dir;
    const QString palette = dir.filePath("named.gpl");
    writeFile(palette, "GIMP Palette\n255 0 0\tSignal red\n0 128 0\n0 0 255\tDeep blue\n");
    ASSERT_EQ(stored().loadFromFile(palette), "");
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton); // slot 3, the cursor moves to 4
    stored().setSlot(10, rgb(1, 2, 3));                 // as a drop on slot 11 does
    typeColor(rgb(250, 240, 230));
    ASSERT_TRUE(test::chooseMenuItem(*window, c().setBackgroundAction));
    ASSERT_TRUE(test::chooseMenuItem(*window, c().includeHashAction));
    const Kept before = kept();
    ASSERT_EQ(before.storeIndex, 4);
    ASSERT_EQ(before.names[0], "Signal red");

    start();
    EXPECT_EQ(kept(), before);
    EXPECT_TRUE(problemsShown().empty());
    // The current color is not part of what is kept: the editor starts white as always.
    EXPECT_EQ(c().hexField->text(), "FFFFFF");

    // What comes back is what a save writes: the stored slots only, with their names.
    const QString out = dir.filePath("out.gpl");
    ASSERT_EQ(stored().saveToFile(out), "");
    EXPECT_EQ(contents(out).toStdString(),
              writeGimpPalette(std::vector<ColorValue>{rgb(255, 0, 0), rgb(0, 128, 0),
                                                       rgb(0, 0, 255), kNavy, rgb(1, 2, 3)},
                               std::vector<std::string>{"Signal red", "", "Deep blue"}, "out"));
}

TEST_F(SavedColorsTest, EveryChangeIsWrittenAtOnce)
{
    start();
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    const PaletteReadResult read = readGimpPalette(contents(files.palette).toStdString());
    ASSERT_EQ(read.colors.size(), 32u);
    EXPECT_EQ(read.colors[0], kNavy);
    EXPECT_TRUE(contents(files.palette)
                    .endsWith("\n# Velmora: stored slots 1" + QByteArray(31, '0') +
                              ", store position 1\n"));

    ASSERT_TRUE(test::chooseMenuItem(*window, c().includeHashAction));
    EXPECT_TRUE(contents(files.settings).contains("\ncopying/includeHash=false\n"));
}

TEST_F(SavedColorsTest, UndoAndRedoAreWrittenAtOnceAndCountAfterARestart)
{
    start();
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    const Kept before = kept();
    const QByteArray paletteBefore = contents(files.palette);
    const QByteArray settingsBefore = contents(files.settings);

    typeColor(rgb(1, 2, 3));
    ASSERT_TRUE(test::chooseMenuItem(*window, c().setBackgroundAction));
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    const Kept after = kept();
    ASSERT_NE(after, before);
    ASSERT_TRUE(test::chooseMenuItem(*window, c().undoAction)); // the store
    ASSERT_TRUE(test::chooseMenuItem(*window, c().undoAction)); // the background
    EXPECT_EQ(contents(files.palette), paletteBefore);
    EXPECT_EQ(contents(files.settings), settingsBefore);
    start();
    EXPECT_EQ(kept(), before);

    typeColor(rgb(1, 2, 3));
    ASSERT_TRUE(test::chooseMenuItem(*window, c().setBackgroundAction));
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    history().undo();
    history().redo();
    start();
    EXPECT_EQ(kept(), after);
}

// Each change in one copy, slots with their names, the cursor, the background and the "#" mark,
// shows in the other, so that neither copy's next save writes over the other's.
TEST_F(SavedColorsTest, TwoRunningCopiesKeepEachOthersColors)
{
    MainWindow& first = start();
    MainWindow second;
    second.keepColorsBetweenRuns();
    ASSERT_TRUE(test::showWindow(second));
    const Controls& other = second.controls();
    const auto sameInBoth = [&] { return keptBy(first) == keptBy(second); };

    QTemporaryDir dir;
    const QString palette = dir.filePath("named.gpl");
    writeFile(palette, "GIMP Palette\n255 0 0\tSignal red\n0 0 255\tDeep blue\n");
    ASSERT_EQ(stored().loadFromFile(palette), "");
    ASSERT_TRUE(test::waitUntil(sameInBoth, 5s)) << keptBy(second);
    EXPECT_EQ(other.storedSlots[0]->colorName(), "Signal red");
    EXPECT_EQ(second.storedColors().storeIndex(), 2);

    // The second copy's store goes after the first's colors, and the first takes it.
    test::typeOver(other.redField, "200");
    QTest::mouseClick(other.storeButton, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil(sameInBoth, 5s)) << keptBy(first);
    EXPECT_EQ(c().storedSlots[2]->color(), rgb(200, 255, 255));
    EXPECT_TRUE(stored().holdsStoredColor(2));

    typeColorInto(other, kNavy);
    ASSERT_TRUE(test::chooseMenuItem(second, other.setBackgroundAction));
    ASSERT_TRUE(test::waitUntil(sameInBoth, 5s)) << keptBy(first);
    EXPECT_EQ(c().backgroundBand->color(), kNavy);

    ASSERT_TRUE(test::chooseMenuItem(first, c().includeHashAction));
    ASSERT_TRUE(test::waitUntil(sameInBoth, 5s)) << keptBy(second);
    EXPECT_FALSE(other.includeHashAction->isChecked());

    // What was saved last holds every change of both.
    const PaletteReadResult read = readGimpPalette(contents(files.palette).toStdString());
    ASSERT_EQ(read.colors.size(), 32u);
    EXPECT_EQ(read.colors[0], rgb(255, 0, 0));
    EXPECT_EQ(read.names[1], "Deep blue");
    EXPECT_EQ(read.colors[2], rgb(200, 255, 255));
}

TEST_F(SavedColorsTest, AMissingPaletteGivesWhiteSlotsAndKeepsTheSettings)
{
    start();
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    ASSERT_TRUE(test::chooseMenuItem(*window, c().includeHashAction));
    window.reset();
    ASSERT_TRUE(QFile::remove(files.palette));

    start();
    Kept expected = firstStart(); // the store position belongs to the slots and starts afresh
    expected.includeHash = false;
    EXPECT_EQ(kept(), expected);
    EXPECT_TRUE(problemsShown().empty());
}

struct Damage
{
    const char* what;
    bool inPalette; // else in the settings
    QByteArray bytes;
    const char* reason; // as said in the sentence, after the file's folder
};

// A failing case names itself, not its bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.what;
}

class DamagedStateTest : public SavedColorsTest, public testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedStateTest, IsSetAsideAloneAndTheOtherFileStillCounts)
{
    const Damage& damage = GetParam();
    start();
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    c().setBackgroundAction->trigger();
    c().includeHashAction->trigger();
    window.reset();
    const QString damaged = damage.inPalette ? files.palette : files.settings;
    const QString other = damage.inPalette ? files.settings : files.palette;
    writeFile(damaged, damage.bytes);

    start();
    Kept expected = firstStart();
    if (damage.inPalette) { // white slots; the settings still hold the rest
        expected.background = kNavy;
        expected.includeHash = false;
    } else { // the palette's slots as they were; the rest starts afresh
        expected.colors[0] = kNavy;
        expected.stored[0] = true;
        expected.storeIndex = 1;
    }
    EXPECT_EQ(kept(), expected);
    const std::vector<QString> said = problemsShown();
    ASSERT_EQ(said.size(), 1u) << "said once";
    const QString opening = damage.inPalette ? "Velmora could not read its saved stored colors ("
                                             : "Velmora could not read its saved settings (";
    EXPECT_TRUE(said[0].startsWith(opening)) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(damage.reason)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith("the saved file was kept as \"" + damaged + ".bak\"."))
        << said[0].toStdString();

    // The damaged file lies aside as it was, alone, and stays so when the new state is written.
    typeColor(rgb(1, 2, 3));
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    EXPECT_EQ(contents(damaged + ".bak"), damage.bytes);
    EXPECT_FALSE(QFile::exists(other + ".bak"));
    const PaletteReadResult read = readGimpPalette(contents(files.palette).toStdString());
    ASSERT_EQ(read.colors.size(), 32u);
    EXPECT_EQ(read.colors[damage.inPalette ? 0 : 1], rgb(1, 2, 3));

    // A second damage does not overwrite the first one's copy.
    window.reset();
    writeFile(damaged, damage.bytes);
    start();
    ASSERT_EQ(problemsShown().size(), 1u);
    EXPECT_EQ(contents(damaged + ".bak"), damage.bytes);
    EXPECT_EQ(contents(damaged + ".2.bak"), damage.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    SavedColors, DamagedStateTest,
    testing::Values(
        Damage{"palette_not_a_palette", true, "\x89PNG\r\n\x1a\n",
               "is not \"GIMP Palette\", so this is not a GIMP palette"},
        Damage{"palette_bad_line", true, "GIMP Palette\n1 2 3\n4 256 6\n",
               "has a channel outside 0 to 255"},
        Damage{"palette_too_short", true, "GIMP Palette\n1 2 3\n", "does not hold 32 colors but 1"},
        Damage{"palette_stored_slots_line_wrong", true,
               QByteArray::fromStdString(writeGimpPalette(std::vector<ColorValue>(32, kNavy))) +
                   "# Velmora: stored slots 1000, store position 1\n",
               "its stored slots line is wrong"},
        Damage{"palette_store_position_out_of_range", true,
               QByteArray::fromStdString(writeGimpPalette(std::vector<ColorValue>(32, kNavy))) +
                   "# Velmora: stored slots " + QByteArray(32, '1') + ", store position 32\n",
               "its stored slots line is wrong"},
        Damage{"settings_background_no_color", false,
               "copying/includeHash=true\nstoredColors/background=#GG0000\n",
               "the setting storedColors/background is wrong"},
        Damage{"settings_mark_no_flag", false,
               "copying/includeHash=yes\nstoredColors/background=#102030\n",
               "the setting copying/includeHash is wrong"},
        Damage{"settings_not_lines_of_key_and_value", false,
               "storedColors/storeIndex=1\nstoredColors\n", "line 2 is not key=value"},
        Damage{"settings_binary", false, QByteArray("\x00\x01\xff\xfe[\x02=\n", 8),
               "is not UTF-8 text"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

// A named pipe where a kept file belongs: before, the window hung at start in open() for ever.
TEST_F(SavedColorsTest, APipeWhereAFileIsKeptIsSetAsideAndNeverWaitedOn)
{
    for (const QString& path : {files.palette, files.settings}) {
        SCOPED_TRACE(path.toStdString());
        writeFile(files.palette, writeGimpPalette(std::vector<ColorValue>(32, kNavy)).c_str());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        {
            const test::HangGuard guard("a start with a pipe for " + path.toStdString(), 20s);
            start();
        }
        Kept expected = firstStart();
        if (path == files.settings) { // the palette beside it is good and counts, all stored
            expected.colors.assign(32, kNavy);
            expected.stored.assign(32, true);
        }
        EXPECT_EQ(kept(), expected);
        const std::vector<QString> said = problemsShown();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].contains(QFileInfo(path).fileName() + "\" cannot be read: it is not "
                                                                  "a file") ||
                    said[0].contains(QFileInfo(path).fileName() + "\" is not a file"))
            << said[0].toStdString();
        for (const QString& aside : QDir(QFileInfo(path).absolutePath()).entryList({"*.bak"}))
            QFile::remove(QFileInfo(path).absolutePath() + "/" + aside);
    }
}

// Before, a palette of 1.28 MB of names loaded (its limit is 16 MB) and was kept, and the next
// start refused the kept file (1 MB) and started with white slots.
TEST_F(SavedColorsTest, LongNamesAreCutAsTheyAreReadAndComeBackAfterARestart)
{
    start();
    const QString emojiAtTheEnd = QString(254, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    std::vector<std::string> names(32, std::string(40000, 'x'));
    names[0] = QString(40000, QChar(0xE9)).toStdString(); // two bytes a character
    names[1] = (emojiAtTheEnd + "b").toStdString(); // 256 characters, the 255th two UTF-16 units
    names[2] = std::string(255, 'z');
    QTemporaryDir dir;
    const QString path = dir.filePath("long names.gpl");
    writeFile(path, writeGimpPalette(std::vector<ColorValue>(32, kNavy), names).c_str());
    ASSERT_EQ(stored().loadFromFile(path), "");
    const Kept loaded = kept();
    EXPECT_EQ(loaded.names[0], QString(255, QChar(0xE9)));
    EXPECT_EQ(loaded.names[1], emojiAtTheEnd);
    EXPECT_EQ(loaded.names[2], QString(255, 'z'));
    EXPECT_EQ(loaded.names[3], QString(255, 'x'));

    start();
    EXPECT_EQ(kept(), loaded);
    EXPECT_TRUE(problemsShown().empty());
}

// The settings an earlier Velmora kept in an INI file (as Qt wrote it, with the lock file a kill
// left beside it) are read once and written anew as our own file.
TEST_F(SavedColorsTest, OldSettingsAreTakenOverOnce)
{
    writeFile(files.palette, writeGimpPalette(std::vector<ColorValue>(32, kNavy)).c_str());
    const QString folder = QFileInfo(files.settings).absolutePath();
    writeFile(folder + "/settings.ini",
              "[copying]\nincludeHash=false\n\n[storedColors]\nbackground=#FA0A14\n"
              "storeIndex=2\nstoredSlots=11000000000000000000000000000000\n");
    writeFile(folder + "/settings.ini.lock", "");
    Kept expected = firstStart();
    expected.colors.assign(32, kNavy);
    expected.stored[0] = expected.stored[1] = true;
    expected.storeIndex = 2;
    expected.background = rgb(250, 10, 20);
    expected.includeHash = false;

    start();
    EXPECT_EQ(kept(), expected);
    EXPECT_TRUE(problemsShown().empty());
    EXPECT_FALSE(QFileInfo::exists(folder + "/settings.ini"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/settings.ini.lock"));
    EXPECT_TRUE(contents(files.settings).contains("\nstoredColors/storeIndex=2\n"));

    start();
    EXPECT_EQ(kept(), expected);
}

// Before, a settings file of 400 MB was read whole at every start (800 MB at the peak) and
// written again at every store. It goes aside as it is, unread: sparse here, so it takes no disk.
TEST_F(SavedColorsTest, ASettingsFileOf400MegabytesIsSetAsideUnread)
{
    start();
    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    window.reset();
    QFile huge(files.settings);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(huge.resize(400 * 1024 * 1024));
    huge.close();

    start();
    Kept expected = firstStart(); // the palette's slots; the rest afresh
    expected.colors[0] = kNavy;
    expected.stored[0] = true;
    expected.storeIndex = 1;
    EXPECT_EQ(kept(), expected);
    const std::vector<QString> said = problemsShown();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].contains("cannot be read: the file is larger than 1 MB"))
        << said[0].toStdString();
    EXPECT_EQ(QFileInfo(files.settings + ".bak").size(), 400 * 1024 * 1024);
    c().setBackgroundAction->trigger();
    EXPECT_LT(QFileInfo(files.settings).size(), 1024);
}

// A pipe put in place of a kept file while the program runs: the store after it says so at once
// (before, the settings' store waited on it for ever) and the next store that can write does.
TEST_F(SavedColorsTest, APipePutInPlaceOfAKeptFileIsRefusedAtTheNextStore)
{
    for (const QString& path : {files.palette, files.settings}) {
        SCOPED_TRACE(path.toStdString());
        start();
        QTest::mouseClick(c().storeButton, Qt::LeftButton);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        {
            const test::HangGuard guard("a store with a pipe for " + path.toStdString(), 20s);
            QTest::mouseClick(c().storeButton, Qt::LeftButton); // the palette
            c().setBackgroundAction->trigger();                 // the settings
        }
        const std::vector<QString> said = problemsShown();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(
            said[0].contains("since \"" + QFileInfo(path).fileName() + "\" cannot be saved"))
            << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith(" (it is not a file).")) << said[0].toStdString();
        ASSERT_TRUE(QFile::remove(path));
        QTest::mouseClick(c().storeButton, Qt::LeftButton);
        typeColor(kNavy);
        c().setBackgroundAction->trigger();
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(problemsShown().empty());
    }
}

// One change of what is kept, made the way a user makes it.
struct KeptChange
{
    const char* what;
    std::function<void()> make;
};

// The state with the slots of another: what a restart shows when the palette kept those.
Kept withSlotsOf(Kept state, const Kept& source)
{
    state.colors = source.colors;
    state.names = source.names;
    state.stored = source.stored;
    state.storeIndex = source.storeIndex;
    return state;
}

const QString kPaletteNotKept = "The stored colors stay as they are in the window but are not kept";
const QString kSettingsNotKept = "The background color, the \"#\" mark and the other options stay";

class FullDiskTest : public SavedColorsTest, public testing::WithParamInterface<int>
{
protected:
    // Makes the change on a disk with that many blocks free. The window keeps it, also once the
    // files' folders have settled; then a restart shows it from each file that said nothing, and
    // the state before it from a file that said it could not keep it, and nothing else.
    void changeOnFullDisk(test::SmallDisk& disk, const KeptChange& change)
    {
        SCOPED_TRACE(change.what);
        const Kept before = kept();
        ASSERT_TRUE(disk.leaveFree(GetParam()));
        change.make();
        const Kept after = kept();
        ASSERT_NE(after, before);
        const std::vector<QString> said = problemsShown();
        ASSERT_TRUE(keptFilesSettled());
        EXPECT_EQ(kept(), after) << "the window took back a change";
        Kept expected = after;
        for (const QString& sentence : said) {
            EXPECT_TRUE(sentence.endsWith(" (No space left on device).")) << sentence.toStdString();
            if (sentence.startsWith(kPaletteNotKept)) {
                expected = withSlotsOf(expected, before);
            } else if (sentence.startsWith(kSettingsNotKept)) {
                expected.background = before.background;
                expected.includeHash = before.includeHash;
            } else {
                ADD_FAILURE() << "says nothing of what is not kept: " << sentence.toStdString();
            }
        }
        // A settings file of a few lines takes one block, whatever the palette beside it takes.
        if (GetParam() >= 1) {
            EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](const QString& sentence) {
                return sentence.startsWith(kSettingsNotKept);
            }));
        }
        disk.empty();
        start();
        EXPECT_EQ(kept(), expected);
    }
};

TEST_P(FullDiskTest, EachFileKeepsWhatItCanAndTheWindowAllThereIs)
{
    test::SmallDisk disk(home.filePath(".qttest"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own: " << disk.whyNot().toStdString();
    start();
    QTemporaryDir dir;
    // Names as long as a slot keeps: a palette of 32 that takes several blocks.
    std::vector<std::string> longNames;
    for (int i = 0; i < 32; ++i)
        longNames.push_back(std::to_string(i) + std::string(2 * 254, 'x'));
    const QString first = dir.filePath("first.gpl");
    writeFile(first, writeGimpPalette(std::vector<ColorValue>(32, kWhite), longNames).c_str());
    const QString named = dir.filePath("named.gpl");
    writeFile(named, writeGimpPalette(std::vector<ColorValue>(32, kNavy), longNames).c_str());
    const QString unnamed = dir.filePath("unnamed.gpl");
    writeFile(unnamed, "GIMP Palette\n1 2 3\n");
    // Loaded while the disk has room: a large palette lies there when the disk fills.
    ASSERT_EQ(stored().loadFromFile(first), "");

    const KeptChange changes[] = {
        {"background", [this] { setBackground(rgb(40, 50, 60)); }},
        {"# mark", [this] { c().includeHashAction->trigger(); }},
        {"store", [this] { storeColor(rgb(10, 20, 30)); }},
        {"store, then background",
         [this] {
             storeColor(rgb(70, 80, 90));
             setBackground(rgb(100, 110, 120));
         }},
        {"no names", [this, &unnamed] { EXPECT_EQ(stored().loadFromFile(unnamed), ""); }},
        {"long names", [this, &named] { EXPECT_EQ(stored().loadFromFile(named), ""); }},
    };
    for (const KeptChange& change : changes)
        changeOnFullDisk(disk, change);
    // And each once more, after a disk that was full has room again.
    for (const KeptChange& change : changes) {
        change.make();
        const Kept after = kept();
        EXPECT_TRUE(problemsShown().empty()) << change.what;
        start();
        EXPECT_EQ(kept(), after) << change.what;
    }
}

INSTANTIATE_TEST_SUITE_P(SavedColors, FullDiskTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_blocks_free";
                         });

// Before, the refused save took the tick back: the window then read the old settings again.
TEST_F(SavedColorsTest, AChangeThatWouldPassTheSettingsLimitStaysInTheWindow)
{
    // As our writer writes it, exactly as large as the reader takes.
    const QByteArray opening =
        "# Velmora settings: one key=value a line\ncopying/includeHash=true\n"
        "storedColors/background=#102030\nzz/padding=";
    const QByteArray full = opening + QByteArray(1024 * 1024 - opening.size() - 1, 'x') + '\n';
    writeFile(files.settings, full);
    start();
    ASSERT_TRUE(c().includeHashAction->isChecked());
    ASSERT_TRUE(problemsShown().empty());

    ASSERT_TRUE(test::chooseMenuItem(*window, c().includeHashAction));
    const std::vector<QString> said = problemsShown();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(kSettingsNotKept)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(" (it would be larger than 1 MB).")) << said[0].toStdString();
    ASSERT_TRUE(keptFilesSettled());
    EXPECT_FALSE(c().includeHashAction->isChecked());
    EXPECT_EQ(contents(files.settings), full);

    start();
    EXPECT_TRUE(c().includeHashAction->isChecked()) << "what could not be kept";
    EXPECT_EQ(c().backgroundBand->color(), rgb(16, 32, 48));
}

// What a start finds where the settings are kept.
struct SettingsAtStart
{
    const char* what;
    QByteArray bytes;
    bool folderUnreadable; // the config folder can be entered, but neither read nor written
    bool read;             // else the settings start afresh
    const char* said;      // words of the sentence said at start, or nothing
};

class SettingsAtStartTest : public SavedColorsTest,
                            public testing::WithParamInterface<SettingsAtStart>
{
};

// What a start cannot keep is said at once, not at the first change.
TEST_P(SettingsAtStartTest, AreReadOrSaidAndNeverLost)
{
    const SettingsAtStart& at = GetParam();
    writeFile(files.settings, at.bytes);
    std::vector<QString> said;
    Kept shown;
    {
        std::optional<test::ClosedFolder> closed;
        if (at.folderUnreadable)
            closed.emplace(QFileInfo(files.settings).absolutePath(), QFile::ExeOwner);
        start();
        said = problemsShown();
        shown = kept();
        setBackground(rgb(1, 2, 3));
        EXPECT_TRUE(problemsShown().empty()) << "said once";
    }
    Kept expected = firstStart();
    if (at.read) {
        expected.background = rgb(16, 32, 48);
        expected.includeHash = false;
    }
    EXPECT_EQ(shown, expected);
    if (*at.said == '\0') {
        EXPECT_TRUE(said.empty()) << said[0].toStdString();
    } else {
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].contains(at.said)) << said[0].toStdString();
    }
    if (at.folderUnreadable) { // the change stayed in the window alone, and the file as it was
        EXPECT_EQ(kept().background, rgb(1, 2, 3));
        EXPECT_EQ(contents(files.settings), at.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedColors, SettingsAtStartTest,
    testing::Values(
        SettingsAtStart{"lines_ended_with_cr_lf",
                        "# Velmora settings: one key=value a line\r\ncopying/includeHash=false\r\n"
                        "storedColors/background=#102030\r\n",
                        false, true, ""},
        SettingsAtStart{"config_folder_unreadable",
                        "copying/includeHash=false\nstoredColors/background=#102030\n", true, true,
                        "are not kept for the next start, since the folder"}),
    [](const testing::TestParamInfo<SettingsAtStart>& info) {
        return std::string(info.param.what);
    });

// The dialogs of the stored colors start where a palette was last saved or loaded, also after a
// restart, while that folder is there; else in Documents, never in Pictures.
TEST_F(SavedColorsTest, PaletteDialogsStartInDocumentsThenWhereTheLastPaletteWas)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_NE(documents, pictures);
    const QString chosen = home.filePath("palettes");
    writeFile(chosen + "/chosen.gpl", "GIMP Palette\n1 2 3\n");
    QStringList opened;
    const auto openDialog = [&](QAction* item, const QString& choice) {
        test::whenBoxOpens<QFileDialog>([&opened, choice](QFileDialog* dialog) {
            opened.append(dialog->directory().absolutePath());
            if (choice.isEmpty())
                dialog->reject();
            else
                test::chooseFile(dialog, choice);
        });
        ASSERT_TRUE(test::chooseMenuItem(*window, item));
    };
    start();
    openDialog(c().saveStoredAction, {});
    openDialog(c().loadStoredAction, chosen + "/chosen.gpl");
    ASSERT_EQ(c().storedSlots[0]->color(), rgb(1, 2, 3));
    openDialog(c().saveStoredAction, {});
    start();
    openDialog(c().loadStoredAction, {});
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    openDialog(c().saveStoredAction, {});
    EXPECT_EQ(opened, QStringList({documents, documents, chosen, chosen, documents}));
}

TEST_F(SavedColorsTest, AFailedWriteIsSaidOnceUntilAWriteWorksAgain)
{
    start();
    // A folder where the palette should be: no file can be put there.
    ASSERT_TRUE(QDir().mkpath(files.palette));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(c().storeButton, Qt::LeftButton);
    const std::vector<QString> said = problemsShown();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(
        said[0].toStdString(),
        QStringLiteral("The stored colors stay as they are in the window but are not kept "
                       "for the next start, since \"%1\" cannot be saved in the folder \"%2\" "
                       "(it is not a file).")
            .arg(QFileInfo(files.palette).fileName(), QFileInfo(files.palette).absolutePath())
            .toStdString());

    ASSERT_TRUE(QDir(files.palette).removeRecursively());
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    EXPECT_TRUE(problemsShown().empty());
    EXPECT_EQ(readGimpPalette(contents(files.palette).toStdString()).colors.size(), 32u);

    ASSERT_TRUE(QFile::remove(files.palette));
    ASSERT_TRUE(QDir().mkpath(files.palette));
    QTest::mouseClick(c().storeButton, Qt::LeftButton);
    EXPECT_EQ(problemsShown().size(), 1u) << "a new failure after a success is said again";
}

} // namespace
} // namespace velmora
