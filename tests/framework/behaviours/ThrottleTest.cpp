/*
 * Checks how often throttled components are called and how a countdown ends. The counters run
 * three refresh bases side by side under one engine, so a single pause shows which of them follow
 * game time. Throttle is also ticked directly, with the elapsed time and the rate passed in.
 */
#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

template <class Base>
class Counting : public Base {
public:
    int updates = 0;
    int frames = 0;
    // The this-> is required: the field belongs to a base that depends on the template parameter,
    // and a bare name would not be found.
    void setRate(float rate) { this->updateNumberPerSecond = rate; }
    void customUpdate() override { ++updates; }
};

class RealCounter : public Counting<KVOCustomTimeRefreshScript> {
public:
    void onUpdate() override { ++frames; }
};
// Mind the names: the base with RealTime in its name is the one that stops at time scale 0, while
// the base of RealCounter goes on.
class ScaledCounter : public Counting<KVOCustomRealTimeRefreshScript> {
public:
    void onUpdate() override { ++frames; }
};
class PlainCounter : public Counting<CustomTimeRefreshScript> {};

class Countdown : public KVOFunctionsBase {
public:
    std::vector<float> updates;
    int ends = 0;
    void onTimerUpdate(float toEnd) override { updates.push_back(toEnd); }
    void onTimerEnd() override { ++ends; }
};

} // namespace

using Throttled = FrameworkFixture;

TEST_F(Throttled, FirstFrameCallsAndPauseStopsOnlyTheScaledBase) {
    auto& o = platform::SceneObject::create("o");
    auto& real = o.add<RealCounter>();
    auto& scaled = o.add<ScaledCounter>();
    auto& plain = o.add<PlainCounter>();
    frame(0.01f);
    EXPECT_EQ(real.updates, 1);
    EXPECT_EQ(scaled.updates, 1);
    EXPECT_EQ(plain.updates, 1);

    engine.setTimeScale(0);
    // Calls fall in frames 3, 6 and 9, which gives 1 + 3 = 4. At a period of 0.25 s, carrying the
    // rest over would give a fourth call by frame 10.
    frames(10, 0.1f); // the overshoot is dropped: a call every third frame
    EXPECT_EQ(real.updates, 4);
    EXPECT_EQ(plain.updates, 4);
    EXPECT_EQ(scaled.updates, 1);
    EXPECT_EQ(scaled.frames, 11) << "onUpdate runs every frame regardless";
}

TEST(Throttle, ALongFrameGivesOneCallAndRateZeroGivesOneEver) {
    Throttle t;
    EXPECT_TRUE(t.tick(0, 4));
    // A whole second holds four periods of 0.25 s but yields one call. Had the remaining 0.75 s
    // been kept, the next tick of 0.2 s would fire.
    EXPECT_TRUE(t.tick(1.0f, 4));
    EXPECT_FALSE(t.tick(0.2f, 4)) << "the overshoot is not carried";

    Throttle never;
    // Rate 0 has no period to wait for: the first tick fires, and after that no amount of time
    // does.
    EXPECT_TRUE(never.tick(0.01f, 0));
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(never.tick(10, 0));
}

TEST_F(Throttled, CountdownEndsOnceInTheStepThatCrossesZero) {
    auto& o = platform::SceneObject::create("o");
    auto& c = o.add<Countdown>();
    c.startTimer(0);
    c.updateTimer();
    EXPECT_TRUE(c.updates.empty());
    // The length is in milliseconds and the updates report seconds: 0.03 - 0.05 = -0.02. The
    // update passes on the negative rest, while timeToEnd() is held at 0.
    c.startTimer(30);
    frame(0.05f);
    c.updateTimer();
    ASSERT_EQ(c.updates.size(), 1u);
    EXPECT_NEAR(c.updates[0], -0.02f, 1e-6);
    EXPECT_EQ(c.ends, 1);
    EXPECT_EQ(c.timeToEnd(), 0);
    c.updateTimer();
    EXPECT_EQ(c.ends, 1);
}
