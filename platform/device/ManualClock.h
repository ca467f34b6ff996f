/*
 * Keeps the time and the zone offset in separate atomics; the time moves only through set() and
 * advance().
 */
#pragma once

#include "platform/device/Clock.h"

#include <atomic>

namespace platform {

/// A clock that tests set by hand; readable from any thread.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t utcMs = 0, std::int32_t offsetSeconds = 0)
        : now_(utcMs), offset_(offsetSeconds) {}

    std::int64_t utcNowMs() const override { return now_; }
    // Ignores the instant, so one offset holds for all dates until setOffset() changes it.
    std::int32_t localOffsetSeconds(std::int64_t) const override { return offset_; }

    void set(std::int64_t utcMs) { now_ = utcMs; }
    // A single atomic addition, so parallel calls all count.
    void advance(std::int64_t ms) { now_ += ms; }
    void setOffset(std::int32_t seconds) { offset_ = seconds; }

private:
    std::atomic<std::int64_t> now_;
    std::atomic<std::int32_t> offset_;
};

} // namespace platform
