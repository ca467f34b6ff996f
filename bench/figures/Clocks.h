#pragma once

#include <ctime>

namespace bench {

/// Seconds of a clock: the monotonic clock is shared by every process, so a child's moments compare with
/// its parent's; thread time is the work of the calling thread alone, which waits and other programs on the
/// machine do not inflate.
inline double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
inline double monotonicNow() { return secondsOf(CLOCK_MONOTONIC); }
inline double threadCpuNow() { return secondsOf(CLOCK_THREAD_CPUTIME_ID); }
inline double processCpuNow() { return secondsOf(CLOCK_PROCESS_CPUTIME_ID); }

/// Wall and thread time of a stretch of work, in milliseconds.
struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
    Cost& operator+=(const Cost& o) {
        wallMs += o.wallMs;
        cpuMs += o.cpuMs;
        return *this;
    }
};

class CostMeter {
public:
    CostMeter() : wall_(monotonicNow()), cpu_(threadCpuNow()) {}
    Cost elapsed() const { return {(monotonicNow() - wall_) * 1e3, (threadCpuNow() - cpu_) * 1e3}; }

private:
    double wall_;
    double cpu_;
};

} // namespace bench
