// The options kept between runs: values set in one run come back in the next, running copies
// follow each other's saves, and a file that is not ours is set aside, never waited on.

#include "hang_guard.h"
#include "window/kept_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 250 && !condition(); ++i)
        QTest::qWait(20);
    return condition();
}

class KeptSettingsTest : public testing::Test
{
protected:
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
    EXPECT_TRUE(eventually([&] { return second.text("folders/pictures") == "/tmp"; }));
    EXPECT_EQ(changed.count(), 1);

    // The second copy's next save keeps the first copy's value.
    second.setFlag("loupe/shown", true);
    KeptSettings third;
    third.keep(path);
    EXPECT_EQ(third.text("folders/pictures"), "/tmp");
    EXPECT_TRUE(third.flag("loupe/shown", false));
}

TEST_F(KeptSettingsTest, ASaveThatFailsLeavesTheFileAndIsSaidOnce)
{
    KeptSettings settings;
    settings.keep(path);
    settings.setText("folders/pictures", "/tmp");
    const QByteArray before = contents(path);
    QSignalSpy problems(&settings, &KeptSettings::problem);
    // Larger than any file the reader takes: the writer refuses it rather than keep a file that
    // the next start would refuse.
    settings.setText("folders/pictures", QString(1024 * 1024, 'x'));
    settings.setText("folders/pictures", QString(1024 * 1024 + 1, 'x'));
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(problems[0][0].toString().toStdString(),
              QStringLiteral("Velmora could not save its settings to \"%1\": they would be larger "
                             "than 1 MB.")
                  .arg(path)
                  .toStdString());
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

struct NotOurs
{
    const char* what;
    std::function<void(const QString& path)> make;
    const char* reason;
};

class NotOursTest : public KeptSettingsTest, public testing::WithParamInterface<NotOurs>
{
};

// Each one used to hang a start or a store, or to be read whole into memory.
TEST_P(NotOursTest, IsSetAsideAtOnceAndTheSettingsStartAfresh)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    GetParam().make(path);
    KeptSettings settings;
    QString said;
    {
        const test::HangGuard guard(GetParam().what, 20s);
        said = settings.keep(path);
    }
    EXPECT_TRUE(said.startsWith("Velmora could not read its saved settings (\"settings.conf\" "))
        << said.toStdString();
    EXPECT_TRUE(said.contains(GetParam().reason)) << said.toStdString();
    EXPECT_TRUE(said.endsWith("the saved file was kept as \"" + path + ".bak\"."))
        << said.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path + ".bak"));
    EXPECT_FALSE(QFileInfo::exists(path));
    settings.setFlag("loupe/shown", true);
    KeptSettings next;
    EXPECT_EQ(next.keep(path), "");
    EXPECT_TRUE(next.flag("loupe/shown", false));
}

INSTANTIATE_TEST_SUITE_P(
    KeptSettings, NotOursTest,
    testing::Values(NotOurs{"pipe",
                            [](const QString& path) {
                                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                            },
                            "cannot be read: it is not a file"},
                    NotOurs{"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                            "cannot be read: it is not a file"},
                    // Sparse: 400 MB long without taking the disk.
                    NotOurs{"file_of_400_MB",
                            [](const QString& path) {
                                const int fd = ::open(QFile::encodeName(path).constData(),
                                                      O_WRONLY | O_CREAT | O_TRUNC, 0600);
                                ASSERT_GE(fd, 0);
                                EXPECT_EQ(::ftruncate(fd, 400 * 1024 * 1024), 0);
                                ::close(fd);
                            },
                            "cannot be read: the file is larger than 1 MB"}),
    [](const testing::TestParamInfo<NotOurs>& info) { return std::string(info.param.what); });

} // namespace
} // namespace velmora
