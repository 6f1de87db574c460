#include "kept_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int kSettleMilliseconds = 100;

FileProblem systemProblem(QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return {FileProblem::Kind::System, 0, reason};
}

bool lies(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// "name.bak", or "name.2.bak" and on when an earlier damaged file already lies there.
QString asideName(const QString& path)
{
    QString aside = path + QStringLiteral(".bak");
    for (int n = 2; lies(aside); ++n)
        aside = path + QStringLiteral(".%1.bak").arg(n);
    return aside;
}

QDateTime modified(const QString& path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

} // namespace

KeptFile::KeptFile(QString path, qint64 limit, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_limit(limit)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &KeptFile::lookAtDisk);
}

KeptFile::Read KeptFile::read()
{
    // Only a name that is certainly not there is a first start: a folder that cannot be looked
    // into may hold the file, and a broken link is something someone put there.
    struct stat status = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return {false, {}, {}, folderProblem()};
        return {true, {}, systemProblem(qt_error_string(errno)), {}};
    }
    const FileRead file = readRegularFile(m_path, m_limit);
    if (!file.problem.failed()) {
        m_onDisk = file.bytes;
        m_heldSince = modified(m_path);
    }
    return {true, file.bytes, file.problem, folderProblem()};
}

// Checked for the rights this process has in effect, as its saves will use them.
FileProblem KeptFile::folderProblem()
{
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    // A folder still to be made is made by the first save.
    if (::faccessat(AT_FDCWD, folder.constData(), R_OK | W_OK | X_OK, AT_EACCESS) == 0 ||
        errno == ENOENT)
        return {};
    const FileProblem problem = systemProblem(qt_error_string(errno));
    m_failureSaid = true;
    return problem;
}

KeptFile::Aside KeptFile::setAside()
{
    // The name itself moves, whatever it is: QFile would follow a link, or copy what it cannot
    // rename.
    const QString aside = asideName(m_path);
    m_onDisk.clear();
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) !=
        0) {
        m_writable = false;
        return {{}, qt_error_string(errno)};
    }
    return {aside, {}};
}

FileProblem KeptFile::save(const QByteArray& bytes)
{
    if (!m_writable || (bytes == m_onDisk && !m_lagging))
        return {};
    m_heldSince = QDateTime::currentDateTimeUtc();
    if (m_watcher)
        m_settle.start(); // our own rename comes back as a change of the folder
    FileProblem problem;
    if (bytes.size() > m_limit) // refused, as the next start would refuse the file
        problem = {FileProblem::Kind::TooLarge, m_limit, {}};
    else if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        problem = systemProblem(qt_error_string(errno));
    else
        problem = writeFileAtomically(m_path, bytes);
    m_lagging = problem.failed();
    if (!m_lagging) {
        m_onDisk = bytes;
        m_heldSince = modified(m_path);
        m_failureSaid = false;
        return {};
    }
    if (m_failureSaid)
        return {};
    m_failureSaid = true;
    return problem;
}

// Saves replace the file by renaming, so its folder is watched rather than the file.
void KeptFile::follow()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_writable || m_watcher || !QDir().mkpath(folder))
        return;
    m_watcher = new QFileSystemWatcher({folder}, this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
}

// Our own saves come back here too and change nothing, and neither does a file older than the
// last change the window holds: after a failed save, that is the file the save could not
// replace. A file that cannot be read whole is left alone: damage is dealt with at start.
void KeptFile::lookAtDisk()
{
    if (!QFileInfo(m_path).isFile())
        return;
    const QDateTime written = modified(m_path);
    if (m_heldSince.isValid() && written < m_heldSince)
        return;
    const FileRead file = readRegularFile(m_path, m_limit);
    if (file.problem.failed() || file.bytes == m_onDisk)
        return;
    m_onDisk = file.bytes;
    m_heldSince = written;
    m_lagging = false;
    m_failureSaid = false;
    emit changedOnDisk(file.bytes);
}

} // namespace velmora
