#pragma once

#include "framework/audio/KVOAudioLibrary.h"
#include "framework/behaviours/KVOBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The sound player: plays the library's groups by name on recycled voices, with bus volumes and bus fades.
/// All of its timing is unscaled, so fades go on while the game is paused. It works per frame only while a voice
/// or a fade exists, and disables itself when idle; `play` and `fadeOutBus` enable it again.
class KVOAudio : public KVOBehaviour {
    MULVER_COMPONENT(KVOAudio, KVOBehaviour)
public:
    /// Voices in use before a new sound takes the voice of the oldest playing one-shot.
    static constexpr int POOL_SIZE = 16;

    /// The singleton, made on first use on its own object "KVOAudio" that survives scene loads.
    static KVOAudio& get();

    /// Stops everything and switches to `lib`; none logs an error and plays from an empty library.
    void setLibrary(std::optional<KVOAudioLibrary> lib);
    bool hasGroup(std::string_view name) const;

    /// The linear fade of voice fade-ins and bus fades.
    static float fadeVolume(float start, float target, float elapsed, float fadeTime);
    /// The next variation of `count`, never `last` twice in a row when there is a choice.
    static int pickVariation(int count, int last, platform::Random& random);

    /// Plays one variation of the group; a looping group that is already active is only resumed.
    bool play(std::string_view name);
    /// Some voice of the group plays or is paused.
    bool isPlaying(std::string_view name) const;
    bool isBusPlaying(std::string_view bus) const;
    void stopAll(std::string_view name);
    /// Cancels the bus's fade and releases its voices.
    void stopBus(std::string_view bus);
    void stopEverything();
    void pauseBus(std::string_view bus);
    /// True when at least one voice was resumed.
    bool unpauseBus(std::string_view bus);
    /// Fades the bus to silence over `fadeTime` unscaled seconds, then stops it and calls `onDone`.
    void fadeOutBus(std::string_view bus, float fadeTime, std::function<void()> onDone);
    /// 1 for "" and for a bus without an entry.
    float currentBusVolume(std::string_view bus) const;

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

private:
    struct Voice {
        platform::Ref<platform::AudioSource> source;
        const KVOAudioLibrary::Group* group = nullptr;
        float targetVolume = 0;
        float startTime = 0;
        bool paused = false;
        /// The fade-in is over and no bus fade ran, so the volume is left alone.
        bool settled = false;
        bool active() const { return paused || (source && source->isPlaying()); }
    };
    struct BusFade {
        std::string bus;
        float start = 1;
        float startTime = 0;
        float time = 0;
        std::function<void()> onDone;
    };

    Voice& takeVoice();
    platform::Ref<platform::AudioSource> createSource();
    void release(std::size_t index);
    void applyVolume(Voice& voice, float now);
    void unpause(std::string_view name);
    void resume(Voice& voice);
    void resetBusVolumes();
    void cancelFade(std::string_view bus);
    bool onBus(const Voice& voice, std::string_view bus) const { return voice.group && voice.group->bus == bus; }
    static float now();
    void step();

    static platform::Ref<KVOAudio> instance;
    KVOAudioLibrary library;
    std::map<std::string, KVOAudioLibrary::Group, std::less<>> groups;
    std::vector<Voice> voices;
    std::vector<platform::Ref<platform::AudioSource>> freeSources;
    std::map<std::string, int, std::less<>> lastVariation;
    std::map<std::string, float, std::less<>> busVolumes;
    std::vector<BusFade> busFades;
    platform::Random& random = platform::Random::shared();
};
