/*
 * Drives the game's sound manager against its own audio library and checks by group name which
 * sounds are audible after each call. The fixture hangs the manager on a scene object and feeds
 * its sound and music switches from two flags through a callback. Loops are checked straight after
 * the call, while a change of song needs simulated frames to pass before the new group is heard.
 */
#include "game/state/media/FactorySoundManager.h"

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOAudioLibrary.h"
#include "framework/audio/KVOSoundSwitches.h"
#include "game/state/rules/AudioLogic.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

/// The game's own audio library and clips on the dummy audio driver.
struct GameSounds : testing::Test {
    platform::Engine engine;
    std::unique_ptr<platform::AudioDevice> device;
    FactorySoundManager* sounds = nullptr;
    bool sound = true;
    bool music = true;

    GameSounds() {
        KVOAudioLibrary::setContentFolder(MULVER_SOURCE_CONTENT_DIR);
        device = std::make_unique<platform::AudioDevice>(engine, MULVER_SOURCE_CONTENT_DIR);
        KVOSoundSwitches::setReader([this] { return KVOSoundSwitches{sound, music}; });
        sounds = &platform::SceneObject::create("Sounds").add<FactorySoundManager>();
    }
    ~GameSounds() override {
        // The reader captures this fixture, so it is replaced by an empty one before the flags it
        // reads go away.
        device.reset();
        KVOSoundSwitches::setReader({});
        KVOAudioLibrary::setContentFolder({});
    }

    static bool playing(std::string_view group) { return KVOAudio::get().isPlaying(group); }
    void run(float seconds) {
        // The small subtraction absorbs float error: 0.5 s becomes 29.999 and rounds up to 30
        // frames, and a product a hair above 30 does not cost a 31st.
        const int frames = int(std::ceil(seconds * 60 - 1e-3f));
        for (int i = 0; i < frames; ++i) engine.runFrame(1.f / 60);
    }
};

} // namespace

TEST_F(GameSounds, TheFactoryIsTheRegisteredSoundFactory) {
    EXPECT_EQ(FactorySoundManager::factory(), sounds);
    sounds->object().destroy();
    EXPECT_EQ(FactorySoundManager::factory(), nullptr);
}

TEST_F(GameSounds, OnlyOneEngineLoopSoundsAndStoppingTheEngineSilencesBoth) {
    sounds->playEngine();
    EXPECT_TRUE(playing("engine"));
    sounds->playFlyEngine();
    EXPECT_TRUE(playing("fly_engine"));
    EXPECT_FALSE(playing("engine"));
    sounds->playEngine();
    EXPECT_FALSE(playing("fly_engine"));
    sounds->playFlyEngine();
    sounds->playDigging();
    sounds->stopAllSounds();
    EXPECT_FALSE(playing("engine"));
    EXPECT_FALSE(playing("fly_engine")) << "a flight loop must not drone on after death or into the menu";
    EXPECT_FALSE(playing("drill"));
}

TEST_F(GameSounds, WithSoundOffTheLoopsChangeNothingButStillStop) {
    sounds->playFlyEngine();
    sounds->playDigging();
    sound = false;
    // With the switch off this call does nothing at all; with sound on it would also have stopped
    // the flight loop.
    sounds->playEngine();
    EXPECT_FALSE(playing("engine"));
    EXPECT_TRUE(playing("fly_engine")) << "the other loop is not stopped either";
    sounds->playExplosionBig();
    EXPECT_FALSE(playing("explosion_big"));
    sounds->stopDigging();
    sounds->stopEngine();
    EXPECT_FALSE(playing("drill"));
    EXPECT_FALSE(playing("fly_engine"));
}

TEST_F(GameSounds, SceneMusicFadesOverOnlyWhenTheSongChanges) {
    const std::string first(AudioLogic::musicForScene(1));
    ASSERT_FALSE(first.empty());
    // Scene 1 plays Music_MainMenu and scene 2 Music_Earth, so the search ends at 2. A result of
    // -1 means no second song exists and ends the test.
    int otherScene = -1;
    for (int scene = 2; scene < 8 && otherScene < 0; ++scene)
        if (!AudioLogic::musicForScene(scene).empty() && AudioLogic::musicForScene(scene) != first) otherScene = scene;
    ASSERT_GE(otherScene, 0);
    const std::string second(AudioLogic::musicForScene(otherScene));

    sounds->updateMusic(1);
    EXPECT_TRUE(playing(first));
    sounds->updateMusic(1);
    run(1.5f);
    EXPECT_TRUE(playing(first)) << "the same song goes on";

    sounds->updateMusic(otherScene);
    // The changeover has to fall between 0.5 s and 1.5 s after the request, and the new song must
    // stay silent while the old one fades.
    run(0.5f);
    EXPECT_TRUE(playing(first)) << "fading out";
    EXPECT_FALSE(playing(second));
    run(1);
    EXPECT_FALSE(playing(first));
    EXPECT_TRUE(playing(second));

    music = false;
    sounds->updateMusic(1);
    EXPECT_FALSE(KVOAudio::get().isBusPlaying("Music"));
}

TEST_F(GameSounds, ResumingAfterAnAdKeepsSilenceWhenMusicIsOff) {
    sounds->updateMusic(1);
    sounds->pauseAllAudio();
    music = false;
    sounds->resumeAllAudio();
    // unpauseBus lifts the pause as well as reporting it, so this check uses the pause up and the
    // audio has to be paused again for the second half.
    EXPECT_TRUE(KVOAudio::get().unpauseBus("Music")) << "the pause was not lifted";
    sounds->pauseAllAudio();
    music = true;
    sounds->resumeAllAudio();
    EXPECT_FALSE(KVOAudio::get().unpauseBus("Music")) << "resumed: nothing paused is left";
    EXPECT_TRUE(playing(std::string(AudioLogic::musicForScene(1))));
}
