#include "file_access.h"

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

FileProblem notAFile()
{
    return {FileProblem::Kind::NotAFile, 0, {}};
}

FileProblem tooLarge(qint64 limit)
{
    return {FileProblem::Kind::TooLarge, limit, {}};
}

FileProblem systemProblem(QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return {FileProblem::Kind::System, 0, reason};
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 limit)
{
    return readRegularFileByName(QFile::encodeName(path), limit);
}

FileProblem openRegularFileByName(const QByteArray& systemName, qint64 limit, QFile& file)
{
    // Refused by name before anything opens it: opening a device can do things of its own.
    struct stat named = {};
    if (::stat(systemName.constData(), &named) == 0 && !S_ISREG(named.st_mode))
        return notAFile();
    // Should the name have turned into a pipe since, O_NONBLOCK still returns at once and fstat
    // refuses it.
    const int fd = ::open(systemName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemProblem(qt_error_string(errno));
    struct stat status = {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return regular ? systemProblem(file.errorString()) : notAFile();
    }
    if (status.st_size > limit) {
        file.close();
        return tooLarge(limit);
    }
    return {};
}

FileRead readRegularFileByName(const QByteArray& systemName, qint64 limit)
{
    QFile file;
    if (const FileProblem problem = openRegularFileByName(systemName, limit, file);
        problem.failed())
        return {{}, problem};
    // One byte more than the limit tells a file that grew past it since.
    FileRead read{file.read(std::min<qint64>(file.size(), limit) + 1), {}};
    if (file.error() != QFileDevice::NoError)
        return {{}, systemProblem(file.errorString())};
    if (read.bytes.size() > limit)
        return {{}, tooLarge(limit)};
    return read;
}

FileProblem writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile would rename its file over a pipe or a device and so replace it.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return notAFile();

    QSaveFile file(path);
    // commit() flushes the last buffered bytes itself but ignores a failure there, then renames a
    // cut-off file over the old one and returns true: so the flush is made and checked here. It
    // syncs the data to disk itself, once, and checks the close, where network file systems
    // report a full disk. Qt keeps no reason for a short write; errno still holds the system's.
    FileProblem problem;
    if (!file.open(QIODevice::WriteOnly))
        problem = systemProblem(file.errorString());
    else if (file.write(bytes) != bytes.size() || !file.flush())
        problem = systemProblem(qt_error_string(errno));
    if (problem.failed()) {
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return systemProblem(file.errorString());
    return {};
}

} // namespace velmora
