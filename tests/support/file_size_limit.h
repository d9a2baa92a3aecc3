// Files of this process may grow only to a size while the object lives:
// writes beyond it fail (EFBIG) instead of ending the process. For tests of
// what a full disk does to a write.
#pragma once

#include <signal.h>
#include <sys/resource.h>

class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    sighandler_t m_handler;
};
