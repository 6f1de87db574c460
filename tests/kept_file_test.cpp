// The one way every kept file is read, set aside, saved and followed: a first start is told from a
// file that cannot be read, what cannot be read goes aside unread, a failed save is said once and
// the next save writes again, and another copy's save is taken while this copy's own saves and
// files older than its last change are not.

#include "files/kept_file.h"
#include "window/messages.h"

#include "closed_folder.h"
#include "full_disk.h"
#include "hang_guard.h"
#include "qstring_printer.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kLimit = 1024 * 1024;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class KeptFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    const QString path = dir.filePath("kept/settings.conf");
};

TEST_F(KeptFileTest, AFirstStartFindsNothingAndAFileGivesItsBytes)
{
    KeptFile first(path, kLimit);
    const KeptFile::Read nothing = first.read();
    EXPECT_FALSE(nothing.found);
    EXPECT_FALSE(nothing.problem.failed());

    EXPECT_FALSE(first.save("a=1\n").failed());
    EXPECT_EQ(contents(path), "a=1\n") << "the missing folder is made";
    KeptFile next(path, kLimit);
    const KeptFile::Read read = next.read();
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.bytes, "a=1\n");
}

struct NotOurs
{
    const char* what;
    std::function<void(const QString& path)> make;
    const char* reason;
};

class NotOursTest : public KeptFileTest, public testing::WithParamInterface<NotOurs>
{
};

// Each one used to hang a start or a store, or to be read whole into memory.
TEST_P(NotOursTest, IsFoundUnreadAndSetAsideBesideEarlierOnes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    for (const QString& aside : {path + ".bak", path + ".2.bak"}) {
        GetParam().make(path);
        KeptFile file(path, kLimit);
        KeptFile::Read read;
        {
            const test::HangGuard guard(GetParam().what, 20s);
            read = file.read();
        }
        EXPECT_TRUE(read.found);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_EQ(Messages::fileReason(read.problem), GetParam().reason);
        EXPECT_EQ(file.setAside().path, aside);
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_FALSE(file.save("fresh").failed());
        EXPECT_EQ(contents(path), "fresh");
        QFile::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeptFile, NotOursTest,
    testing::Values(NotOurs{"pipe",
                            [](const QString& path) {
                                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                            },
                            "it is not a file"},
                    NotOurs{"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                            "it is not a file"},
                    NotOurs{
                        "broken_link",
                        [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); },
                        "No such file or directory"},
                    // Sparse: 400 MB long without taking the disk.
                    NotOurs{"file_of_400_MB",
                            [](const QString& path) {
                                const int fd = ::open(QFile::encodeName(path).constData(),
                                                      O_WRONLY | O_CREAT | O_TRUNC, 0600);
                                ASSERT_GE(fd, 0);
                                EXPECT_EQ(::ftruncate(fd, 400 * 1024 * 1024), 0);
                                ::close(fd);
                            },
                            "the file is larger than 1 MB"}),
    [](const testing::TestParamInfo<NotOurs>& info) { return std::string(info.param.what); });

// Before, a folder that cannot be looked into passed for a first start, and its file was written
// over by the first save once the folder opened again.
TEST_F(KeptFileTest, AFolderThatCannotBeLookedIntoIsNeverWrittenIn)
{
    const QString folder = QFileInfo(path).absolutePath();
    KeptFile earlier(path, kLimit);
    ASSERT_FALSE(earlier.save("kept").failed());
    KeptFile file(path, kLimit);
    {
        const test::ClosedFolder closed(folder);
        const KeptFile::Read read = file.read();
        EXPECT_TRUE(read.found);
        EXPECT_EQ(Messages::fileReason(read.problem), "Permission denied");
        const KeptFile::Aside aside = file.setAside();
        EXPECT_EQ(aside.path, "");
        EXPECT_EQ(aside.failure, "Permission denied");
    }
    EXPECT_FALSE(file.save("afresh").failed());
    EXPECT_EQ(contents(path), "kept");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"settings.conf"});
}

// A folder that can be entered but not written: the file reads, and the reader hears at start
// that its saves will fail, which then say nothing more.
TEST_F(KeptFileTest, AFolderThatCannotBeWrittenIsToldAtStart)
{
    const QString folder = QFileInfo(path).absolutePath();
    KeptFile earlier(path, kLimit);
    ASSERT_FALSE(earlier.save("kept").failed());
    KeptFile file(path, kLimit);
    const test::ClosedFolder closed(folder, QFile::ExeOwner);
    const KeptFile::Read read = file.read();
    EXPECT_EQ(read.bytes, "kept");
    EXPECT_EQ(Messages::fileReason(read.folder), "Permission denied");
    EXPECT_FALSE(file.save("changed").failed());
    EXPECT_TRUE(file.lagging());
    EXPECT_EQ(contents(path), "kept");
}

TEST_F(KeptFileTest, AFailedSaveIsSaidOnceAndTheNextSaveWritesAgain)
{
    KeptFile file(path, kLimit);
    file.read();
    ASSERT_FALSE(file.save("first").failed());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file goes: no save can be made
    EXPECT_EQ(Messages::saveReason(file.save("second")), "it is not a file");
    EXPECT_FALSE(file.save("third").failed()) << "said once";
    EXPECT_TRUE(file.lagging());
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_FALSE(file.save("third").failed());
    EXPECT_FALSE(file.lagging());
    EXPECT_EQ(contents(path), "third");

    // Larger than the next start would read: refused, the file as it was.
    EXPECT_EQ(Messages::saveReason(file.save(QByteArray(kLimit + 1, 'x'))),
              "it would be larger than 1 MB");
    EXPECT_EQ(contents(path), "third");
    EXPECT_TRUE(file.lagging());
    EXPECT_FALSE(file.save("third").failed());
    EXPECT_FALSE(file.lagging());
    // What the file holds already costs nothing: not even written.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(file.save("third").failed());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(KeptFileTest, AFullDiskKeepsTheOldFileAndIsSaid)
{
    KeptFile file(path, kLimit);
    ASSERT_FALSE(file.save("old").failed());
    FileProblem problem;
    {
        const test::FileSizeLimit full(0);
        problem = file.save("new");
    }
    EXPECT_EQ(Messages::saveReason(problem), "File too large");
    EXPECT_EQ(contents(path), "old");
}

class FollowingTest : public KeptFileTest
{
protected:
    void SetUp() override
    {
        KeptFileTest::SetUp();
        ASSERT_FALSE(other.save("start").failed());
        mine.read();
        mine.follow();
        other.read();
        other.follow();
    }
    // Both have looked at the disk since their folder last changed.
    testing::AssertionResult settled()
    {
        QCoreApplication::processEvents(); // the folder's changes reach the watchers
        return test::waitUntil([this] { return !mine.settling() && !other.settling(); });
    }

    KeptFile mine{path, kLimit};
    KeptFile other{path, kLimit}; // another running copy
    QSignalSpy mineTook{&mine, &KeptFile::changedOnDisk};
    QSignalSpy otherTook{&other, &KeptFile::changedOnDisk};
};

TEST_F(FollowingTest, AnotherCopysSaveIsTakenAndItsOwnIsNot)
{
    ASSERT_FALSE(other.save("from the other").failed());
    ASSERT_TRUE(test::waitUntil([this] { return mineTook.count() == 1; }));
    EXPECT_EQ(mineTook[0][0].toByteArray(), "from the other");
    ASSERT_TRUE(settled());
    EXPECT_EQ(otherTook.count(), 0);
    // Taken is as written: a save of the same bytes writes nothing.
    const QDateTime written = QFileInfo(path).lastModified();
    EXPECT_FALSE(mine.save("from the other").failed());
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
}

// Before, a failed save left the older file to be taken at the next look, over the change that
// could not be saved.
TEST_F(FollowingTest, AfterAFailedSaveOnlyAFileWrittenLaterIsTaken)
{
    {
        const test::FileSizeLimit full(0);
        ASSERT_TRUE(mine.save("my change").failed());
    }
    ASSERT_TRUE(settled());
    // Another copy's file from before the change, seen only now.
    ASSERT_FALSE(other.save("before my change").failed());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                    QFileDevice::FileModificationTime));
    written.close();
    ASSERT_TRUE(settled());
    EXPECT_EQ(mineTook.count(), 0);
    EXPECT_TRUE(mine.lagging());

    ASSERT_FALSE(other.save("after my change").failed());
    ASSERT_TRUE(test::waitUntil([this] { return mineTook.count() == 1; }));
    EXPECT_EQ(mineTook[0][0].toByteArray(), "after my change");
    EXPECT_FALSE(mine.lagging());
}

} // namespace
} // namespace velmora
