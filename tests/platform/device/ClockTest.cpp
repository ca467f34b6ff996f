/*
 * Tests the system clock against the standard library and fixed time zones, and the manual clock
 * by setting it. The zone comes from the TZ variable, which the whole process shares, so a guard
 * object changes it and puts it back.
 */
#include "platform/device/ManualClock.h"
#include "platform/device/SystemClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace platform;

namespace {

/// Sets TZ for one test and restores it afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned. Left
        // empty when TZ was not set, so the destructor removes the variable instead of setting it
        // to nothing.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

} // namespace

TEST(SystemClock, TellsUtcMillisecondsNow) {
    using namespace std::chrono;
    // Reading the reference clock before and after brackets the answer without needing a
    // tolerance.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto now = SystemClock().utcNowMs();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(SystemClock, FollowsTheTimeZoneAndItsSummerTime) {
    // TZ strings count hours west of UTC, so -1 means one hour ahead. The rules after the comma
    // start and end summer time, hence 3600 s in January and 7200 s in July.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    EXPECT_EQ(clock.localOffsetSeconds(1'704'067'200'000), 3600); // 2024-01-01 00:00 UTC
    EXPECT_EQ(clock.localOffsetSeconds(1'719'792'000'000), 7200); // 2024-07-01 00:00 UTC
    // The same clock object must follow the new zone, so the offset cannot be fixed at
    // construction. This guard is destroyed first and restores the zone above, which then restores
    // the original.
    const TimeZone west("EST5");
    EXPECT_EQ(clock.localOffsetSeconds(0), -5 * 3600);
}

TEST(ManualClock, IsSetAndAdvancedByHand) {
    // Starts at 999 ms with an offset of 3600 s; advancing by 1 ms gives 1000.
    ManualClock clock(999, 3600);
    EXPECT_EQ(clock.utcNowMs(), 999);
    clock.advance(1);
    EXPECT_EQ(clock.utcNowMs(), 1000);
    clock.set(1'262'304'059'000);
    EXPECT_EQ(clock.utcNowMs(), 1'262'304'059'000);
    clock.setOffset(-1800);
    EXPECT_EQ(clock.localOffsetSeconds(0), -1800);
}
