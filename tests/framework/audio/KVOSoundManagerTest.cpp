/*
 * Tests KVOSoundManager, which owns a music source and static slots and passes dynamic sounds on
 * to KVOAudio. A change of music lowers the old piece step by step in frames while a worker thread
 * waits for the end of the fade, so some tests need both frames and real time to pass. The fixture
 * builds the manager on an inactive object, wires its sources, activates it and then runs one
 * frame to start it. The sound and music switches decide whether a call plays anything at all.
 */
#include "framework/audio/KVOSoundManager.h"
#include "tests/framework/audio/AudioFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

using audio_test::AudioFixture;
using platform::AudioSource;
using platform::Ref;
using platform::SceneObject;

namespace {

/// Threads of this process, from the kernel's own count.
int threadCount() {
    // The text after the eight characters of "Threads:" is blank space and a number, and std::stoi
    // skips the blanks. If the file or the line is absent the result is -1.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

bool waitFor(const std::function<bool()>& condition) {
    // Up to 1000 checks a millisecond apart give a thread about a second to finish. The condition
    // is tested once more at the end, so the answer is fresh after the last sleep too.
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

} // namespace

struct SoundManager : AudioFixture {
    KVOSoundManager::Clip shortClip = device->clip("sounds/short");
    KVOSoundManager::Clip longClip = device->clip("sounds/long");
    KVOSoundManager::Clip otherClip = device->clip("sounds/other");

    /// A manager with a music source, two dynamic sources and two static slots on child objects, as content sets it.
    KVOSoundManager& makeManager(bool offSoundOnStart, const std::function<void(KVOSoundManager&)>& beforeStart = {}) {
        auto& holder = SceneObject::create("sound manager");
        // Adding a component to an active object would wake it before its sources are set, so
        // activation waits until the fields are filled.
        holder.setActive(false);
        auto& manager = holder.add<KVOSoundManager>();
        manager.offSoundOnStart = offSoundOnStart;
        auto source = [&](const char* name) { return Ref(SceneObject::create(name, &holder).add<AudioSource>()); };
        manager.musicSource = source("music");
        manager.dynamicSource = {source("dynamic 0"), source("dynamic 1")};
        manager.staticSource = {source("static 0"), source("static 1")};
        holder.setActive(true);
        // The hook runs after activation but before the first frame, which is the moment to have
        // sources playing when the manager starts.
        if (beforeStart) beforeStart(manager);
        frame();
        return manager;
    }
    /// Frames until the music source plays `clip`; the number of frames, or -1 after a second of waiting.
    int framesUntilMusicIs(KVOSoundManager& manager, const KVOSoundManager::Clip& clip) {
        for (int n = 1; n <= 1000; ++n) {
            frame();
            if (manager.musicSource->clip() == clip) return n;
            // The frames alone pass almost no real time, and the worker thread needs some to react
            // to the end of the fade.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }
};

TEST_F(SoundManager, AMusicChangeLowersTheOldPieceFrameByFrameThenStartsTheNew) {
    setSwitches(true, true);
    auto& manager = makeManager(false);
    EXPECT_EQ(KVOSoundManager::sound(), &manager);
    auto& music = *manager.musicSource;

    // Nothing is playing yet, so the piece starts within the call, without a fade.
    EXPECT_EQ(manager.playMusic(longClip, 1), manager.musicSource);
    EXPECT_TRUE(music.isPlaying());
    manager.playMusic(longClip, 0.5f);
    EXPECT_FLOAT_EQ(music.volume(), 0.5f) << "the same piece only changes its volume, at once";
    EXPECT_EQ(music.clip(), longClip);
    // Puts the volume back to 1 so that the fade below starts from a known level.
    manager.playMusic(longClip, 1);

    manager.playMusic(otherClip, 0.6f);
    EXPECT_FLOAT_EQ(music.volume(), 0.97f) << "the first step runs in the call";
    // With the step taken in the call this makes 11 steps of 0.03, so the volume is 1 - 0.33 =
    // 0.67 and the old piece still plays.
    frames(10);
    EXPECT_NEAR(music.volume(), 1 - 11 * 0.03f, 1e-4f);
    EXPECT_EQ(music.clip(), longClip);
    EXPECT_TRUE(music.isPlaying());
    // After 33 steps 0.01 is left, so it takes the 34th to reach silence. Of those, 23 are still
    // to come, and the new clip appears at the earliest one frame later. The upper end stays open
    // because the worker thread decides it.
    const int switched = framesUntilMusicIs(manager, otherClip);
    EXPECT_GE(switched, 24) << "34 steps from full volume, 11 of them taken";
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.time(), 0) << "the new piece starts from its beginning, without a fade-in";

    setSwitches(true, false);
    // With music off, asking for a piece is also what stops the running one. The repeated call
    // shows that it does not start again by toggling.
    manager.playMusic(longClip, 1);
    EXPECT_FALSE(music.isPlaying()) << "music off stops the music";
    manager.playMusic(longClip, 1);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundManager, AMusicFadeUnderWayNeverHoldsUpTheExit) {
    setSwitches(true, true);
    // Taken before the manager exists, so threads that were already running do not disturb the
    // comparison.
    const int before = threadCount();
    for (bool closing : {false, true}) {
        auto& manager = makeManager(false);
        Ref<AudioSource> music = manager.musicSource;
        manager.playMusic(longClip, 1);
        // The first piece starts directly; it is this change to another clip that begins a fade
        // and with it the worker.
        manager.playMusic(otherClip, 1);
        EXPECT_EQ(threadCount(), before + 1) << "one worker waits for the fade";
        frames(3);
        if (closing)
            KVOConst::isClosing = true;
        else
            manager.object().destroy();
        // No frame runs during this wait, so the worker has to leave without help from the frame
        // loop. A worker that waited for the fade to finish would hang here, and at exit as well.
        EXPECT_TRUE(waitFor([&] { return threadCount() == before; })) << (closing ? "closing" : "destroyed");
        frames(3);
        if (closing) {
            EXPECT_EQ(music->clip(), longClip) << "the new piece never starts once the app closes";
            // Closing does not remove the manager, so it is done by hand. The flag is global and
            // goes back to false, or the tests that follow would run as if the app were closing.
            manager.object().destroy();
            frame();
            KVOConst::isClosing = false;
        }
        EXPECT_EQ(KVOSoundManager::sound(), nullptr);
    }
}

TEST_F(SoundManager, StaticSlotsKeepAPlayingClipAndDynamicSoundsPlayTheirGroup) {
    setSwitches(true, true);
    auto& manager = makeManager(false);
    auto& slot = *manager.staticSource[0];

    EXPECT_EQ(manager.playStatic(0, longClip, 0.5f, false), manager.staticSource[0]);
    EXPECT_TRUE(slot.isPlaying());
    // Moves the clip away from its beginning, so that a restart would show as a time near 0.
    frame(0.5f);
    // Asking for the clip that already plays updates the loop flag and ignores the new volume; a
    // different clip, as below, takes over volume and loop together.
    EXPECT_EQ(manager.playStatic(0, longClip, 0.9f, true), manager.staticSource[0]);
    EXPECT_FLOAT_EQ(slot.volume(), 0.5f) << "the playing clip keeps its volume";
    EXPECT_TRUE(slot.loop());
    EXPECT_GT(slot.time(), 0.4f) << "and is not restarted";
    manager.playStatic(0, otherClip, 0.7f, false);
    EXPECT_EQ(slot.clip(), otherClip);
    EXPECT_FLOAT_EQ(slot.volume(), 0.7f);
    EXPECT_FALSE(slot.loop());
    for (int outside : {-1, 2}) EXPECT_FALSE(manager.playStatic(outside, longClip, 1, false)) << outside;

    // The result is empty even though the sound plays: the voice belongs to KVOAudio, so a caller
    // cannot steer it through the returned value.
    EXPECT_FALSE(manager.playDynamic(shortClip, 1));
    EXPECT_TRUE(KVOAudio::get().isPlaying("short")) << "the group named like the clip";

    manager.playMusic(longClip, 1);
    manager.pauseMusic();
    EXPECT_FALSE(manager.musicSource->isPlaying());
    setSwitches(false, false);
    manager.resumeMusic();
    // Resuming checks the music switch first. The piece stays paused and is not lost, as the later
    // resume with music on shows.
    EXPECT_FALSE(manager.musicSource->isPlaying()) << "music off leaves the pause";
    EXPECT_FALSE(manager.playStatic(1, longClip, 1, false)) << "sound off";
    // Clears the "short" voice started above, which would otherwise hide whether the refused play
    // added one.
    KVOAudio::get().stopEverything();
    manager.playDynamic(shortClip, 1);
    EXPECT_FALSE(KVOAudio::get().isPlaying("short"));
    setSwitches(false, true);
    manager.resumeMusic();
    EXPECT_TRUE(manager.musicSource->isPlaying());

    // Slot 7 does not exist; stopping it is ignored.
    manager.stopStatic(7);
    manager.stopSounds();
    EXPECT_FALSE(slot.isPlaying());
    manager.stopMusic();
    EXPECT_FALSE(manager.musicSource->isPlaying());
}

TEST_F(SoundManager, OffSoundOnStartSilencesEverythingAndRefusesPlays) {
    setSwitches(true, true);
    auto& manager = makeManager(true, [&](KVOSoundManager& m) {
        // The loop goes over copies of the references, which still point at the manager's own
        // sources. One of each kind is set playing, so that the start has something to silence.
        for (auto& s : {m.musicSource, m.dynamicSource[1], m.staticSource[0]}) {
            s->setClip(longClip);
            s->play();
        }
    });
    EXPECT_FALSE(manager.musicSource->isPlaying());
    EXPECT_FALSE(manager.dynamicSource[1]->isPlaying());
    EXPECT_FALSE(manager.staticSource[0]->isPlaying());
    // Both switches are on, so the refusal comes from offSoundOnStart alone.
    EXPECT_FALSE(manager.playStatic(0, longClip, 1, false));
    manager.playDynamic(shortClip, 1);
    EXPECT_FALSE(KVOAudio::get().isPlaying("short"));

    auto& later = SceneObject::create("second manager");
    Ref<SceneObject> laterRef = later;
    later.add<KVOSoundManager>();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(KVOSoundManager::sound(), &manager);
}

TEST_F(SoundManager, ContentSetsTheSourcesAndTheSpriteTable) {
    // Stands in for the scene loader. Steps handed to later() are kept in a list, since a
    // reference can name an object that is read after the field, and paths are looked up among the
    // children of the given object.
    struct Reader : platform::FieldReader {
        std::vector<std::function<void()>> steps;
        std::string where() const override { return "scene.xml:3"; }
        void later(std::function<void()> step) override { steps.push_back(std::move(step)); }
        SceneObject* resolve(SceneObject& from, std::string_view path) const override { return from.findChild(path); }
    } reader;
    auto& holder = SceneObject::create("sound manager");
    holder.setActive(false);
    auto& manager = holder.add<KVOSoundManager>();
    for (const char* name : {"music", "a", "b"}) SceneObject::create(name, &holder).add<AudioSource>();
    const auto& info = manager.classInfo();
    info.findField("offSoundOnStart")->parse(manager, "false", reader);
    info.findField("musicSource")->parse(manager, "music", reader);
    // A list field takes its paths separated by semicolons and keeps their order, so "b" becomes
    // slot 1.
    info.findField("staticSource")->parse(manager, "a;b", reader);
    info.findField("dynamicSource")->parse(manager, "b", reader);
    // The collected steps have to run before the references are read.
    for (auto& step : reader.steps) step();
    EXPECT_FALSE(manager.offSoundOnStart);
    EXPECT_EQ(&manager.musicSource->object(), holder.findChild("music"));
    ASSERT_EQ(manager.staticSource.size(), 2u);
    EXPECT_EQ(&manager.staticSource[1]->object(), holder.findChild("b"));
    EXPECT_EQ(manager.dynamicSource.size(), 1u);

    // Content finds classes and fields by their text names, so renaming either one breaks existing
    // scenes even though the code still compiles.
    const auto* sprites = platform::ClassRegistry::shared().find("KVOFactorySprites");
    ASSERT_TRUE(sprites);
    EXPECT_TRUE(sprites->findField("spriteTable"));
    EXPECT_TRUE(sprites->findField("isDestroyable"));
}
