#pragma once

#include <cstdint>

namespace platform {

/// The wall clock and the time zone. The game reads both only through this, so that tests can set the date.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t utcNowMs() const = 0;
    /// Seconds to add to UTC for the local time at that instant (positive east of Greenwich; follows summer time).
    virtual std::int32_t localOffsetSeconds(std::int64_t utcMs) const = 0;
};

} // namespace platform
