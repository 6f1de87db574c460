#pragma once
// Full disks for tests. FileSizeLimit needs no root: the process's file-size limit lowered for
// one scope, with SIGXFSZ ignored so that a write past it fails with EFBIG instead of ending the
// process. Both are put back when the scope ends, so the other tests of the program are
// unaffected. SmallDisk is a real disk that fills: a tmpfs of a few blocks.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velmora::test {

// A tmpfs of the given size mounted on a folder for one scope, in a mount namespace of the
// test's thread alone: no other process sees it, and it goes with its files when the scope ends,
// leaving nothing behind. Needs the right to mount (root, as the test machines run); where that
// is missing, mounted() is false and whyNot() says why.
class SmallDisk
{
public:
    static constexpr int kBlock = 4096;

    SmallDisk(const QString& folder, int blocks) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        static const QString isolation = ownMountNamespace();
        m_whyNot = isolation;
        if (!m_whyNot.isEmpty())
            return;
        const QByteArray size = "size=" + QByteArray::number(blocks * kBlock);
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, size.constData()) != 0)
            m_whyNot = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (mounted())
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }

    qint64 freeBlocks() const
    {
        struct statvfs s = {};
        return ::statvfs(m_folder.constData(), &s) == 0 ? qint64(s.f_bavail) : -1;
    }

    // Fills the disk with a file of its own until exactly blocks are left free.
    bool leaveFree(int blocks)
    {
        const QByteArray filler = m_folder + "/filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(kBlock, '\0');
        while (::write(fd, block.constData(), block.size()) == block.size()) {
        }
        const off_t full = ::lseek(fd, 0, SEEK_END);
        const bool cut =
            ::ftruncate(fd, std::max<off_t>(0, full / kBlock * kBlock - off_t(blocks) * kBlock)) ==
            0;
        ::close(fd);
        return cut && freeBlocks() == blocks;
    }
    void empty() { ::unlink((m_folder + "/filler").constData()); }

private:
    static QString ownMountNamespace()
    {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("unshare: ") + QString::fromLocal8Bit(std::strerror(errno));
        // Mounts made from here on stay in this namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mount --make-rprivate: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }

    QByteArray m_folder;
    QString m_whyNot;
};

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = bytes; // the soft limit only, which may be raised again
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int);
};

} // namespace velmora::test
