#pragma once
// A folder that cannot be read or written for one scope (nor entered, unless left the right to),
// also in tests that run as root: root
// passes every permission through its capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, so
// the test's thread (the window's and its files' thread) drops both from its effective set, which
// it may raise again, and raises them when the scope ends, with the folder's permissions put back.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmora::test {

class ClosedFolder
{
public:
    explicit ClosedFolder(QString folder, QFile::Permissions left = {})
        : m_folder(std::move(folder))
    {
        m_permissions = QFile::permissions(m_folder);
        QFile::setPermissions(m_folder, left);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_capabilities = ::syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_capabilities)
            return;
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &m_header, lowered);
    }
    ~ClosedFolder()
    {
        if (m_capabilities)
            ::syscall(SYS_capset, &m_header, m_before);
        QFile::setPermissions(m_folder, m_permissions);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[2]{};
    bool m_capabilities = false;
};

} // namespace velmora::test
