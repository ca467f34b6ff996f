#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct AudioDeviceImpl;

/// The sound output of one engine: clips loaded by name and cached, voices mixed with their own pitch, and bus
/// volumes. Without a device (or with the dummy driver) it plays silently: voices advance by the engine's real
/// time, so clips still end when their time is up. Create it after the engine; it is `current()` while it lives.
class AudioDevice : public EngineModule {
public:
    using VoiceId = std::uint64_t;
    struct VoiceSettings {
        float volume = 1;
        /// Speed of playback: 2 plays an octave up in half the time. 0 holds the voice still.
        float pitch = 1;
        bool loop = false;
        /// The bus whose volume applies; "" is full volume.
        std::string bus;
    };

    AudioDevice(Engine& engine, std::filesystem::path contentFolder);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* current();
    /// Nothing is heard: no device could be opened, or the driver is the dummy.
    bool isSilent() const;
    int sampleRate() const;

    /// A clip by name below the content folder ("sounds/dig" finds "sounds/dig.ogg" or ".wav"; a name with its
    /// extension is taken as it is). Loaded once; a missing or broken file logs an error and gives null.
    std::shared_ptr<const AudioClip> clip(std::string_view name);

    /// A hook for the buses of the framework above: every voice on the bus is scaled by its volume.
    void setBusVolume(std::string_view bus, float volume);
    float busVolume(std::string_view bus) const;
    void setMasterVolume(float volume);
    float masterVolume() const;

    VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float startTime = 0);
    void stop(VoiceId voice);
    void setPaused(VoiceId voice, bool paused);
    void update(VoiceId voice, const VoiceSettings& settings);
    /// Playing or paused; false once a clip that does not loop has run out.
    bool isActive(VoiceId voice) const;
    bool isPaused(VoiceId voice) const;
    /// Seconds into the clip.
    float time(VoiceId voice) const;
    void setTime(VoiceId voice, float seconds);
    std::size_t voiceCount() const;

    /// Mixes the voices into interleaved stereo frames and advances them; the device's callback runs this.
    void mix(std::span<std::int16_t> stereo);

    void onInput() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioDeviceImpl> impl_;
};

} // namespace platform
