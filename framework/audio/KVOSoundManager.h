#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/audio/AudioSource.h"

#include <atomic>
#include <memory>
#include <vector>

/// A clip-based sound manager with one music source, dynamic sources and static sources addressed by slot, all
/// set in content. It switches music by lowering the old piece frame by frame before the new one starts.
class KVOSoundManager : public KVOBehaviour {
    MULVER_COMPONENT(KVOSoundManager, KVOBehaviour)
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;
    using Source = platform::Ref<platform::AudioSource>;

    /// Each frame of a music change lowers the old piece by this much: 34 frames from full volume.
    static constexpr float MUSIC_FADE_STEP = 0.03f;

    static void describe(platform::Describe<KVOSoundManager>& d);

    /// The registered manager, or null.
    static KVOSoundManager* sound();

    /// Silences everything at start and refuses dynamic and static plays.
    bool offSoundOnStart = true;
    Source musicSource;
    std::vector<Source> dynamicSource;
    std::vector<Source> staticSource;

    /// Starts `toPlay` on the music source; another piece playing fades out first. `forcePlay` has no effect.
    virtual Source playMusic(Clip toPlay, float volume, bool forcePlay);
    Source playMusic(Clip toPlay, float volume) { return playMusic(std::move(toPlay), volume, false); }
    /// Plays the audio player's group named like the clip; always null.
    virtual Source playDynamic(Clip clip, float volume);
    /// The slot's source, or null when the slot cannot play.
    virtual Source playStatic(int posInTable, Clip clip, float volume, bool isLoop);
    virtual void resumeMusic();

    void stopAllDynamic();
    void stopStatic(int posInTable);
    void stopSounds();
    void stopMusic();
    void pauseMusic();

    void onCreated() override;
    void onStarted() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    /// Ends every music fade still waiting: its worker stops, its finish step never runs.
    void abandonFades();

    static platform::Ref<KVOSoundManager> instance;
    std::vector<std::shared_ptr<std::atomic<bool>>> fades;
};

class TulvoSoundMgr : public KVOSoundManager {
    MULVER_COMPONENT(TulvoSoundMgr, KVOSoundManager)
};
