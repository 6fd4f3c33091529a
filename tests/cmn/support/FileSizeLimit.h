#pragma once

#include <sys/resource.h>

// Makes every write to a file beyond a size fail while it lives, as a full
// disk does.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t nBytes);
    ~CFileSizeLimit();

    CFileSizeLimit(CFileSizeLimit const&) = delete;
    CFileSizeLimit& operator=(CFileSizeLimit const&) = delete;

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
};
