#pragma once

#include "platform/ProcessSetUp.h"

#include <csignal>
#include <sys/resource.h>

namespace kalvurem {

// A disk that is full after a few bytes: the system refuses to let a file of this process
// grow past the limit, as it refuses a write to a full disk. The limit's signal is set as
// the game's own start-up sets it, not by the test on its own, so that a game that dropped
// the setting fails this test by being killed.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        sigaction(SIGXFSZ, nullptr, &previousSignal_);
        ignoreFileSizeLimitSignal();
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &previousSignal_, nullptr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    struct sigaction previousSignal_
    {
    };
};

} // namespace kalvurem
