/*
 * Drives groups of particle systems, legacy animations, animators and skeletal tracks through the
 * scripts that start and stop them together. Particle timing is checked by frame counts at sixty a
 * second, around the moment the shortest effect of a set ends. The remaining tests cover a
 * collection that addresses sets by index, a driver that advances particles during a pause, and
 * animator states that start skeletal animations.
 */
#include "framework/gui/widgets/KVOSpineAnimationScript.h"
#include "framework/gui/widgets/KVOStartStopAnimScript.h"
#include "framework/gui/widgets/KVOStartStopAnimationScript.h"
#include "framework/gui/widgets/KVOStartStopParticleScript.h"
#include "framework/gui/widgets/KVOUnscalledParticleSimulateScript.h"
#include "framework/gui/widgets/TulvoMultipleStartStopParticleScript.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct ParticleSets : WidgetFixture {
    /// An effect that emits for `seconds` minus a tenth, each particle living a tenth of a second.
    ParticleSystem& effect(SceneObject& parent, const std::string& name, float seconds) {
        auto& system = object(name, &parent, true).add<ParticleSystem>();
        system.looping = false;
        // For 1 second this gives 0.9 s of emission plus 0.1 s for the last particle, so the
        // system is empty at 1.0 s.
        system.duration = seconds - 0.1f;
        system.particleLifetime = 0.1f;
        system.emissionRate = 50;
        return system;
    }
    struct Set {
        TulvoStartStopParticleScript* script;
        ParticleSystem* shortOne;
        ParticleSystem* longOne;
    };
    Set makeSet(SceneObject* parent = nullptr, bool active = true) {
        auto& o = object("Drill", parent);
        auto& shortOne = effect(o, "Dust", 1);
        auto& longOne = effect(o, "Sparks", 3);
        auto& set = o.add<TulvoStartStopParticleScript>();
        // The list is filled before activation, so the set's startup can reach the effects and
        // stop them.
        set.particles = {&shortOne, &longOne};
        o.setActive(active);
        return {&set, &shortOne, &longOne};
    }
};

} // namespace

TEST_F(ParticleSets, TheCallbackComesWhenTheShortestEffectEndsAndStopsThemAll) {
    auto [set, shortOne, longOne] = makeSet();
    EXPECT_FALSE(shortOne->isEmitting()) << "stopped at creation";
    int ended = 0;
    set->playParticles([&] { ++ended; });
    // Frame 54 is 0.9 s, just before the short effect is empty at 1.0 s; frame 66 is 1.1 s, just
    // after. The long effect would emit until 2.9 s by itself, so finding it silent at 1.1 s means
    // that the set stopped it.
    frames(54);
    EXPECT_EQ(ended, 0);
    frames(12);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(longOne->isEmitting()) << "the longer effect was stopped with it";
    EXPECT_FALSE(set->endDelegate);
    // These frames lead to 186, or 3.1 s, beyond the long effect's natural end, so a second call
    // made at that point would be seen.
    frames(120);
    EXPECT_EQ(ended, 1) << "once per play";
}

TEST_F(ParticleSets, ACallbackMayPlayTheSetAgain) {
    auto [set, shortOne, longOne] = makeSet();
    int ended = 0;
    // The function captures itself by reference to pass itself on, so it must outlive the plays.
    // The set's pointer is copied in by name because it comes from a structured binding.
    std::function<void()> again = [&, played = set] {
        if (++ended < 2) played->playParticles(again);
    };
    set->playParticles(again);
    frames(70);
    EXPECT_EQ(ended, 1);
    // The first play ends near frame 60, and its callback starts the second before the set is done
    // with the first. Were the effects stopped or the new callback cleared after that call, the
    // short effect would be silent here and the count would stay at 1.
    EXPECT_TRUE(shortOne->isEmitting()) << "the new play is not undone";
    frames(70);
    EXPECT_EQ(ended, 2);
}

TEST_F(ParticleSets, WithoutACallbackTheEffectsRunToTheirOwnEnd) {
    auto [set, shortOne, longOne] = makeSet();
    set->playParticles();
    // At 1.5 s the short effect is empty and the long one still emits. With a callback both would
    // have been stopped by now.
    frames(90);
    EXPECT_FALSE(shortOne->isAlive());
    EXPECT_TRUE(longOne->isEmitting());
}

TEST_F(ParticleSets, CollectionPlaysStopsAndDelaysByIndex) {
    auto& owner = object("Player");
    auto [explosion, a, b] = makeSet(&owner, false);
    auto& collection = owner.add<TulvoMultipleStartStopParticleScript>();
    collection.particles = {explosion};
    // The nested set was built inactive and stays so when its owner is activated, hence the false
    // that follows.
    owner.setActive(true);
    EXPECT_FALSE(collection.isParticleActive(0));
    collection.playParticles(0);
    EXPECT_TRUE(collection.isParticleActive(0));
    EXPECT_TRUE(a->isEmitting());
    collection.playParticles(3);
    EXPECT_FALSE(collection.isParticleActive(3)) << "an index without a set does nothing";

    collection.delayStopParticles();
    // 200 ms is 12 frames, so the set is still active after 10 and off after 14.
    frames(10);
    EXPECT_TRUE(collection.isParticleActive(0));
    frames(4);
    EXPECT_FALSE(collection.isParticleActive(0)) << "stopped 200 ms later";

    collection.playParticles(0);
    collection.delayStopParticles();
    // The owner is destroyed while the delayed stop is pending. The test passes if the stop then
    // runs without touching the destroyed objects.
    owner.destroy();
    frames(20); // the delayed stop finds nothing and does nothing
}

TEST_F(ParticleSets, ADriverKeepsAnEffectMovingWhileThePauseHoldsTheGame) {
    auto& o = object("Snow");
    auto& system = o.add<ParticleSystem>();
    system.looping = true;
    auto& driver = o.add<TulvoUnscalledParticleSimulateScript>();
    o.setActive(true);
    EXPECT_EQ(driver.particleSys.get(), &system);
    engine.setTimeScale(0);
    frames(30);
    EXPECT_GT(system.particleCount(), 3u) << "half a second of real time at ten a second";
    EXPECT_LT(system.particleCount(), 8u);

    auto& still = object("Still");
    auto& held = still.add<ParticleSystem>();
    still.setActive(true);
    frames(30);
    EXPECT_EQ(held.particleCount(), 0u);

    engine.setTimeScale(1);
    // One running second emits about ten particles. If the driver went on advancing the system
    // beside the engine, about twenty would be emitted, over the limit of 12.
    const auto before = system.particleCount();
    frames(60);
    EXPECT_LT(system.particleCount(), before + 12) << "not advanced twice at a running time scale";
}

TEST_F(ParticleSets, AnimationSetsPlayAndStopEveryMember) {
    auto& o = object("Chest");
    auto& lid = object("Lid", &o, true).add<Animation>();
    lid.clips = {AnimationClip::parse("open 1 once | :rotation 0=0 1=90"),
                 AnimationClip::parse("shut 1 once | :rotation 0=90 1=0")};
    auto& legacy = o.add<KVOStartStopAnimationScript>();
    legacy.animations = {&lid};
    auto& glow = object("Glow", &o, true).add<Animator>();
    glow.clips = {AnimationClip::parse("pulse 1 loop | :alpha 0=1 0.5=0 1=1")};
    glow.states = {{"Idle", "pulse", 1}, {"Pulse", "pulse", 1}};
    auto& animators = o.add<TulvoStartStopAnimScript>();
    animators.animators = {&glow};
    o.setActive(true);
    frame();
    EXPECT_FALSE(lid.isPlaying());
    EXPECT_FALSE(glow.isPlaying());

    // The wrap mode given to the call replaces the one in the clip, which was declared to play
    // once.
    legacy.playAnimations("shut", WrapMode::Loop);
    EXPECT_TRUE(lid.isPlaying("shut"));
    EXPECT_EQ(lid.wrapMode, WrapMode::Loop);
    animators.playAnimations("Pulse", 2);
    EXPECT_TRUE(glow.isInState("Pulse"));
    EXPECT_EQ(glow.speed, 2);
    legacy.stopAnimations();
    animators.stopAnimations();
    EXPECT_FALSE(lid.isPlaying());
    EXPECT_FALSE(glow.isPlaying());
}

TEST_F(ParticleSets, AnAdditiveStateSetsItsSkeletalAnimationOnTrackOne) {
    auto& o = object("Boss");
    auto& skeleton = o.add<SkeletonAnimation>();
    skeleton.animations = {AnimationClip::parse("walk 1 loop | :position 0=0,0 1=1,0"),
                           AnimationClip::parse("blink 0.5 once | :alpha 0=1 0.5=0")};
    skeleton.startAnimation = "walk";
    auto& animator = o.add<Animator>();
    // The animator's own clip moves nothing; the states exist to trigger the two scripts, each of
    // which waits for the state it names.
    animator.clips = {AnimationClip::parse("none 1 loop")};
    animator.states = {{"Walk", "none", 1}, {"Blink", "none", 1}};
    auto& walk = o.add<TulvoSpineAnimatorScript>();
    walk.state = "Walk";
    walk.animationName = "walk";
    walk.animationSpeed = 1.5f;
    auto& blink = o.add<KVOSpineAnimationScript>();
    blink.state = "Blink";
    blink.animationName = "blink";
    blink.isAdditive = true;
    blink.isLoop = false;
    blink.animationSpeed = 0.5f;
    o.setActive(true);
    // Entering the state starts the skeletal animation on track 0 and gives the script's speed to
    // both the track and the animator. The additive state below uses track 1, so the walk is not
    // replaced.
    animator.play("Walk");
    ASSERT_TRUE(skeleton.current(0));
    EXPECT_EQ(skeleton.current(0)->timeScale, 1.5f);
    EXPECT_EQ(animator.speed, 1.5f);
    animator.play("Blink");
    ASSERT_TRUE(skeleton.current(1));
    EXPECT_EQ(skeleton.current(1)->animation, "blink");
    EXPECT_FALSE(skeleton.current(1)->loop);
    EXPECT_EQ(skeleton.current(0)->animation, "walk") << "track 0 plays on";
    EXPECT_EQ(animator.speed, 0.5f);
}
