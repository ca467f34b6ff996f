/*
 * Plays one main voice and a list of one-shots on the current audio device, keeping only their
 * ids; id 0 means no main voice. The device is looked up anew in each call, and without one a
 * query answers false or 0. Setters store their value first, so a value set before play() is used
 * once it starts.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(AudioSource)

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clipName_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("bus", &AudioSource::bus_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .handler("play", &AudioSource::play)
        .handler("stop", &AudioSource::stop);
}

AudioSource::~AudioSource() { stop(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipName_ = clip_ ? clip_->name() : std::string();
}

// The name is stored last because the other overload overwrites it with the clip's own name, or
// with nothing for a null clip. A name that could not be looked up thus survives for play() to try
// again.
void AudioSource::setClip(std::string_view name) {
    auto* device = AudioDevice::current();
    setClip(device ? device->clip(name) : nullptr);
    clipName_ = name;
}

// The "clip" field binds only the name, so the lookup waits until the first play(). A clip already
// held wins over the name.
void AudioSource::resolveClip() {
    if (clip_ || clipName_.empty()) return;
    if (auto* device = AudioDevice::current()) clip_ = device->clip(clipName_);
}

AudioDevice::VoiceSettings AudioSource::settings() const { return {volume_, pitch_, loop_, bus_}; }

void AudioSource::applySettings() {
    auto* device = AudioDevice::current();
    // Only the main voice is updated; one-shots keep the settings they started with.
    if (device && voice_) device->update(voice_, settings());
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    applySettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    applySettings();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applySettings();
}

void AudioSource::setBus(std::string bus) {
    bus_ = std::move(bus);
    applySettings();
}

void AudioSource::play() {
    auto* device = AudioDevice::current();
    if (!device) return;
    // Clears the old id along with stopping its voice; one-shots play on through a restart.
    if (voice_) device->stop(std::exchange(voice_, 0));
    resolveClip();
    voice_ = device->play(clip_, settings());
}

void AudioSource::pause() {
    auto* device = AudioDevice::current();
    if (!device) return;
    if (voice_) device->setPaused(voice_, true);
    for (auto id : oneShots_) device->setPaused(id, true);
}

void AudioSource::unPause() {
    auto* device = AudioDevice::current();
    if (!device) return;
    if (voice_) device->setPaused(voice_, false);
    for (auto id : oneShots_) device->setPaused(id, false);
}

void AudioSource::stop() {
    auto* device = AudioDevice::current();
    if (device) {
        if (voice_) device->stop(voice_);
        for (auto id : oneShots_) device->stop(id);
    }
    // Ids are dropped even without a device, so none of them can reach a device created later.
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    auto* device = AudioDevice::current();
    return device && voice_ && device->isActive(voice_) && !device->isPaused(voice_);
}

bool AudioSource::isPaused() const {
    auto* device = AudioDevice::current();
    return device && voice_ && device->isPaused(voice_);
}

float AudioSource::time() const {
    auto* device = AudioDevice::current();
    return device && voice_ ? device->time(voice_) : 0.f;
}

void AudioSource::setTime(float seconds) {
    if (auto* device = AudioDevice::current(); device && voice_) device->setTime(voice_, seconds);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    auto* device = AudioDevice::current();
    if (!device || !clip) return;
    // One-shots that have ended are removed only here and in stop(), which keeps the list from
    // growing with each shot.
    std::erase_if(oneShots_, [device](auto id) { return !device->isActive(id); });
    auto shot = settings();
    // A source at volume 0.5 with a scale of 0.5 plays the shot at 0.25.
    shot.volume *= volumeScale;
    // A looping shot would not run out, so it would stay in the list until stop().
    shot.loop = false;
    oneShots_.push_back(device->play(std::move(clip), shot));
}

void AudioSource::onEnabled() {
    if (playOnAwake_) play();
}

void AudioSource::onDisabled() { stop(); }

} // namespace platform
