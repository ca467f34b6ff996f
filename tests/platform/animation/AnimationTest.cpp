/*
 * Checks clip text parsing and the four players built on the scene: Animator, Animation,
 * SkeletonAnimation and ParticleSystem. Clips are written as short text, parsed, and played on
 * objects whose local position, rotation or sprite colour is then read back. The Animator is moved
 * by whole engine frames, the legacy and skeleton players by direct advance calls, and particles
 * by simulate and later by frames. Times build up from step to step within a test, so changing one
 * step shifts the expected values after it.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class StepCounter : public Component {
    MULVER_COMPONENT(StepCounter, Component)
public:
    // Publishes step under the name "onStep", the handler name that clip text such as "@0.25
    // onStep" refers to. Renaming one without the other breaks the event check.
    static void describe(Describe<StepCounter>& d) { d.handler("onStep", &StepCounter::step); }
    int steps = 0;
    void step() { ++steps; }
};
MULVER_REGISTER_COMPONENT(StepCounter)

class EnterRecorder : public AnimatorStateBehaviour {
    MULVER_COMPONENT(EnterRecorder, AnimatorStateBehaviour)
public:
    // Keeps repeats and order, so the whole path through the states can be compared at the end of
    // the test.
    std::vector<std::string> entered;
    void onStateEnter(Animator&, const std::string& name) override { entered.push_back(name); }
};
MULVER_REGISTER_COMPONENT(EnterRecorder)

struct Animating : testing::Test {
    Engine engine;
    // Runs whole engine frames, so components move through their normal update. At the default
    // step, 10 frames make 0.5 s.
    void frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) engine.runFrame(dt);
    }
};

} // namespace

TEST(AnimationClipText, ParsesCurvesEventsAndRejectsBadText) {
    const auto clip = AnimationClip::parse("walk 0.6 loop | body:position 0=0,0 0.3=0,0.06 0.6=0,0 | :sprite "
                                           "0=m/walk1 0.3=m/walk2 | :alpha step 0=1 0.5=0 | @0.3 onStep");
    EXPECT_EQ(clip.name, "walk");
    EXPECT_FLOAT_EQ(clip.length, 0.6f);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.curves.size(), 3u);
    // Halfway between the keys at 0 and 0.3 s, y lies halfway between 0 and 0.06.
    EXPECT_NEAR(clip.curves[0].sample(0.15f).value[1], 0.03f, 1e-6);
    // Sprites cannot be blended, so the earlier key holds until the next one is reached: walk1 at
    // 0.29 s, walk2 at 0.31 s.
    EXPECT_EQ(clip.curves[1].sample(0.29f).sprite, "m/walk1");
    EXPECT_EQ(clip.curves[1].sample(0.31f).sprite, "m/walk2");
    EXPECT_FLOAT_EQ(clip.curves[2].sample(0.49f).value[0], 1) << "stepped keys hold";
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].handler, "onStep");

    // In order: an unknown property, a position with one number instead of two, a length that is
    // not a number, an unknown play mode, a key without "=", and an event without a handler.
    for (const char* bad : {"x 1 | body:wobble 0=1", "x 1 | body:position 0=1", "x one", "x 1 sometimes",
                            "x 1 | body:rotation 0", "x 1 | @0.5"})
        EXPECT_THROW(AnimationClip::parse(bad), ContentError) << bad;
}

TEST_F(Animating, AnimatorFollowsTriggersBoolsAndExitTimesAndCallsClipEvents) {
    auto& model = SceneObject::create("model");
    auto& body = SceneObject::create("body", &model);
    body.add<SpriteRenderer>();
    auto& counter = model.add<StepCounter>();
    auto& recorder = model.add<EnterRecorder>();
    auto& animator = model.add<Animator>();
    // Clip bindings name the child "body", so it has to sit under the Animator's object. The
    // lengths and key values here fix all the numbers expected below.
    animator.clips = {AnimationClip::parse("idle 1 loop | body:position 0=0,0 1=0,1"),
                      AnimationClip::parse("dig 0.5 once | body:rotation 0=0 0.5=90 | @0.25 onStep"),
                      AnimationClip::parse("fly 1 loop | body:alpha 0=0.5 1=0.5")};
    for (const char* s : {"idle idle", "dig dig 2", "fly fly"}) {
        AnimatorState state;
        auto words = fields::split(s, ' ');
        state.name = words[0];
        state.clip = words[1];
        // A third word only marks the state as double speed; its number is not parsed, so "dig dig
        // 3" would also give 2.
        state.speed = words.size() > 2 ? 2.f : 1.f;
        animator.states.push_back(state);
    }
    // A row gives source, target, conditions and a last field left empty here. The "*" source
    // matches whatever state is current, and the row without conditions waits for its clip to end.
    animator.transitions = {{"idle", "dig", {{"digDown", ConditionTest::If, 0}}, {}},
                            {"dig", "idle", {}, {}},
                            {"*", "fly", {{"isFlying", ConditionTest::If, 0}}, {}},
                            {"fly", "idle", {{"isFlying", ConditionTest::IfNot, 0}}, {}}};
    // Enabling happened before the states were set; start it by hand as content would have.
    animator.play("idle");
    frames(10);
    EXPECT_TRUE(animator.isInState("idle"));
    // Ten frames of 0.05 s reach 0.5 s of a one-second rise from 0 to 1.
    EXPECT_NEAR(body.localPosition().y, 0.5f, 1e-4);

    animator.setTrigger("digDown");
    // This frame only makes the switch; the new clip starts at 0 and gains time from the next
    // frame on.
    frames(1);
    EXPECT_TRUE(animator.isInState("dig"));
    EXPECT_FALSE(animator.getBool("digDown")) << "a transition uses its trigger up";
    frames(2); // 0.2 s of a clip at double speed
    // Two frames of 0.05 s at speed 2 give 0.2 s, and 0.2 / 0.5 of 90 degrees is 36.
    EXPECT_NEAR(body.localRotation(), 36, 1e-3);
    EXPECT_EQ(counter.steps, 0);
    // Clip time goes from 0.2 s to 0.3 s and so steps over the event at 0.25 s without landing on
    // it.
    frames(1);
    EXPECT_EQ(counter.steps, 1) << "the event at 0.25 s";
    // Two more frames carry the clip from 0.3 s to its 0.5 s end.
    frames(2);
    EXPECT_TRUE(animator.isInState("idle")) << "no conditions: leaves at the end of the clip";

    animator.setBool("isFlying", true);
    frames(1);
    EXPECT_TRUE(animator.isInState("fly"));
    // The bool stays true, unlike a used trigger, so the "*" row keeps matching while fly is
    // already current.
    frames(3);
    EXPECT_TRUE(animator.isInState("fly")) << "an any-state transition does not re-enter its own target";
    EXPECT_FLOAT_EQ(body.get<SpriteRenderer>()->color.a, 0.5f);
    animator.setBool("isFlying", false);
    frames(1);
    // The first "idle" comes from the direct play call, so starting by hand notifies behaviours as
    // a transition does. A re-entered fly would show up here as a second entry.
    EXPECT_EQ(recorder.entered, (std::vector<std::string>{"idle", "dig", "idle", "fly", "idle"}));

    animator.useUnscaledTime = true;
    engine.setTimeScale(0);
    const float before = body.localPosition().y;
    frames(2);
    EXPECT_NE(body.localPosition().y, before) << "unscaled time runs while the game is paused";
    animator.stopPlayback();
    EXPECT_FALSE(animator.isPlaying());
    // The second argument is a fraction of the clip, not seconds: 0.5 of the turn to 90 degrees is
    // 45. The pose is applied at once, with no frame run in between.
    EXPECT_TRUE(animator.play("dig", 0.5f));
    EXPECT_NEAR(body.localRotation(), 45, 1e-3);
}

TEST_F(Animating, LegacyAnimationWrapsOncePingPongAndLoop) {
    auto& object = SceneObject::create("o");
    auto& animation = object.add<Animation>();
    animation.clips = {AnimationClip::parse("slide 1 | :position 0=0,0 1=10,0")};
    struct Case {
        WrapMode mode;
        float after;
        float x;
        bool playing;
    };
    // With a one-second slide from 0 to 10, 1.5 s is past the end: Once stops there and
    // ClampForever holds there but still counts as playing. At 1.25 s Loop has wrapped to 0.25 s,
    // giving 2.5, while PingPong is on its way back at 0.75 s, giving 7.5.
    for (const Case& c : {Case{WrapMode::Once, 1.5f, 10, false}, Case{WrapMode::ClampForever, 1.5f, 10, true},
                          Case{WrapMode::Loop, 1.25f, 2.5f, true}, Case{WrapMode::PingPong, 1.25f, 7.5f, true}}) {
        animation.wrapMode = c.mode;
        // The same component serves all the cases, so play must rewind to 0; leftover time from
        // the case before would shift x.
        ASSERT_TRUE(animation.play("slide"));
        animation.advance(c.after);
        EXPECT_NEAR(object.localPosition().x, c.x, 1e-4) << int(c.mode);
        EXPECT_EQ(animation.isPlaying("slide"), c.playing) << int(c.mode);
    }
    EXPECT_FALSE(animation.play("missing"));
}

TEST_F(Animating, SkeletonTrackOneOverridesTheBonesItKeysAndPartsRestWhenCleared) {
    auto& model = SceneObject::create("mulver");
    auto& body = SceneObject::create("body", &model);
    auto& arm = SceneObject::create("arm", &body);
    // Set before the skeleton is added, and different from the position the wave clip keys, so a
    // return to rest can be told from a leftover pose.
    arm.setLocalPosition({0.3f, 0.2f});
    auto& skeleton = model.add<SkeletonAnimation>();
    skeleton.animations = {AnimationClip::parse("drive 1 | body:rotation 0=0 1=10 | arm:rotation 0=0 1=-40"),
                           AnimationClip::parse("wave 0.5 | arm:rotation 0=90 0.5=90 | arm:position 0=0,1")};
    std::vector<std::string> completions;
    skeleton.onComplete = [&](int track, const std::string& name) {
        completions.push_back(std::to_string(track) + name);
    };
    ASSERT_TRUE(skeleton.setAnimation(0, "drive", true));
    skeleton.advance(0.5f);
    EXPECT_NEAR(body.localRotation(), 5, 1e-4);
    EXPECT_NEAR(arm.localRotation(), -20, 1e-4);

    TrackEntry* wave = skeleton.setAnimation(1, "wave", true);
    ASSERT_TRUE(wave);
    wave->timeScale = 2;
    // Drive moves from 0.5 s to 0.75 s, which puts body at 7.5 degrees. Wave also keys the arm,
    // and the higher track wins, so the arm shows 90 instead of drive's -30.
    skeleton.advance(0.25f);
    EXPECT_NEAR(body.localRotation(), 7.5f, 1e-4) << "track 0 keeps the bones track 1 leaves alone";
    EXPECT_NEAR(arm.localRotation(), 90, 1e-4);
    EXPECT_NEAR(wave->time, 0.5f, 1e-5) << "the per-track time scale";
    skeleton.advance(0.5f);
    // Drive goes from 0.75 s to 1.25 s and passes its one-second end once. The order of the
    // entries is part of the check.
    EXPECT_EQ(completions, (std::vector<std::string>{"1wave", "0drive", "1wave"}));

    skeleton.clearTrack(1);
    EXPECT_EQ(arm.localPosition(), (Vec2{0.3f, 0.2f})) << "cleared: the arm rests where it was";
    skeleton.setEmptyAnimation(0);
    EXPECT_EQ(body.localRotation(), 0);
    EXPECT_EQ(arm.localRotation(), 0);
    testing_support::ExpectLog none("unused");
    EXPECT_EQ(skeleton.setAnimation(0, "nope", false), nullptr);
}

TEST_F(Animating, ParticleSystemEmitsDiesOutAndReportsItsEndOnce) {
    auto& object = SceneObject::create("sparks");
    object.setPosition({0, -12800});
    auto& sparks = object.add<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = 0.5f;
    sparks.emissionRate = 20;
    // Time 0 and count 5, on top of the steady 20 particles a second.
    sparks.bursts = {{0, 5}};
    sparks.particleLifetime = 0.3f;
    sparks.gravity = 1;
    int ends = 0;
    sparks.onEnd.add([&] { ++ends; });

    sparks.play();
    EXPECT_EQ(sparks.particleCount(), 5u) << "a burst at time 0 comes out at once";
    sparks.simulate(0.25f);
    EXPECT_TRUE(sparks.isEmitting());
    // The burst particles are 0.25 s old and live 0.3 s, so they are still counted along with the
    // newly emitted ones.
    EXPECT_GT(sparks.particleCount(), 5u);
    // At 0.55 s emission is past its 0.5 s duration, but particles born in the last 0.3 s remain.
    // That is the gap between isEmitting and isAlive, and onEnd must wait for the second.
    sparks.simulate(0.3f);
    EXPECT_FALSE(sparks.isEmitting());
    EXPECT_TRUE(sparks.isAlive());
    EXPECT_EQ(ends, 0);
    // At 0.95 s even a particle born at 0.5 s has outlived its 0.3 s.
    sparks.simulate(0.4f);
    EXPECT_FALSE(sparks.isAlive());
    EXPECT_EQ(ends, 1);
    sparks.simulate(1);
    EXPECT_EQ(ends, 1) << "once per play";

    // A looping child advances with its parent's simulate, on unscaled frames too.
    auto& child = SceneObject::create("smoke", &object);
    auto& smoke = child.add<ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.emissionRate = 10;
    // Longer than all the time simulated below, so no smoke particle dies and the count can only
    // grow.
    smoke.particleLifetime = 10;
    smoke.play();
    sparks.play();
    sparks.stop();
    sparks.simulate(1);
    // One second at 10 a second, with one particle of slack for where the emission steps fall.
    EXPECT_NEAR(double(smoke.particleCount()), 10, 1);
    EXPECT_EQ(ends, 2) << "stopped with no particles left";

    smoke.useUnscaledTime = true;
    engine.setTimeScale(0);
    const auto before = smoke.particleCount();
    // Half a second of real time passes while scaled time stands still, so growth can only come
    // from the unscaled setting.
    frames(5, 0.1f);
    EXPECT_GT(smoke.particleCount(), before);
    smoke.stop(true);
    EXPECT_EQ(smoke.particleCount(), 0u);
}
