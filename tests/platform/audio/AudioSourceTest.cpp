/*
 * Tests clip loading, playback state and mixing against small WAV files written on the spot. The
 * device is silent here, so running engine frames moves playback on, and the mixing test calls mix
 * itself and reads the samples. The constant sound level makes expected output a plain product of
 * volumes. The fixture opens the device on its own folder, loads the half-second clip that most
 * tests play, and closes the device before the folder goes.
 */
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace platform;
namespace fs = std::filesystem;

namespace {

/// Writes a mono 16-bit WAV file of `seconds` holding one constant level, at a rate the device must convert.
void writeWav(const fs::path& path, float seconds, std::int16_t level, int rate = 22050) {
    // Half a second at the default 22050 Hz gives 11025 frames, or 22050 bytes at two bytes each.
    const auto frames = std::uint32_t(seconds * float(rate));
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    // These write the number's own bytes. WAV is little-endian, so the helper relies on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) u16(std::uint16_t(level));
}

struct Audio : testing::Test {
    fs::path folder;
    // Declared before the device, which is built on it, so it also outlives the device.
    Engine engine;
    std::unique_ptr<AudioDevice> device;
    std::shared_ptr<const AudioClip> half; // half a second

    Audio() {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("mulver-audio-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "sounds");
        writeWav(folder / "sounds" / "half.wav", 0.5f, 16384);
        std::ofstream(folder / "sounds" / "broken.wav") << "not a sound";
        device = std::make_unique<AudioDevice>(engine, folder);
        half = device->clip("sounds/half");
    }
    ~Audio() override {
        device.reset();
        // Taking an error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    AudioSource& source() { return SceneObject::create("speaker").add<AudioSource>(); }
    /// Runs frames of `dt` until the source stops, at most `limit` seconds; answers the time it played.
    float playedFor(AudioSource& s, float dt = 0.01f, float limit = 5) {
        float elapsed = 0;
        // The limit ends the wait for a looping clip, which would otherwise never stop by itself.
        while (s.isPlaying() && elapsed < limit) {
            engine.runFrame(dt);
            elapsed += dt;
        }
        return elapsed;
    }
};

} // namespace

TEST_F(Audio, ClipsLoadByNameOnceAndFailuresAreLogged) {
    EXPECT_TRUE(device->isSilent()) << "tests run on the dummy driver";
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->duration(), 0.5f, 1e-3f) << "converted to the device's rate, same length";
    EXPECT_EQ(half->sampleRate(), device->sampleRate());
    EXPECT_EQ(device->clip("sounds/half"), half) << "cached";
    EXPECT_TRUE(device->clip("sounds/half.wav")) << "a name with its extension";
    {
        testing_support::ExpectLog missing("no sound clip \"sounds/none\"");
        // Asked twice on purpose: the second miss must come from memory and log nothing.
        EXPECT_FALSE(device->clip("sounds/none"));
        EXPECT_FALSE(device->clip("sounds/none"));
        EXPECT_EQ(missing.count(), 1) << "a miss is remembered too";
    }
    testing_support::ExpectLog broken("unreadable");
    EXPECT_FALSE(device->clip("sounds/broken"));
    EXPECT_EQ(broken.count(), 1);
}

TEST_F(Audio, PlayPauseUnpauseAndStop) {
    auto& s = source();
    s.setClip(half);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    engine.runFrame(0.1f);
    EXPECT_NEAR(s.time(), 0.1f, 1e-3f);

    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // A full second, twice the clip's length, so a pause that let time run on would end the clip.
    for (int i = 0; i < 10; ++i) engine.runFrame(0.1f);
    EXPECT_NEAR(s.time(), 0.1f, 1e-3f) << "a paused clip holds still and never ends";
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    engine.runFrame(0.1f);
    EXPECT_NEAR(s.time(), 0.2f, 1e-3f);

    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(s.time(), 0);
    s.play();
    EXPECT_EQ(s.time(), 0) << "play starts from the beginning";
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying()) << "deactivating stops it";
}

TEST_F(Audio, ANonLoopingClipEndsAfterItsLengthOverItsPitch) {
    // Half a second divided by the pitch: 0.25 s at 2, 1 s at 0.5. The tolerance covers one 0.01 s
    // frame, since the end is noticed only after a frame.
    for (auto [pitch, expected] : {std::pair{1.f, 0.5f}, {2.f, 0.25f}, {0.5f, 1.f}}) {
        auto& s = source();
        s.setClip(half);
        s.setPitch(pitch);
        s.play();
        EXPECT_NEAR(playedFor(s), expected, 0.011f) << "pitch " << pitch;
        s.object().destroy();
    }
    // Real time runs on while the game is paused, and across long frames.
    engine.setTimeScale(0);
    auto& s = source();
    s.setClip(half);
    s.play();
    engine.runFrame(0.3f);
    EXPECT_TRUE(s.isPlaying());
    // The first 0.3 s leaves the clip playing; the second takes it to 0.6 s, past its end, though
    // scaled time stands still.
    engine.runFrame(0.3f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device->voiceCount(), 0u) << "ended voices are freed";
}

TEST_F(Audio, ALoopPlaysUntilStopped) {
    auto& s = source();
    s.setClip("sounds/half");
    s.setLoop(true);
    s.play();
    // Frames of 0.07 s do not divide the half second evenly, so the loop wraps in the middle of a
    // frame. Three seconds cover about six passes.
    EXPECT_GE(playedFor(s, 0.07f, 3), 3.f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.5f);
    // Switched off during play: the current pass finishes, so at most one clip length remains.
    s.setLoop(false);
    EXPECT_LE(playedFor(s), 0.5f) << "with the loop off it ends at the clip's end";
}

TEST_F(Audio, MixingAppliesVolumesBusesAndPitch) {
    // Silent mode leaves the mixing to the caller, so the output can be read directly.
    auto& s = source();
    s.setClip(half);
    s.setVolume(0.5f);
    s.setBus("Sounds");
    device->setBusVolume("Sounds", 0.5f);
    EXPECT_EQ(device->busVolume("Music"), 1);
    s.play();
    // Left and right samples alternate, so this holds 1000 frames, and index 1000 is the left
    // sample of frame 500.
    std::vector<std::int16_t> out(2 * 1000);
    device->mix(out);
    EXPECT_NEAR(out[1000], 16384 * 0.25, 40) << "0.5 of the level, by the source and again by its bus";

    s.playOneShot(half, 2);
    device->mix(out);
    // The one-shot adds 0.5 (source) x 2 (its own volume) x 0.5 (bus) = 0.5 of the level to the
    // clip's 0.25.
    EXPECT_NEAR(out[1000], 16384 * 0.75, 60) << "a one-shot mixes over the clip";

    s.stop();
    s.setPitch(2);
    s.play();
    const std::size_t frames = std::size_t(0.25f * float(device->sampleRate()));
    // Stops ten frames before the end expected at pitch 2. The next buffer of twenty frames
    // crosses it, so its last sample must be silence.
    std::vector<std::int16_t> quarter(2 * (frames - 10));
    device->mix(quarter);
    EXPECT_TRUE(s.isPlaying());
    std::vector<std::int16_t> rest(2 * 20);
    device->mix(rest);
    EXPECT_FALSE(s.isPlaying()) << "at pitch 2 half a second lasts a quarter";
    EXPECT_EQ(rest.back(), 0);
}
