// The options kept between runs: values set in one run come back in the next, running copies
// follow each other's saves, and a value that cannot be saved stays set. How the file is read,
// set aside and saved is kept_file_test's.

#include "test_support.h"
#include "window/kept_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class KeptSettingsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkpath("config")); }
    void writeConfig(const QString& name, const QByteArray& bytes)
    {
        test::writeFile(dir, "config/" + name, bytes);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("config/settings.conf");
};

TEST_F(KeptSettingsTest, ValuesSetInOneRunComeBackInTheNext)
{
    const QString folder = "/home/user/My \"pictures\"\\new\nline\r=";
    {
        KeptSettings settings;
        EXPECT_EQ(settings.keep(path), "");
        EXPECT_TRUE(settings.flag("loupe/shown", true)) << "the fallback on a first start";
        settings.setFlag("loupe/shown", false);
        settings.setText("folders/pictures", folder);
        settings.setText("details/open", "");
    }
    KeptSettings next;
    EXPECT_EQ(next.keep(path), "");
    EXPECT_FALSE(next.flag("loupe/shown", true));
    EXPECT_EQ(next.text("folders/pictures"), folder);
    EXPECT_EQ(next.text("details/open", "fallback"), "") << "an empty value is a value";
    EXPECT_EQ(next.text("never/set", "fallback"), "fallback");
}

TEST_F(KeptSettingsTest, ACheckMarkFollowsItsValueAndIsSavedOnEveryToggle)
{
    {
        KeptSettings settings;
        QAction action;
        action.setCheckable(true);
        settings.keepChecked(&action, "loupe/shown", true);
        EXPECT_TRUE(action.isChecked()) << "the fallback before anything is read";
        settings.keep(path);
        action.setChecked(false);
    }
    EXPECT_TRUE(contents(path).contains("\nloupe/shown=false\n"));
    KeptSettings settings;
    QAction action;
    action.setCheckable(true);
    action.setChecked(true);
    settings.keepChecked(&action, "loupe/shown", true);
    settings.keep(path);
    EXPECT_FALSE(action.isChecked());
}

TEST_F(KeptSettingsTest, ARunningCopyTakesWhatAnotherSaved)
{
    KeptSettings first;
    KeptSettings second;
    first.keep(path);
    second.keep(path);
    QSignalSpy changed(&second, &KeptSettings::changed);
    first.setText("folders/pictures", "/tmp");
    EXPECT_TRUE(test::waitUntil([&] { return second.text("folders/pictures") == "/tmp"; }));
    EXPECT_EQ(changed.count(), 1);

    // The second copy's next save keeps the first copy's value.
    second.setFlag("loupe/shown", true);
    KeptSettings third;
    third.keep(path);
    EXPECT_EQ(third.text("folders/pictures"), "/tmp");
    EXPECT_TRUE(third.flag("loupe/shown", false));
}

TEST_F(KeptSettingsTest, AValueThatCannotBeSavedStaysSetAndIsSaidOnce)
{
    KeptSettings settings;
    settings.keep(path);
    settings.setText("folders/pictures", "/tmp");
    const QByteArray before = contents(path);
    QSignalSpy problems(&settings, &KeptSettings::problem);
    // Larger than any file the reader takes: the writer refuses it rather than keep a file that
    // the next start would refuse.
    settings.setText("folders/pictures", QString(1024 * 1024, 'x'));
    EXPECT_EQ(settings.text("folders/pictures"), QString(1024 * 1024, 'x'));
    settings.setText("folders/pictures", QString(1024 * 1024 + 1, 'x'));
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(problems[0][0].toString().toStdString(),
              QStringLiteral("The background color, the \"#\" mark and the other options stay as "
                             "they are in the window but are not kept for the next start, since "
                             "\"settings.conf\" cannot be saved in the folder \"%1\" (it would be "
                             "larger than 1 MB).")
                  .arg(QFileInfo(path).absolutePath())
                  .toStdString());
    EXPECT_EQ(settings.text("folders/pictures"), QString(1024 * 1024 + 1, 'x'));
    EXPECT_EQ(contents(path), before);
    settings.setText("folders/pictures", "/home");
    EXPECT_TRUE(contents(path).contains("\nfolders/pictures=/home\n"));
}

// A save that failed (here a folder where the file goes) is made again by the next store, even
// of a value that the failed one already held.
TEST_F(KeptSettingsTest, TheNextStoreWritesWhatAFailedSaveCouldNot)
{
    KeptSettings settings;
    settings.keep(path);
    ASSERT_TRUE(QDir().mkpath(path));
    QSignalSpy problems(&settings, &KeptSettings::problem);
    settings.setText("folders/pictures", "/tmp");
    EXPECT_EQ(problems.count(), 1);
    ASSERT_TRUE(QDir(path).removeRecursively());
    settings.setText("folders/pictures", "/tmp");
    EXPECT_TRUE(contents(path).contains("\nfolders/pictures=/tmp\n"));
}

// The settings.ini of an earlier Velmora counts only while there is no settings.conf yet: once
// ours is there, an ini beside it (copied back, or left by an older copy) changes nothing.
TEST_F(KeptSettingsTest, AnOldSettingsFileBesideOursIsLeftAlone)
{
    writeConfig("settings.conf", "loupe/shown=false\n");
    const QString old = QFileInfo(path).absolutePath() + "/settings.ini";
    writeConfig("settings.ini", "[loupe]\nshown=true\n[folders]\npictures=/old\n");
    KeptSettings settings;
    EXPECT_EQ(settings.keep(path), "");
    EXPECT_FALSE(settings.flag("loupe/shown", true));
    EXPECT_EQ(settings.text("folders/pictures", "none"), "none");
    EXPECT_EQ(contents(path), "loupe/shown=false\n");
    EXPECT_EQ(contents(old), "[loupe]\nshown=true\n[folders]\npictures=/old\n");
}

// Some editors end every line with CR LF.
TEST_F(KeptSettingsTest, LinesEndedWithCrLfAreRead)
{
    writeConfig("settings.conf", "# Velmora settings: one key=value a line\r\nloupe/shown=false\r\n"
                                 "folders/pictures=/a\\rb\r\n\r\n");
    KeptSettings settings;
    EXPECT_EQ(settings.keep(path), "");
    EXPECT_FALSE(settings.flag("loupe/shown", true));
    EXPECT_EQ(settings.text("folders/pictures"), "/a\rb");
}

} // namespace
} // namespace velmora
