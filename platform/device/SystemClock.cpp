#include "platform/device/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemClock::utcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClock::localOffsetSeconds(std::int64_t utcMs) const {
    // Whole seconds toward minus infinity, so that an instant before 1970 falls in the right second.
    const std::time_t seconds = std::time_t(utcMs >= 0 ? utcMs / 1000 : -((-utcMs + 999) / 1000));
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return 0;
    return std::int32_t(local.tm_gmtoff);
}

} // namespace platform
