#pragma once

#include <ctime>

namespace qv {

/// The milliseconds for which the calling thread, or with CLOCK_PROCESS_CPUTIME_ID all threads, have run so far. Unlike
/// the wall clock, it leaves out the turns of other programs.
inline double ProcessorMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace qv
