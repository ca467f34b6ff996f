#pragma once

#include "platform/device/Clock.h"

namespace platform {

/// The operating system's clock and time zone (TZ or /etc/localtime).
class SystemClock : public Clock {
public:
    std::int64_t utcNowMs() const override;
    std::int32_t localOffsetSeconds(std::int64_t utcMs) const override;
};

} // namespace platform
