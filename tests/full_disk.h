#pragma once
// A full disk without root: the process's file-size limit lowered for one scope, with SIGXFSZ
// ignored so that a write past it fails with EFBIG instead of ending the process. Both are put
// back when the scope ends, so the other tests of the program are unaffected.

#include <csignal>

#include <sys/resource.h>

namespace velmora::test {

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
