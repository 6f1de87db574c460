// The stored colors between runs: windows started one after another on the same data and config
// locations, as the program starts again after a quit. Every test gets a home of its own in a
// temporary folder, with Qt's test locations under it, so no test sees another's files and none
// touches the user's.

#include "color/palette_file.h"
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

#include <gtest/gtest.h>

#include <chrono>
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

    Kept kept()
    {
        Kept k{{},
               {},
               {},
               stored().storeIndex(),
               c().backgroundBand->color(),
               c().includeHashAction->isChecked()};
        for (int i = 0; i < kStoredColorSlots; ++i) {
            k.colors.push_back(c().storedSlots[i]->color());
            k.names.push_back(c().storedSlots[i]->colorName());
            k.stored.push_back(stored().holdsStoredColor(i));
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

    void typeColor(ColorValue color)
    {
        test::typeOver(c().redField, QString::number(color & 0xFF));
        test::typeOver(c().greenField, QString::number((color >> 8) & 0xFF));
        test::typeOver(c().blueField, QString::number((color >> 16) & 0xFF));
    }

    // The sentences said in message boxes within a short while; the boxes are closed.
    std::vector<QString> problemsShown()
    {
        std::vector<QString> sentences;
        QTest::qWait(100);
        while (auto* box = window->findChild<QMessageBox*>("problem")) {
            sentences.push_back(box->text());
            box->setObjectName("answered");
            box->close();
        }
        return sentences;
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
    EXPECT_TRUE(contents(files.settings).contains("\nstoredColors/storeIndex=1\n"));

    ASSERT_TRUE(test::chooseMenuItem(*window, c().includeHashAction));
    EXPECT_TRUE(contents(files.settings).contains("\ncopying/includeHash=false\n"));
}

TEST_F(SavedColorsTest, TwoRunningCopiesKeepEachOthersColors)
{
    MainWindow& first = start();
    MainWindow second;
    second.keepColorsBetweenRuns();
    ASSERT_TRUE(test::showWindow(second));
    const Controls& other = second.controls();

    typeColor(kNavy);
    QTest::mouseClick(c().storeButton, Qt::LeftButton); // slot 1 in the first copy
    QTRY_COMPARE_WITH_TIMEOUT(other.storedSlots[0]->color(), kNavy, 5000);
    EXPECT_TRUE(second.storedColors().holdsStoredColor(0));
    EXPECT_EQ(second.storedColors().storeIndex(), 1);

    // The second copy's store goes after the first's and its save keeps both.
    test::typeOver(other.redField, "200");
    QTest::mouseClick(other.storeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(c().storedSlots[1]->color(), rgb(200, 255, 255), 5000);
    ASSERT_TRUE(test::chooseMenuItem(second, other.includeHashAction));
    QTRY_VERIFY_WITH_TIMEOUT(!c().includeHashAction->isChecked(), 5000);
    EXPECT_EQ(first.controls().storedSlots[0]->color(), kNavy);

    const PaletteReadResult read = readGimpPalette(contents(files.palette).toStdString());
    ASSERT_EQ(read.colors.size(), 32u);
    EXPECT_EQ(read.colors[0], kNavy);
    EXPECT_EQ(read.colors[1], rgb(200, 255, 255));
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
    Kept expected = firstStart();
    expected.storeIndex = 1;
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
        expected.storeIndex = 1;
        expected.background = kNavy;
        expected.includeHash = false;
    } else { // the palette's colors, every one counted as stored; the rest starts afresh
        expected.colors[0] = kNavy;
        expected.stored.assign(32, true);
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
    EXPECT_EQ(read.colors[damage.inPalette ? 1 : 0], rgb(1, 2, 3));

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
    testing::Values(Damage{"palette_not_a_palette", true, "\x89PNG\r\n\x1a\n",
                           "is not \"GIMP Palette\", so this is not a GIMP palette"},
                    Damage{"palette_bad_line", true, "GIMP Palette\n1 2 3\n4 256 6\n",
                           "has a channel outside 0 to 255"},
                    Damage{"palette_too_short", true, "GIMP Palette\n1 2 3\n",
                           "does not hold 32 colors but 1"},
                    Damage{"settings_cut_off", false,
                           "storedColors/background=#8080FF\nstoredColors/storeIndex=1\n"
                           "storedColors/storedSlots=1000\n",
                           "storedColors/storedSlots"},
                    Damage{"settings_cursor_out_of_range", false,
                           "copying/includeHash=true\nstoredColors/background=#8080FF\n"
                           "storedColors/storeIndex=40\n"
                           "storedColors/storedSlots=10000000000000000000000000000000\n",
                           "storedColors/storeIndex"},
                    Damage{"settings_background_no_color", false,
                           "copying/includeHash=true\nstoredColors/background=#GG0000\n"
                           "storedColors/storeIndex=1\n"
                           "storedColors/storedSlots=10000000000000000000000000000000\n",
                           "storedColors/background"},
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
            QTest::mouseClick(c().storeButton, Qt::LeftButton);
        }
        const std::vector<QString> said = problemsShown();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_TRUE(said[0].startsWith("Could not save \"" + QFileInfo(path).fileName() + "\""))
            << said[0].toStdString();
        EXPECT_TRUE(said[0].endsWith(": it is not a file.")) << said[0].toStdString();
        ASSERT_TRUE(QFile::remove(path));
        QTest::mouseClick(c().storeButton, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(problemsShown().empty());
    }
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
    EXPECT_EQ(said[0].toStdString(),
              QStringLiteral("Could not save \"%1\" in the folder \"%2\": it is not a file.")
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
