/*
 * Mixes playing voices into 16-bit stereo in its own code, using SDL_mixer to open the device,
 * decode files and call back for output. `clip` decodes and caches sounds, `play` turns one into a
 * voice with an id, and the calls on a voice look that id up. With an audible driver the audio
 * thread moves voices on in `mixLocked`; with a silent one `onInput` does so from the engine's
 * real time. Both sides share voices, bus volumes and master volume under one mutex. Finished
 * voices are only marked at first and erased in the next `onInput`.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// The first device constructed; a later one does not replace it while it lives.
AudioDevice* currentDevice = nullptr;

constexpr int deviceRate = 44100;
// One buffer lasts 1024 / 44100 s, about 23 ms, so a volume change is heard from the next such
// block on.
constexpr int bufferFrames = 1024;

// One playing sound. It shares ownership of its clip, so the samples stay alive as long as the
// voice does.
struct Voice {
    AudioDevice::VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0; // in clip frames
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool finished = false;
    std::string bus;
};

} // namespace

struct AudioDeviceImpl {
    std::filesystem::path folder;
    bool sdlAudio = false;
    bool mixerOpen = false;
    bool silent = true;
    double lastRealtime = 0;

    // Shared with the audio thread.
    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::map<std::string, float, std::less<>> buses;
    float master = 1;
    // Starts at 1 because `play` answers 0 when there is no clip.
    AudioDevice::VoiceId nextId = 1;
    // Kept between calls so that mixing does not allocate once the buffer has grown large enough.
    std::vector<float> scratch;

    // Not under the mutex: the mixing code reaches clips through the voices, not through this map.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;

    Voice* find(AudioDevice::VoiceId id) {
        for (auto& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }
    const Voice* find(AudioDevice::VoiceId id) const { return const_cast<AudioDeviceImpl*>(this)->find(id); }

    // The caller holds the mutex. An unnamed or never-set bus counts as full volume.
    float busGain(const std::string& bus) const {
        if (bus.empty()) return 1;
        auto it = buses.find(bus);
        return it == buses.end() ? 1.f : it->second;
    }

    /// Moves a voice on by `frames` of the device's output; a clip that does not loop finishes at its end.
    static void advance(Voice& v, double frames) {
        const double length = double(v.clip->frames());
        // An empty clip ends even when looped, as a remainder by zero has no value.
        if (length <= 0) {
            v.finished = true;
            return;
        }
        // Device frames become clip frames: 441 at pitch 2 for a 22050 Hz clip move it by 441 * 2
        // * 22050 / 44100 = 441. A negative pitch stands still.
        v.position += frames * std::max(v.pitch, 0.f) * v.clip->sampleRate() / deviceRate;
        if (v.position < length) return;
        // The remainder keeps a loop in time: one of 1000 frames that reaches 2300 goes on at 300.
        if (v.loop)
            v.position = std::fmod(v.position, length);
        else
            v.finished = true;
    }

    // Adds the voices up in floats, then writes the sum to `out`; the caller holds the mutex.
    // Positions move on as it goes, so each call yields the next stretch of sound. With no voice
    // to play it writes silence.
    void mixLocked(std::span<std::int16_t> out) {
        const std::size_t frames = out.size() / 2;
        scratch.assign(frames * 2, 0.f);
        for (auto& v : voices) {
            if (v.paused || v.finished || !v.clip) continue;
            const auto samples = v.clip->samples();
            const std::size_t length = v.clip->frames();
            if (length == 0) {
                v.finished = true;
                continue;
            }
            // Dividing by 32768 brings samples to -1..1. The volumes are read anew for each block,
            // so bus and master changes reach voices already playing.
            const float gain = v.volume * busGain(v.bus) * master / 32768.f;
            const double stepFrames = std::max(v.pitch, 0.f) * double(v.clip->sampleRate()) / deviceRate;
            for (std::size_t i = 0; i < frames && !v.finished; ++i) {
                // Linear interpolation between neighbouring frames: position 2.25 with a = 100 and
                // b = 200 gives 125.
                const auto at = std::size_t(v.position);
                const float t = float(v.position - double(at));
                std::size_t next = at + 1;
                // At the last frame a loop blends into its first, while a one-shot repeats the
                // last.
                if (next >= length) next = v.loop ? 0 : at;
                for (int c = 0; c < 2; ++c) {
                    const float a = samples[at * 2 + std::size_t(c)], b = samples[next * 2 + std::size_t(c)];
                    scratch[i * 2 + std::size_t(c)] += (a + (b - a) * t) * gain;
                }
                v.position += stepFrames;
                if (v.position >= double(length)) {
                    if (v.loop)
                        v.position = std::fmod(v.position, double(length));
                    else
                        v.finished = true;
                }
            }
        }
        // Two voices at 0.8 add up to 1.6, which is held to 1 and written as 32767; without the
        // clamp the sum would not fit 16 bits.
        for (std::size_t i = 0; i < frames * 2; ++i)
            out[i] = std::int16_t(std::lround(std::clamp(scratch[i], -1.f, 1.f) * 32767.f));
    }

    bool openMixer() {
        // Without a sound card the direct driver would fill standard error while failing; sound servers
        // and the silent driver stay.
        if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        sdlAudio = true;
        // With no format changes allowed, SDL converts for the hardware, and the callback gets the
        // 44100 Hz stereo that `mixLocked` writes.
        if (Mix_OpenAudioDevice(deviceRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) return true;
        // Undone so that a second call can start the subsystem again with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio = false;
        return false;
    }
};

namespace {
// Runs on the audio thread. `length` is in bytes: 4096 make 2048 samples, or 1024 frames.
void mixCallback(void* user, Uint8* stream, int length) {
    auto* impl = static_cast<AudioDeviceImpl*>(user);
    std::lock_guard lock(impl->mutex);
    impl->mixLocked({reinterpret_cast<std::int16_t*>(stream), std::size_t(length) / sizeof(std::int16_t)});
}
} // namespace

AudioDevice::AudioDevice(Engine& engine, std::filesystem::path contentFolder)
    : engine_(engine), impl_(std::make_unique<AudioDeviceImpl>()) {
    impl_->folder = std::move(contentFolder);
    impl_->lastRealtime = engine_.time().realtimeSinceStartup;
    bool open = impl_->openMixer();
    if (!open) {
        // Decoding needs an open mixer; the dummy driver gives one that nobody hears.
        logWarning(std::string("no audio device, sound is off: ") + SDL_GetError());
        // Override priority, since an `SDL_AUDIODRIVER` from the environment would otherwise win
        // over the hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = impl_->openMixer();
    }
    if (open) {
        impl_->mixerOpen = true;
        Mix_Init(MIX_INIT_OGG);
        const char* driver = SDL_GetCurrentAudioDriver();
        const std::string_view name = driver ? driver : "";
        impl_->silent = name.empty() || name == "dummy" || name == "disk";
        // Silent drivers get no callback: `onInput` moves the voices on instead, and having both
        // would advance them twice.
        if (!impl_->silent) Mix_HookMusic(mixCallback, impl_.get());
    } else {
        logWarning(std::string("audio cannot be decoded: ") + SDL_GetError());
    }
    if (!currentDevice) currentDevice = this;
    engine_.addModule(*this);
}

AudioDevice::~AudioDevice() {
    engine_.removeModule(*this);
    if (impl_->mixerOpen) {
        // Unhooked before `impl_` goes away, as the callback holds a raw pointer to it.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (impl_->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (currentDevice == this) currentDevice = nullptr;
}

AudioDevice* AudioDevice::current() { return currentDevice; }
bool AudioDevice::isSilent() const { return impl_->silent; }
int AudioDevice::sampleRate() const { return deviceRate; }

// Answers from the cache, or finds, decodes and remembers the file. Null means the sound could not
// be had.
std::shared_ptr<const AudioClip> AudioDevice::clip(std::string_view name) {
    if (auto it = impl_->clips.find(name); it != impl_->clips.end()) return it->second;
    std::shared_ptr<const AudioClip> loaded;
    namespace fs = std::filesystem;
    fs::path path = impl_->folder / fs::path(std::string(name));
    std::error_code error;
    if (!path.has_extension() || !fs::is_regular_file(path, error)) {
        for (const char* extension : {".ogg", ".wav"}) {
            fs::path candidate = path;
            // Appended, not replaced: "step.v2" becomes "step.v2.ogg". An ogg is preferred to a
            // wav of the same name.
            candidate += extension;
            if (fs::is_regular_file(candidate, error)) {
                path = candidate;
                break;
            }
        }
    }
    if (!fs::is_regular_file(path, error)) {
        logError("no sound clip \"" + std::string(name) + "\"");
    } else if (!impl_->mixerOpen) {
        logWarning("sound clip \"" + std::string(name) + "\" cannot be decoded without audio");
    } else {
        // The mixer does not close the file on every failure; close it here.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
        if (file) SDL_RWclose(file);
        if (chunk) {
            // The mixer has already converted to the device's format, so `alen` counts bytes of
            // 16-bit stereo: 176400 bytes give 88200 samples, one second.
            std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
            std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
            Mix_FreeChunk(chunk);
            loaded = std::make_shared<AudioClip>(std::string(name), deviceRate, std::move(samples));
        } else {
            logError("sound clip \"" + std::string(name) + "\" is unreadable: " + Mix_GetError());
        }
    }
    // Failures are cached as null too, so a bad name is logged once and not tried again.
    impl_->clips.emplace(std::string(name), loaded);
    return loaded;
}

void AudioDevice::setBusVolume(std::string_view bus, float volume) {
    std::lock_guard lock(impl_->mutex);
    // Negative volumes become 0; values above 1 are kept and amplify.
    impl_->buses.insert_or_assign(std::string(bus), std::max(volume, 0.f));
}

float AudioDevice::busVolume(std::string_view bus) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->busGain(std::string(bus));
}

void AudioDevice::setMasterVolume(float volume) {
    std::lock_guard lock(impl_->mutex);
    impl_->master = std::max(volume, 0.f);
}

float AudioDevice::masterVolume() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->master;
}

AudioDevice::VoiceId AudioDevice::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                       float startTime) {
    if (!clip) return 0;
    std::lock_guard lock(impl_->mutex);
    Voice v;
    v.id = impl_->nextId++;
    v.clip = std::move(clip);
    // Seconds become clip frames: 0.5 at 44100 Hz starts at frame 22050, and a negative start
    // counts as 0. Reads `v.clip` because `clip` has been moved from.
    v.position = std::max(double(startTime), 0.0) * v.clip->sampleRate();
    v.volume = settings.volume;
    v.pitch = settings.pitch;
    v.loop = settings.loop;
    v.bus = settings.bus;
    impl_->voices.push_back(std::move(v));
    return impl_->voices.back().id;
}

// An unknown or already erased id is ignored.
void AudioDevice::stop(VoiceId voice) {
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioDevice::setPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(impl_->mutex);
    if (Voice* v = impl_->find(voice)) v->paused = paused;
}

// Changes a voice in place, leaving its position and paused state alone.
void AudioDevice::update(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard lock(impl_->mutex);
    if (Voice* v = impl_->find(voice)) {
        v->volume = settings.volume;
        v->pitch = settings.pitch;
        v->loop = settings.loop;
        v->bus = settings.bus;
    }
}

// Paused voices count as active; finished ones do not, even before `onInput` erases them.
bool AudioDevice::isActive(VoiceId voice) const {
    std::lock_guard lock(impl_->mutex);
    const Voice* v = impl_->find(voice);
    return v && !v->finished;
}

bool AudioDevice::isPaused(VoiceId voice) const {
    std::lock_guard lock(impl_->mutex);
    const Voice* v = impl_->find(voice);
    return v && !v->finished && v->paused;
}

// The position within the clip, not the time heard: at pitch 2 it runs twice as fast. Finished or
// unknown voices answer 0.
float AudioDevice::time(VoiceId voice) const {
    std::lock_guard lock(impl_->mutex);
    const Voice* v = impl_->find(voice);
    return v && !v->finished ? float(v->position / v->clip->sampleRate()) : 0.f;
}

void AudioDevice::setTime(VoiceId voice, float seconds) {
    std::lock_guard lock(impl_->mutex);
    if (Voice* v = impl_->find(voice))
        v->position = std::clamp(double(seconds) * v->clip->sampleRate(), 0.0, double(v->clip->frames()));
}

std::size_t AudioDevice::voiceCount() const {
    std::lock_guard lock(impl_->mutex);
    return std::size_t(std::count_if(impl_->voices.begin(), impl_->voices.end(), [](auto& v) { return !v.finished; }));
}

// Lets a caller pull sound by hand through the same code as the audio thread; this moves the
// voices on as well.
void AudioDevice::mix(std::span<std::int16_t> stereo) {
    std::lock_guard lock(impl_->mutex);
    impl_->mixLocked(stereo);
}

void AudioDevice::onInput() {
    const double now = engine_.time().realtimeSinceStartup;
    // Half a second becomes 22050 device frames below; a clock that steps back counts as 0.
    const double elapsed = std::max(now - impl_->lastRealtime, 0.0);
    impl_->lastRealtime = now;
    std::lock_guard lock(impl_->mutex);
    if (impl_->silent)
        for (auto& v : impl_->voices)
            if (!v.paused && !v.finished) AudioDeviceImpl::advance(v, elapsed * deviceRate);
    // Erased here and not while mixing, where the loop is walking the same vector.
    std::erase_if(impl_->voices, [](const Voice& v) { return v.finished; });
}

} // namespace platform
