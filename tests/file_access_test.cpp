// Reading and writing the user's files: names that are no regular file are refused at once, reads
// stop at their limit, a save on a full disk or over a pipe keeps the old file byte for byte and
// says so, and a save touches no other file.
#include "files/dialog_folders.h"
#include "files/file_access.h"
#include "window/messages.h"

#include "full_disk.h"
#include "hang_guard.h"
#include "qstring_printer.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

#include <sys/stat.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class FileAccessTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(dir, name, bytes);
    }
    QString fifo(const QString& name) { return test::makeFifo(dir, name); }
    // Saves, and gives the sentence the window says when the save fails, or an empty text.
    static QString save(const QString& path, const QByteArray& bytes)
    {
        const FileProblem problem = writeFileAtomically(path, bytes);
        return problem.failed() ? Messages::saveFailed(path, problem) : QString();
    }
    static QString reason(const FileRead& read) { return Messages::fileReason(read.problem); }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    QStringList names() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(FileAccessTest, ReadingRefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    const QString pipe = fifo(QStringLiteral("pipe without a writer"));
    const QString link = dir.filePath(QStringLiteral("link to the pipe"));
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& path :
         {pipe, link, dir.path(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
        // Before, a pipe blocked in open() for ever and a device was read until memory ran out.
        const test::HangGuard guard("reading " + path.toStdString(), 10s);
        const FileRead read = readRegularFile(path, 16 * 1024 * 1024);
        EXPECT_EQ(read.problem.kind, FileProblem::Kind::NotAFile) << path.toStdString();
        EXPECT_EQ(reason(read), QStringLiteral("it is not a file"));
        EXPECT_TRUE(read.bytes.isEmpty());
    }
}

TEST_F(FileAccessTest, ReadingStopsAtTheLimit)
{
    constexpr qint64 kLimit = 1024 * 1024;
    const QByteArray full(kLimit, 'x');
    EXPECT_EQ(readRegularFile(write(QStringLiteral("at the limit"), full), kLimit).bytes, full);
    const FileRead over = readRegularFile(write(QStringLiteral("over"), full + 'x'), kLimit);
    EXPECT_EQ(reason(over), QStringLiteral("the file is larger than 1 MB"));
    EXPECT_TRUE(over.bytes.isEmpty());

    const FileRead empty = readRegularFile(write(QStringLiteral("empty"), {}), kLimit);
    EXPECT_FALSE(empty.problem.failed());
    EXPECT_TRUE(empty.bytes.isEmpty());
    EXPECT_EQ(reason(readRegularFile(dir.filePath(QStringLiteral("missing")), kLimit)),
              QStringLiteral("No such file or directory"));
}

TEST_F(FileAccessTest, SavingReplacesTheWholeFile)
{
    const QString path = write(QStringLiteral("mine.gpl"), QByteArray(5000, 'o'));
    EXPECT_EQ(save(path, "new"), QString());
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(save(dir.filePath(QStringLiteral("fresh.gpl")), "made"), QString());
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("fresh.gpl"))), "made");
    EXPECT_EQ(names(), (QStringList{"fresh.gpl", "mine.gpl"}));
}

// A full disk, faked with the file-size limit: the buffered bytes fail only in the final flush,
// which QSaveFile::commit() ignores. Before, the old file was replaced by its first `limit` bytes
// (0 bytes at a limit of 0) and the save reported success.
TEST_F(FileAccessTest, SavingOnAFullDiskKeepsTheOldFileByteForByte)
{
    const QByteArray old(564, 'o');
    const QByteArray replacement(2000, 'n');
    for (const rlim_t limit : {rlim_t(0), rlim_t(1), rlim_t(100), rlim_t(1999)}) {
        SCOPED_TRACE(limit);
        const QString path = write(QStringLiteral("old.gpl"), old);
        QString sentence;
        {
            const test::FileSizeLimit full(limit);
            sentence = save(path, replacement);
        }
        EXPECT_EQ(sentence,
                  QStringLiteral("Could not save \"old.gpl\" in the folder \"%1\": File too large.")
                      .arg(dir.path()));
        EXPECT_EQ(contents(path), old);
        EXPECT_EQ(names(), QStringList{"old.gpl"}) << "no temporary file is left behind";
    }
    EXPECT_EQ(save(dir.filePath(QStringLiteral("old.gpl")), replacement), "")
        << "with the limit back, the same save succeeds";
}

TEST_F(FileAccessTest, SavingRefusesAPipeOrAFolderAndLeavesThemAsTheyWere)
{
    const QString pipe = fifo(QStringLiteral("pipe.gpl"));
    const QString folder = dir.filePath(QStringLiteral("folder.gpl"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gpl")));
    for (const QString& path : {pipe, folder}) {
        const test::HangGuard guard("saving over " + path.toStdString(), 10s);
        EXPECT_EQ(save(path, "colors"),
                  QStringLiteral("Could not save \"%1\" in the folder \"%2\": it is not a file.")
                      .arg(QFileInfo(path).fileName(), dir.path()));
    }
    // QSaveFile alone renames its file over the pipe (or, run as root, over /dev/null).
    struct stat status = {};
    ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A save writes its own file and nothing else: a name such as "colors.gpl.OldOne" beside it is a
// file the user keeps. Before, a save deleted every such name, taking it for a killed save's
// leftover.
TEST_F(FileAccessTest, ASaveTouchesNoOtherFileInTheFolder)
{
    const QString path = write(QStringLiteral("colors.gpl"), "old");
    const QStringList others = {"colors.gpl.OldOne", "colors.gpl.HkMSvD", "colors.gpl.backup",
                                "colors.gplxHkMSvD", "other.gpl.HkMSvD"};
    for (const QString& name : others)
        write(name, "kept");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("colors.gpl.DiRecT")));

    EXPECT_EQ(save(path, "new"), QString());
    QStringList expected = others + QStringList{"colors.gpl", "colors.gpl.DiRecT"};
    expected.sort();
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(contents(path), "new");
    for (const QString& name : others)
        EXPECT_EQ(contents(dir.filePath(name)), "kept") << name.toStdString();
}

// Where a file dialog starts: the kept folder while it is a folder, else the kind's usual one.
TEST(DialogFolders, TheKeptFolderWhileItIsThereElseTheUsualOne)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(documents));
    QTemporaryDir kept;
    const QString gone = kept.filePath(QStringLiteral("removed"));
    const QString aFile = test::writeFile(kept, QStringLiteral("a file"), "x");
    const struct
    {
        DialogFiles kind;
        QString kept;
        QString expected;
    } cases[] = {
        {DialogFiles::Palettes, kept.path(), kept.path()},
        {DialogFiles::Pictures, kept.path(), kept.path()},
        {DialogFiles::Palettes, QString(), documents},
        {DialogFiles::Pictures, QString(), pictures},
        {DialogFiles::Palettes, gone, documents},
        {DialogFiles::Pictures, gone, pictures},
        {DialogFiles::Palettes, aFile, documents},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogFolder(c.kind, c.kept), c.expected)
            << (c.kind == DialogFiles::Pictures ? "pictures, kept " : "palettes, kept ")
            << c.kept.toStdString();
}

} // namespace
} // namespace velmora
