#include "file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QString notAFile()
{
    return QStringLiteral("it is not a file");
}

QString withoutFinalStop(QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// QSaveFile writes into "<name>.XXXXXX" beside the file (six random letters) and renames that
// over the file at the end, so a save killed in between leaves it behind. A six-letter ending all
// in one case ("palette.gpl.backup") is a name a person gave: left alone.
bool isLeftoverOf(const QString& candidate, const QString& fileName)
{
    const QString prefix = fileName + QLatin1Char('.');
    if (candidate.size() != prefix.size() + 6 || !candidate.startsWith(prefix))
        return false;
    const QStringView random = QStringView(candidate).sliced(prefix.size());
    const auto isAsciiLetter = [](QChar c) { return c.isLetter() && c.unicode() < 0x80; };
    return std::all_of(random.begin(), random.end(), isAsciiLetter) &&
           std::any_of(random.begin(), random.end(), [](QChar c) { return c.isUpper(); }) &&
           std::any_of(random.begin(), random.end(), [](QChar c) { return c.isLower(); });
}

void removeLeftovers(const QFileInfo& target)
{
    // Where QSaveFile writes: beside the file that a symbolic link names.
    const QFileInfo real(target.exists() ? target.canonicalFilePath() : target.absoluteFilePath());
    QDir folder = real.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names)
        if (isLeftoverOf(name, real.fileName()))
            folder.remove(name);
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 limit)
{
    // Refused by name before anything opens it: opening a device can do things of its own.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, notAFile()};
    // Should the name have turned into a pipe since, O_NONBLOCK still returns at once and fstat
    // refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, qt_error_string(errno)};
    struct stat status = {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    QFile file;
    if (!regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, regular ? file.errorString() : notAFile()};
    }
    const QString tooLarge =
        QStringLiteral("the file is larger than %1 MB").arg(limit / (1024 * 1024));
    if (status.st_size > limit)
        return {{}, tooLarge};
    // One byte more than the limit tells a file that grew past it since.
    FileRead read{file.read(std::min<qint64>(status.st_size, limit) + 1), {}};
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (read.bytes.size() > limit)
        return {{}, tooLarge};
    return read;
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    const auto failure = [&target](const QString& reason) {
        return QStringLiteral("Could not save \"%1\" in the folder \"%2\": %3.")
            .arg(target.fileName(), QDir::toNativeSeparators(target.absolutePath()),
                 withoutFinalStop(reason));
    };
    // QSaveFile would rename its file over a pipe or a device and so replace it.
    if (target.exists() && !target.isFile())
        return failure(notAFile());
    removeLeftovers(target);

    QSaveFile file(path);
    QString reason;
    // commit() flushes the last buffered bytes itself but ignores a failure there, then renames a
    // cut-off file over the old one and returns true: so the flush is made and checked here. It
    // syncs the data to disk itself, once, and checks the close, where network file systems
    // report a full disk. Qt keeps no reason for a short write; errno still holds the system's.
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (file.write(bytes) != bytes.size() || !file.flush())
        reason = qt_error_string(errno);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

} // namespace velmora
