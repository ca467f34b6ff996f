/*
 * Drives the KVOAudio player from named groups down to the voices it runs, with frames stepped by
 * hand so that time passes in known amounts. Two pure rules, the fade curve and the choice of a
 * variation, are checked on plain numbers; the other tests call the player and read its sources
 * through playing() and sources(). A paused voice drops out of playing(), while isPlaying and
 * isBusPlaying still report it, and several tests rest on that difference. Where a check compares
 * with KVOConst::isRelease, the message is expected to be absent from release builds.
 */
#include "tests/framework/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

#include <set>

using audio_test::AudioFixture;
using platform::AudioSource;
using testing_support::ExpectLog;
using testing_support::logged;

using Audio = AudioFixture;

namespace {

/// A library of `count` looping groups "loop0", "loop1", ... on the quarter-second clip.
KVOAudioLibrary loops(int count) {
    KVOAudioLibrary library;
    for (int i = 0; i < count; ++i)
        library.groups.push_back({"loop" + std::to_string(i), "", 1, true, 0, {{"sounds/short"}}});
    return library;
}

} // namespace

TEST(AudioRules, FadeVolumeIsLinearAndClamped) {
    struct Case {
        float start, target, elapsed, fadeTime, expected;
    };
    // The first case is 1 + (0 - 1) * 0.5 / 2 = 0.75. A negative elapsed time gives the start
    // volume and one past the end gives the target, while a fade time of 0 or less gives the
    // target at once, so there is never a division by zero.
    for (const Case c : {Case{1, 0, 0.5f, 2, 0.75f}, Case{1, 0, -1, 2, 1}, Case{1, 0, 2, 2, 0}, Case{1, 0, 3, 2, 0},
                         Case{0.2f, 1, 0, 0, 1}, Case{0.4f, 0, 1, -1, 0}})
        EXPECT_FLOAT_EQ(KVOAudio::fadeVolume(c.start, c.target, c.elapsed, c.fadeTime), c.expected)
            << c.start << " to " << c.target << " at " << c.elapsed << " of " << c.fadeTime;
}

TEST(AudioRules, AVariationNeverRepeatsWhenThereIsAChoice) {
    platform::Random random;
    // A fixed seed makes the draws repeat from run to run. With 300 rounds, a value missing from a
    // set means the rule excludes it, not that the draw was unlucky.
    random.seed(7);
    std::set<int> afterOne, fresh;
    for (int i = 0; i < 300; ++i) {
        afterOne.insert(KVOAudio::pickVariation(3, 1, random));
        fresh.insert(KVOAudio::pickVariation(3, -1, random));
        // 3 is one past the last index of three variations, so it counts as unknown just like -1
        // and excludes nothing.
        fresh.insert(KVOAudio::pickVariation(3, 3, random));
        // With a single variation the repeat has to be allowed, and a count of 0 still answers 0.
        // Two variations leave no choice: after 0 comes 1.
        EXPECT_EQ(KVOAudio::pickVariation(1, 0, random), 0);
        EXPECT_EQ(KVOAudio::pickVariation(0, -1, random), 0);
        EXPECT_EQ(KVOAudio::pickVariation(2, 0, random), 1);
    }
    EXPECT_EQ(afterOne, (std::set<int>{0, 2}));
    EXPECT_EQ(fresh, (std::set<int>{0, 1, 2})) << "an unknown last variation draws from all of them";
}

TEST_F(Audio, GroupsPlayByNameAndMisnamedOnesWarn) {
    auto& audio = KVOAudio::get();
    EXPECT_EQ(&KVOAudio::get(), &audio);
    EXPECT_EQ(audio.object().name(), "KVOAudio");
    // The player lives in the kept scene, the one the factories in this folder also move to when
    // they have to outlast a scene change.
    EXPECT_EQ(&audio.object().scene(), &engine.keptScene());
    EXPECT_TRUE(audio.hasGroup("short"));
    EXPECT_FALSE(audio.hasGroup("nope"));

    EXPECT_TRUE(audio.play("short"));
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_FLOAT_EQ(playing()[0]->volume(), 0.5f) << "variation x group x master volume, on a bus at 1";
    EXPECT_FLOAT_EQ(playing()[0]->spatialBlend(), 0);
    EXPECT_TRUE(audio.isPlaying("short"));
    EXPECT_TRUE(audio.isBusPlaying("fx"));
    EXPECT_FALSE(audio.isBusPlaying("Music"));

    EXPECT_FALSE(audio.play(""));
    EXPECT_FALSE(logged("KVOAudio:")) << "the empty name plays nothing and says nothing";
    {
        // A sound the code names that the library lacks is an error the tests fail on.
        ExpectLog unknown("KVOAudio: no sound group 'nope'");
        EXPECT_FALSE(audio.play("nope"));
        EXPECT_EQ(unknown.count(), 1) << "in every build";
    }

    // A variation without a clip warns and plays nothing; the missing library is an error.
    auto library = loops(1);
    // One variation means index 0 is picked, which is the position the warning names. Unlike the
    // unknown group above, this message is expected outside release builds only.
    library.groups[0].variations[0].clip = "";
    audio.setLibrary(library);
    EXPECT_TRUE(playing().empty()) << "a new library stops everything";
    EXPECT_FALSE(audio.play("loop0"));
    EXPECT_EQ(logged("KVOAudio: group 'loop0' has no clip at 0"), !KVOConst::isRelease);
    {
        ExpectLog missing("KVOAudio: Resources/KVOAudioLibrary is missing, no sound will play");
        // An empty optional takes the library away, so even "short", which played at the start of
        // the test, is refused afterwards.
        audio.setLibrary(std::nullopt);
        EXPECT_EQ(missing.count(), KVOConst::isRelease ? 0 : 1);
    }
    EXPECT_FALSE(audio.play("short"));
}

TEST_F(Audio, ABrokenLibraryResourceIsLoggedAndNothingPlays) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // library is read. The message is logged during the lookup below, which is why the file and
    // both expectations come first.
    std::ofstream(folder / "sounds" / "library.xml") << "<audioLibrary><group name=\"x\"/></audioLibrary>";
    ExpectLog broken("library.xml:1: group \"x\" has no variation");
    // A library that fails to parse counts as no library: the parse error comes with its file and
    // line, and the general message follows outside release builds.
    ExpectLog missing("Resources/KVOAudioLibrary is missing");
    EXPECT_FALSE(KVOAudio::get().hasGroup("x"));
    EXPECT_EQ(missing.count(), KVOConst::isRelease ? 0 : 1);
}

TEST_F(Audio, OneShotsOverlapButALoopPlaysOnce) {
    auto& audio = KVOAudio::get();
    EXPECT_TRUE(audio.play("short"));
    EXPECT_TRUE(audio.play("short"));
    EXPECT_EQ(playing().size(), 2u);
    EXPECT_TRUE(audio.play("hum"));
    // The second play of a running loop returns true but adds no voice, so two one-shots and one
    // loop make three sources.
    EXPECT_TRUE(audio.play("hum"));
    EXPECT_EQ(playing().size(), 3u);
    EXPECT_TRUE(playing().back()->loop());

    audio.pauseBus("fx");
    EXPECT_TRUE(playing().empty());
    EXPECT_TRUE(audio.play("hum")) << "playing a paused loop resumes it";
    // Just the loop resumes. The two paused "short" voices stay silent but would still count as
    // playing, until stopAll drops them below.
    EXPECT_EQ(playing().size(), 1u);

    audio.stopAll("short");
    EXPECT_FALSE(audio.isPlaying("short"));
    EXPECT_TRUE(audio.isPlaying("hum"));
    audio.stopEverything();
    EXPECT_FALSE(audio.isBusPlaying("fx"));
}

TEST_F(Audio, AnEndedVoiceIsReleasedItsSourceReusedAndThePlayerIdles) {
    auto& audio = KVOAudio::get();
    // A frame without voices disables the player, and play() has to enable it again, or the end of
    // the clip would never be noticed.
    frame();
    EXPECT_FALSE(audio.enabled()) << "idle from the first frame";
    EXPECT_TRUE(audio.play("short"));
    EXPECT_TRUE(audio.enabled());
    // Ten frames make 0.2 s, still inside the 0.25 s clip; three more make 0.26 s and pass its
    // end.
    frames(10, 0.02f);
    EXPECT_TRUE(audio.isPlaying("short"));
    frames(3, 0.02f);
    EXPECT_FALSE(audio.isPlaying("short")) << "a quarter-second clip ends after a quarter second";
    EXPECT_FALSE(audio.enabled()) << "released in the frame it ended, then idle";

    // At time scale 0 game time stands still, yet 13 frames of 0.02 s must still end the clip and
    // let the player go idle.
    engine.setTimeScale(0);
    EXPECT_TRUE(audio.play("short"));
    EXPECT_EQ(sources().size(), 1u) << "the released source plays again";
    frames(13, 0.02f);
    EXPECT_FALSE(audio.enabled()) << "clips end on real time while the game is paused";
}

TEST_F(Audio, AFullPoolCutsTheOldestOneShotUnlessEveryVoiceLoops) {
    auto& audio = KVOAudio::get();
    // The order matters: the loop is the oldest voice and "swell" the oldest one-shot. Fourteen
    // "short" voices then fill the pool of 16, so the next play has to take a voice from someone.
    EXPECT_TRUE(audio.play("hum"));
    EXPECT_TRUE(audio.play("swell"));
    for (int i = 2; i < KVOAudio::POOL_SIZE; ++i) EXPECT_TRUE(audio.play("short"));
    EXPECT_EQ(sources().size(), 16u);
    EXPECT_TRUE(audio.play("three"));
    EXPECT_EQ(sources().size(), 16u);
    EXPECT_FALSE(audio.isPlaying("swell")) << "the oldest one-shot gave its voice, not the older loop";
    EXPECT_TRUE(audio.isPlaying("hum"));
    EXPECT_EQ(playing().size(), 16u);

    // The new library stops the 16 running voices. Seventeen differently named loops are needed,
    // since playing one name again would not ask for another voice.
    audio.setLibrary(loops(17));
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(audio.play("loop" + std::to_string(i)));
    EXPECT_EQ(sources().size(), 17u) << "loops are never cut: a seventeenth source is made";
    EXPECT_EQ(playing().size(), 17u);
}

TEST_F(Audio, VariationsChangeFromPlayToPlay) {
    auto& audio = KVOAudio::get();
    // No variation has pitch 0, so the first comparison cannot fail by chance.
    float lastPitch = 0;
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(audio.play("three"));
        ASSERT_EQ(sources().size(), 1u) << "each play ends before the next, on the one source";
        const float pitch = sources()[0]->pitch();
        EXPECT_NE(pitch, lastPitch) << "play " << i;
        lastPitch = pitch;
        pitches.insert(pitch);
        // The frame is longer than the quarter-second clip, so the voice ends and its source is
        // free for the next play. Without it the plays would overlap and sources()[0] would no
        // longer be the latest one.
        frame(0.3f);
    }
    EXPECT_EQ(pitches, (std::set<float>{1, 2, 4}));
}

TEST_F(Audio, BusesScaleTheirVoicesAndPauseWithoutReleasing) {
    auto& audio = KVOAudio::get();
    // An empty or unknown bus name answers 1, which leaves a volume unchanged when multiplied.
    EXPECT_FLOAT_EQ(audio.currentBusVolume(""), 1);
    EXPECT_FLOAT_EQ(audio.currentBusVolume("none"), 1);
    EXPECT_FLOAT_EQ(audio.currentBusVolume("Music"), 0.8f);
    EXPECT_TRUE(audio.play("songA"));
    EXPECT_FLOAT_EQ(playing()[0]->volume(), 0.5f * 0.8f);

    audio.pauseBus("Music");
    EXPECT_TRUE(playing().empty());
    EXPECT_TRUE(audio.isPlaying("songA")) << "a paused voice still counts";
    EXPECT_TRUE(audio.isBusPlaying("Music"));
    // These frames add up to 7.5 s. A paused source is not playing, just like an ended one, so the
    // player has to tell the two apart before it releases a voice.
    frames(30, 0.25f);
    EXPECT_TRUE(audio.isPlaying("songA")) << "and is never released";
    EXPECT_TRUE(audio.enabled());
    EXPECT_TRUE(audio.unpauseBus("Music"));
    EXPECT_FALSE(audio.unpauseBus("Music")) << "nothing left to resume";
    EXPECT_EQ(playing().size(), 1u);

    audio.stopBus("Music");
    EXPECT_FALSE(audio.isBusPlaying("Music"));
    frame();
    EXPECT_FALSE(audio.enabled());
}

TEST_F(Audio, FadesRunOnUnscaledTimeWhileThePlayerIsPaused) {
    engine.setTimeScale(0);
    auto& audio = KVOAudio::get();
    EXPECT_TRUE(audio.play("swell")); // target 0.5 x 0.8 x 0.5 over two seconds
    auto* swell = playing().at(0);
    EXPECT_FLOAT_EQ(swell->volume(), 0);
    // One second of the two-second fade-in gives half of the target 0.2, so 0.1. The next second
    // reaches 0.2, and the frames after that must not go beyond it.
    frame(0.25f);
    frame(0.25f);
    frame(0.25f);
    frame(0.25f);
    EXPECT_NEAR(swell->volume(), 0.1f, 1e-5f);
    frames(4, 0.25f);
    EXPECT_NEAR(swell->volume(), 0.2f, 1e-5f);
    frames(2, 0.25f);
    EXPECT_NEAR(swell->volume(), 0.2f, 1e-5f);

    EXPECT_TRUE(audio.play("songA"));
    auto* song = playing().back();
    int done = 0;
    // The bus goes from 0.8 to 0 in one second, so half a second leaves 0.4 and the song sounds at
    // 0.5 * 0.4 = 0.2.
    audio.fadeOutBus("Music", 1, [&] { ++done; });
    frames(2, 0.25f);
    EXPECT_NEAR(audio.currentBusVolume("Music"), 0.4f, 1e-5f);
    EXPECT_NEAR(song->volume(), 0.5f * 0.4f, 1e-5f);
    // This callback adds 10 where the first adds 1, so the final value tells which of them ran: 10
    // means the replacement alone.
    audio.fadeOutBus("Music", 1, [&] { done += 10; });
    EXPECT_FLOAT_EQ(audio.currentBusVolume("Music"), 0.8f) << "a new fade starts from the library's volume";
    frames(3, 0.25f);
    EXPECT_TRUE(audio.isPlaying("songA"));
    frame(0.25f);
    EXPECT_FALSE(audio.isPlaying("songA"));
    // The bus gets its library volume back once the fade has stopped its voices; otherwise the
    // next song on it would start silent.
    EXPECT_FLOAT_EQ(audio.currentBusVolume("Music"), 0.8f);
    EXPECT_EQ(done, 10) << "the cancelled fade never calls back";

    // A fade of 0 ends in the next frame; a throwing callback is logged and the player goes on.
    EXPECT_TRUE(audio.play("songB"));
    ExpectLog thrown("KVOAudio bus fade callback");
    audio.fadeOutBus("Music", 0, [&] {
        // By the time the callback runs, the bus is stopped and its volume restored, so a callback
        // can start the next song at full level.
        EXPECT_FALSE(audio.isBusPlaying("Music"));
        EXPECT_FLOAT_EQ(audio.currentBusVolume("Music"), 0.8f);
        ++done;
        throw std::runtime_error("callback failed");
    });
    // Even a fade of 0 does nothing inside the call itself; voices stop and the callback runs in
    // the following frame.
    EXPECT_TRUE(audio.isPlaying("songB"));
    frame();
    EXPECT_EQ(done, 11);
    EXPECT_EQ(thrown.count(), KVOConst::isRelease ? 0 : 1);
    EXPECT_TRUE(audio.isPlaying("swell"));

    // A fade on an unknown or empty bus name drops its callback, so code that waits for the
    // callback to go on would wait forever.
    audio.fadeOutBus("nope", 0, [&] { ++done; });
    audio.fadeOutBus("", 0, [&] { ++done; });
    frames(2);
    EXPECT_EQ(done, 11);
    EXPECT_EQ(logged("KVOAudio: no bus 'nope' to fade"), !KVOConst::isRelease);
}
