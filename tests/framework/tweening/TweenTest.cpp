/*
 * Tests tweens that move, scale or feed values for a scene object, and the curve math under them.
 * A call only registers the tween; its first frame reads the start and shows 0 percent, later
 * frames advance by elapsed over total time, and the last lands exactly on the target and calls
 * onDone. A tween of n steps therefore needs n + 1 frames, which explains most of the step counts
 * below. Tweens of one object share a component, so the tests also cover how they replace, outlive
 * or break one another.
 */
#include "framework/tweening/KVOTween.h"
#include "framework/tweening/TweenMath.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LogCapture.h"

using platform::SceneObject;
using platform::Vec2;
using testing_support::ExpectLog;

namespace {

struct Counter {
    int done = 0;
    void finished() { ++done; }
};

struct Tweening : FrameworkFixture {
    // Created by a member initializer, so it relies on the base fixture's constructor, not on
    // SetUp(), which runs later.
    SceneObject& box = SceneObject::create("Box");
    /// Frames of an eighth of a second keep every percentage exact.
    void step(int count = 1) { frames(count, 0.125f); }
};

} // namespace

TEST_F(Tweening, AMoveStartsNextFrameFromWhereTheObjectIsAndEndsExactlyAtTheTarget) {
    box.setPosition({1, 1});
    int done = 0;
    KVOTween::moveTo(box, {5, 9}, 0.5f, false, false, [&] { ++done; });
    EXPECT_TRUE(KVOTween::isTweening(&box));
    // Moved after the call on purpose: the tween must start from {1, 5}, not from the {1, 1} it
    // had at registration. Four quarter steps of {1, 1} then lead to {5, 9}.
    box.setPosition({1, 5});
    const std::vector<Vec2> expected = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}};
    for (auto at : expected) {
        step();
        EXPECT_EQ(box.position(), at);
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(KVOTween::isTweening(&box));
    EXPECT_FALSE(box.get<KVOTween>()->enabled()) << "idle tweens disable themselves";
    step(3);
    EXPECT_EQ(done, 1);

    KVOTween::moveTo(box, {0, 0}, 0);
    EXPECT_TRUE(box.get<KVOTween>()->enabled());
    step();
    EXPECT_EQ(box.position(), (Vec2{5, 9})) << "a tween of time 0 first runs at its start";
    step();
    EXPECT_EQ(box.position(), (Vec2{0, 0}));
}

TEST_F(Tweening, ATweenAddedDuringAFrameWaitsForTheNext) {
    auto& child = SceneObject::create("Child", &box);
    KVOTween::moveTo(child, {0, 4}, 10, true);
    step();
    // The action runs inside the next frame, so the tween is born in the middle of it. Frame by
    // frame: added, shown at its start, then 0.125 / 0.5 of 8 = 2.
    KVO::runOnMain([&] { KVOTween::moveTo(box, {8, 0}, 0.5f); });
    step();
    EXPECT_EQ(box.position(), (Vec2{0, 0}));
    step();
    EXPECT_EQ(box.position(), (Vec2{0, 0})) << "its first run is at the start";
    step();
    EXPECT_EQ(box.position(), (Vec2{2, 0}));
}

TEST_F(Tweening, ASecondMoveReplacesTheFirstUnlessItIsTheSameTween) {
    Counter first, second;
    // bind() names an object and a member function, so a later call can be recognised as the same
    // tween. Two lambdas could not be compared.
    KVOTween::moveTo(box, {8, 0}, 1, false, false, TweenCallback::bind(first, &Counter::finished));
    step(2);
    KVOTween::moveTo(box, {0, 8}, 0.25f, false, false, TweenCallback::bind(second, &Counter::finished));
    step(4);
    EXPECT_EQ(first.done, 0) << "replaced: its onDone never comes";
    EXPECT_EQ(second.done, 1);
    EXPECT_EQ(box.position(), (Vec2{0, 8}));

    Counter same;
    box.setPosition({0, 0});
    KVOTween::moveTo(box, {8, 0}, 0.5f, false, false, TweenCallback::bind(same, &Counter::finished));
    step(2);
    // Target, time and callback match the running tween, which is already halfway. A restart would
    // lose that progress, and two live copies would call back twice.
    KVOTween::moveTo(box, {8, 0}, 0.5f, false, false, TweenCallback::bind(same, &Counter::finished));
    step(10);
    EXPECT_EQ(same.done, 1) << "the identical newcomer dies and the running one goes on";
    EXPECT_EQ(box.position(), (Vec2{8, 0}));
}

TEST_F(Tweening, WhileAValueTweenLivesMovesDoNotReplaceEachOther) {
    std::vector<float> values;
    int firstDone = 0;
    KVOTween::valueTo(box, 10, 20, 0.5f, [&](float v) { values.push_back(v); });
    KVOTween::moveTo(box, {8, 0}, 0.5f, false, false, [&] { ++firstDone; });
    step();
    // The second move starts one frame after the first and so ends one frame later. Its last write
    // decides the final position.
    KVOTween::moveTo(box, {0, 8}, 0.5f);
    step(6);
    EXPECT_EQ(values, (std::vector<float>{10, 12.5f, 15, 17.5f, 20}));
    EXPECT_EQ(firstDone, 1) << "both moves run";
    EXPECT_EQ(box.position(), (Vec2{0, 8})) << "the later one in the list wins";
}

TEST_F(Tweening, OnlyMovesThatIgnoreTheTimeScaleRunWhilePaused) {
    auto& other = SceneObject::create("Other");
    std::vector<float> values;
    KVOTween::moveTo(box, {4, 0}, 0.5f, false, true);
    KVOTween::valueTo(other, 0, 1, 0.5f, [&](float v) { values.push_back(v); });
    KVOTween::punchScale(other, {1, 1}, 0.5f);
    engine.setTimeScale(0);
    step(3);
    // Three steps bring just one counted eighth of a second: 0.125 / 0.5 of 4 = 1. The value tween
    // is still called while paused, but keeps receiving its start value.
    EXPECT_EQ(box.position(), (Vec2{1, 0})) << "real time counts from the frame it started in";
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(other.localScale(), (Vec2{1, 1}));
    engine.setTimeScale(1);
    step(10);
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(other.localScale(), (Vec2{1, 1})) << "a punch returns to its start scale";
}

TEST_F(Tweening, APathRunsThroughItsPointsToTheLast) {
    const std::vector<Vec2> path = {{2, 2}, {4, 0}};
    KVOTween::movePath(box, path, 0.5f);
    step();
    EXPECT_EQ(box.position(), (Vec2{0, 0}));
    // Two steps past the start frame are 0.25 of 0.5 s, half of the path. The object's own
    // position leads the path, which makes {2, 2} the middle of three points.
    step(2);
    EXPECT_NEAR(box.position().x, 2, 1e-5);
    EXPECT_NEAR(box.position().y, 2, 1e-5) << "halfway along three control sections is the middle point";
    step(2);
    EXPECT_EQ(box.position(), (Vec2{4, 0}));

    ExpectLog expect("KVOTween.movePath needs at least 2 points");
    const std::vector<Vec2> single = {{1, 1}};
    int done = 0;
    // A rejected path creates no tween, so its onDone does not come either.
    KVOTween::movePath(box, single, 0.5f, false, false, [&] { ++done; });
    KVOTween::movePath(box, {}, 0.5f);
    EXPECT_FALSE(KVOTween::isTweening(&box));
    step(5);
    EXPECT_EQ(done, 0);
}

TEST_F(Tweening, StopKillsTheTweensBelowWithoutTheirCallbacks) {
    auto& child = SceneObject::create("Child", &box);
    auto& grandchild = SceneObject::create("Grandchild", &child);
    int done = 0;
    for (auto* o : {&box, &child, &grandchild}) KVOTween::moveTo(*o, {1, 1}, 0.5f, true, false, [&] { ++done; });
    step();
    // Without the second argument the stop covers this object alone and the grandchild goes on.
    // With true it reaches down the hierarchy. Null is accepted and does nothing.
    KVOTween::stop(&child);
    EXPECT_FALSE(KVOTween::isTweening(&child));
    EXPECT_TRUE(KVOTween::isTweening(&grandchild));
    KVOTween::stop(&box, true);
    KVOTween::stop(nullptr, true);
    EXPECT_FALSE(KVOTween::isTweening(&grandchild));
    EXPECT_FALSE(KVOTween::isTweening(nullptr));
    step(10);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(grandchild.localPosition(), (Vec2{0, 0}));
}

TEST_F(Tweening, AThrowingCallbackKillsOnlyItsTween) {
    ExpectLog expect("KVOTween.onFrame Box");
    int done = 0;
    KVOTween::valueTo(box, 0, 1, 0.5f, [](float) { throw std::runtime_error("bad value"); });
    KVOTween::moveTo(box, {4, 0}, 0.5f, false, false, [&] { ++done; });
    step(6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box.position(), (Vec2{4, 0}));
    // One log line shows that the failing tween was removed after its first call, while the move
    // in the same component ran to its end.
    EXPECT_EQ(expect.count(), KVOConst::isRelease ? 0 : 1);
}

TEST_F(Tweening, ACallbackMayStartTheNextTweenOrDestroyItsObject) {
    KVOTween::moveTo(box, {2, 0}, 0.25f, false, false, [&] { KVOTween::moveTo(box, {2, 2}, 0.25f); });
    // Exactly enough frames: each move takes three (start, half, end), and the second, added
    // during frame 3, first runs in frame 4.
    step(6);
    EXPECT_EQ(box.position(), (Vec2{2, 2}));

    auto& doomed = SceneObject::create("Doomed");
    platform::Ref<SceneObject> ref = doomed;
    KVOTween::moveTo(doomed, {1, 0}, 0, false, false, [&] { doomed.destroy(); });
    // A second tween that is due in the same frame. The component must cope with its object being
    // destroyed while its list still holds entries.
    KVOTween::valueTo(doomed, 0, 1, 0, [](float) {});
    step(3);
    EXPECT_FALSE(ref);
}

TEST(TweenMath, PunchIsZeroAtBothEndsAndDecays) {
    struct Case {
        float amplitude, value, expected;
    };
    // Halfway through, the swing is below 3 percent of the amplitude and points the other way. A
    // negative amplitude mirrors the curve.
    for (auto c : {Case{3, 0, 0}, Case{3, 1, 0}, Case{1, 0.5f, -0.0270633f}, Case{-1, 0.5f, 0.0270633f}})
        EXPECT_NEAR(TweenMath::punch(c.amplitude, c.value), c.expected, 1e-6) << c.amplitude << " " << c.value;
    const Vec2 offset = TweenMath::punchOffset({-2, 0}, 0.1f);
    EXPECT_FLOAT_EQ(offset.x, -TweenMath::punch(2, 0.1f));
    EXPECT_EQ(offset.y, 0);
}

TEST(TweenMath, PathControlPointsAndCurveEnds) {
    const std::vector<Vec2> three = {{0, 0}, {1, 1}, {2, 0}};
    auto fromFirst = TweenMath::buildPath({0, 0}, three);
    ASSERT_EQ(fromFirst.size(), 5u);
    // Each open end gets an extra control point, mirrored from its neighbour: {0, 0} - ({1, 1} -
    // {0, 0}) = {-1, -1}, and {2, 0} + ({2, 0} - {1, 1}) = {3, -1}.
    EXPECT_EQ(fromFirst[0], (Vec2{-1, -1}));
    EXPECT_EQ(fromFirst[4], (Vec2{3, -1}));
    auto fromElsewhere = TweenMath::buildPath({-1, 0}, three);
    // A start away from the first point is inserted as a point of its own: 3 + 1 + 2 = 6. Percent
    // 0 and 1 give the real ends, not the extra control points.
    ASSERT_EQ(fromElsewhere.size(), 6u);
    EXPECT_EQ(fromElsewhere[1], (Vec2{-1, 0}));
    EXPECT_EQ(TweenMath::interpPath(fromElsewhere, 0), (Vec2{-1, 0}));
    EXPECT_EQ(TweenMath::interpPath(fromElsewhere, 1), (Vec2{2, 0}));

    const std::vector<Vec2> loop = {{0, 0}, {1, 1}, {2, 0}, {0, 0}};
    auto closed = TweenMath::buildPath({0, 0}, loop);
    ASSERT_EQ(closed.size(), 6u);
    // First and last points are equal, so the extra points come from across the seam: the last but
    // one goes in front and the second goes behind.
    EXPECT_EQ(closed[0], (Vec2{2, 0})) << "a closed path wraps its ends";
    EXPECT_EQ(closed[5], (Vec2{1, 1}));
}
