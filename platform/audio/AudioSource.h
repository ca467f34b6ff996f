#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Plays a clip in plain 2-D on the current audio device. Settings apply at once to what is playing.
/// Disabling or destroying the source stops it.
class AudioSource : public Component {
    MULVER_COMPONENT(AudioSource, Component)
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip);
    /// Looks the clip up by name on the current device.
    void setClip(std::string_view name);

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    const std::string& bus() const { return bus_; }
    void setBus(std::string bus);
    /// Only plain 2-D sound is mixed; the blend is kept for content and must stay 0.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend) { spatialBlend_ = blend; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts the clip from its beginning (or restarts it).
    void play();
    void pause();
    void unPause();
    /// Stops the clip and every one-shot of this source.
    void stop();
    /// Playing and not paused.
    bool isPlaying() const;
    bool isPaused() const;
    float time() const;
    void setTime(float seconds);
    /// Plays another clip over whatever plays, at this source's volume scaled by `volumeScale`.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    void onEnabled() override;
    void onDisabled() override;

    static void describe(Describe<AudioSource>& d);

private:
    AudioDevice::VoiceSettings settings() const;
    void applySettings();
    void resolveClip();

    std::shared_ptr<const AudioClip> clip_;
    std::string clipName_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    std::string bus_;
    float spatialBlend_ = 0;
    bool playOnAwake_ = false;
    AudioDevice::VoiceId voice_ = 0;
    std::vector<AudioDevice::VoiceId> oneShots_;
};

} // namespace platform
