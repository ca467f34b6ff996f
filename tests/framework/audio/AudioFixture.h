/*
 * Gives audio tests a running engine, an audio device and a throwaway content folder of generated
 * clips. The constructor writes the clips and the library file first, then points the audio
 * library at the folder and opens the device on it; the destructor takes all of this down again.
 * Tests then set the sound and music switches and read the player's sources to see what is
 * playing.
 */
#pragma once

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOAudioLibrary.h"
#include "framework/audio/KVOSoundSwitches.h"
#include "platform/audio/AudioDevice.h"
#include "tests/framework/FrameworkFixture.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace audio_test {

namespace fs = std::filesystem;

/// Writes a mono 16-bit WAV of `seconds` at one constant level.
inline void writeWav(const fs::path& path, float seconds) {
    constexpr int rate = 22050;
    // The cast cuts to whole frames: 0.25 s at 22050 gives 5512.5, so 5512 frames and 11024 bytes
    // of data.
    const auto frames = std::uint32_t(seconds * float(rate));
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, and these helpers write the machine's own byte order, so the
    // host must be little-endian too.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data header make 36, then two per frame.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16(8000);
}

/// A quarter-second clip "sounds/short", ten-second "sounds/long" and "sounds/other", and this library.
inline constexpr const char* testLibrary = R"(<audioLibrary masterVolume="0.5">
  <bus name="Music" volume="0.8"/>
  <bus name="fx"/>
  <group name="short" bus="fx"><variation clip="sounds/short"/></group>
  <group name="three" bus="fx">
    <variation clip="sounds/short" pitch="1"/>
    <variation clip="sounds/short" pitch="2"/>
    <variation clip="sounds/short" pitch="4"/>
  </group>
  <group name="hum" bus="fx" loop="true"><variation clip="sounds/short"/></group>
  <group name="swell" volume="0.8" fadeInTime="2"><variation clip="sounds/long" volume="0.5"/></group>
  <group name="songA" bus="Music" loop="true"><variation clip="sounds/long"/></group>
  <group name="songB" bus="Music" loop="true"><variation clip="sounds/other"/></group>
</audioLibrary>
)";

/// The framework fixture with an audio device on the dummy driver and a content folder of short clips.
struct AudioFixture : FrameworkFixture {
    fs::path folder;
    std::unique_ptr<platform::AudioDevice> device;

    AudioFixture() {
        // The process id and test name keep runs side by side out of each other's folder. The name
        // exists only while a test runs, so the fixture can't be built outside one.
        folder = fs::temp_directory_path() / ("mulver-fwaudio-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "sounds");
        writeWav(folder / "sounds" / "short.wav", 0.25f);
        writeWav(folder / "sounds" / "long.wav", 10);
        writeWav(folder / "sounds" / "other.wav", 10);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(folder / "sounds" / "library.xml") << testLibrary;
        KVOAudioLibrary::setContentFolder(folder);
        device = std::make_unique<platform::AudioDevice>(engine, folder);
    }
    ~AudioFixture() override {
        // The device was made with the engine and the folder, so it goes before the folder is
        // removed and before the base class destroys the engine.
        device.reset();
        KVOAudioLibrary::setContentFolder({});
        KVOSoundSwitches::setReader({});
        // With an error code, remove_all reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void setSwitches(bool sound, bool music) {
        // The switches are captured by value because the reader is called after this function has
        // returned.
        KVOSoundSwitches::setReader([=] { return KVOSoundSwitches{sound, music}; });
    }
    /// Every source of the player's voices, free ones included.
    static std::vector<platform::AudioSource*> sources() {
        return KVOAudio::get().object().getAllInChildren<platform::AudioSource>(true);
    }
    static std::vector<platform::AudioSource*> playing() {
        std::vector<platform::AudioSource*> found;
        for (auto* s : sources())
            if (s->isPlaying()) found.push_back(s);
        return found;
    }
};

} // namespace audio_test
