/*
 * Tests the two frame clocks: SimulatedClock, which hands out a fixed step without looking at real
 * time, and PacedClock, which measures time and sleeps to hold sixty frames a second. The paced
 * one gets its time and sleep functions from a fake whose sleeps move its own time, so the tests
 * run without waiting and can inspect the sleeps.
 */
#include "platform/app/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

/// A clock whose time moves only when the frame sleeps or the test says the frame worked.
struct FakeTime {
    double now = 100;
    std::vector<double> sleeps;
    // Both functions point back into this struct, so a copied or moved FakeTime would still drive
    // the old one.
    PacedClock clock{[this] { return now; },
                     [this](double s) {
                         sleeps.push_back(s);
                         now += s;
                     }};
};

constexpr float kFrame = float(FrameClock::frameSeconds);

} // namespace

TEST(SimulatedClock, EveryFrameIsExactlyOneSixtieth) {
    SimulatedClock clock;
    for (int i = 0; i < 600; ++i) ASSERT_EQ(clock.nextFrame(), kFrame);
    EXPECT_EQ(clock.frames(), 600u);
    EXPECT_DOUBLE_EQ(clock.seconds(), 10.0);

    struct Case {
        double seconds;
        std::uint64_t frames;
    };
    // Seconds times sixty: 1.5 gives 90 and 0.2 gives 12. A negative span gives 0 instead of
    // wrapping round in the unsigned count.
    for (auto [seconds, frames] : {Case{1.5, 90}, Case{0.2, 12}, Case{1.0 / 60, 1}, Case{0, 0}, Case{-3, 0}})
        EXPECT_EQ(SimulatedClock::framesFor(seconds), frames) << seconds;
}

TEST(PacedClock, QuickFramesSleepTheRestAndHoldSixtyAFrameSecond) {
    FakeTime time;
    // The first call has no earlier frame to measure from: it answers the nominal step and does
    // not sleep, which is why 61 calls leave 60 sleeps.
    EXPECT_EQ(time.clock.nextFrame(), kFrame);
    const double start = time.now;
    for (int i = 0; i < 60; ++i) {
        time.now += 0.004; // the frame's own work
        EXPECT_NEAR(time.clock.nextFrame(), kFrame, 1e-6);
    }
    EXPECT_NEAR(time.now - start, 1.0, 1e-9) << "60 frames take one second, not less";
    ASSERT_EQ(time.sleeps.size(), 60u);
    // Only the remainder is slept: about 16.67 ms less 4 ms of work, so 12.67 ms.
    EXPECT_NEAR(time.sleeps.back(), kFrame - 0.004, 1e-9);
}

TEST(PacedClock, ALongFrameIsReportedWholeAndStartsANewBeat) {
    FakeTime time;
    time.clock.nextFrame();
    // Far over one sixtieth, so there is nothing left to sleep and the full 0.5 s is reported.
    time.now += 0.5;
    EXPECT_NEAR(time.clock.nextFrame(), 0.5, 1e-6);
    EXPECT_TRUE(time.sleeps.empty());
    // No burst of quick frames to catch up: the next one waits a whole sixtieth.
    EXPECT_NEAR(time.clock.nextFrame(), kFrame, 1e-6);
    EXPECT_EQ(time.sleeps.size(), 1u);
}

TEST(PacedClock, ResetForgetsTimeAway) {
    FakeTime time;
    time.clock.nextFrame();
    time.now += 30;
    time.clock.reset();
    // After a reset the clock behaves as on its first call, so the 30 s never show up in a frame.
    EXPECT_EQ(time.clock.nextFrame(), kFrame);
    time.now += 0.001;
    EXPECT_NEAR(time.clock.nextFrame(), kFrame, 1e-6);
}
