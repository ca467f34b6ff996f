/*
 * Plays music and table-based sounds on its own sources, and hands dynamic effects to KVOAudio by
 * name. A change of music while another piece plays runs as a fade: a worker waits, main-thread
 * steps lower the volume, and a last step starts the new clip. The three share an end flag that is
 * also listed in `fades`, so disabling or destroying the manager can end the wait.
 */
#include "framework/audio/KVOSoundManager.h"

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOSoundSwitches.h"
#include "framework/logging/KVOConst.h"
#include "framework/threads/KVOThread.h"

#include <algorithm>
#include <filesystem>

MULVER_REGISTER_COMPONENT(KVOSoundManager)
MULVER_REGISTER_COMPONENT(TulvoSoundMgr)

platform::Ref<KVOSoundManager> KVOSoundManager::instance;

namespace {

bool soundOn() {
    auto switches = KVOSoundSwitches::current();
    return switches && switches->isSound;
}

/// A clip's own name: its file name without folder or extension.
std::string clipName(const platform::AudioClip& clip) { return std::filesystem::path(clip.name()).stem().string(); }

} // namespace

void KVOSoundManager::describe(platform::Describe<KVOSoundManager>& d) {
    d.field("offSoundOnStart", &KVOSoundManager::offSoundOnStart)
        .field("musicSource", &KVOSoundManager::musicSource)
        .field("dynamicSource", &KVOSoundManager::dynamicSource)
        .field("staticSource", &KVOSoundManager::staticSource);
}

KVOSoundManager* KVOSoundManager::sound() { return instance.get(); }

void KVOSoundManager::onCreated() {
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void KVOSoundManager::onStarted() {
    if (!offSoundOnStart) return;
    stopSounds();
    stopMusic();
}

void KVOSoundManager::onDisabled() { abandonFades(); }

void KVOSoundManager::onDestroyed() {
    abandonFades();
    if (instance.get() == this) instance.reset();
}

// Setting a flag lets that fade's worker leave its loop. The flags are shared, so clearing the
// list doesn't pull them away from a worker still reading them.
void KVOSoundManager::abandonFades() {
    for (auto& end : fades) *end = true;
    fades.clear();
}

KVOSoundManager::Source KVOSoundManager::playMusic(Clip toPlay, float volume, bool /*forcePlay*/) {
    if (!musicSource) return {};
    // Only switches that say music is off block the piece; with no switches it plays, whereas
    // soundOn() takes missing switches as off.
    if (auto switches = KVOSoundSwitches::current(); switches && !switches->isMusic) {
        stopMusic();
    } else if (musicSource->isPlaying()) {
        if (musicSource->clip() == toPlay) {
            musicSource->setVolume(volume);
        } else {
            // Atomic because the worker reads it while the main thread sets it.
            auto end = std::make_shared<std::atomic<bool>>(false);
            fades.push_back(end);
            Source music = musicSource;
            // The worker only waits; the main-thread steps lower the old piece and start the new one. It also ends
            // when the app closes, so that a fade never holds up the exit.
            auto wait = [end] {
                while (!*end && !KVOConst::isClosing) KVOThread::sleep(2);
            };
            auto lower = [end, music] {
                if (!music) {
                    *end = true;
                    return;
                }
                // The floor turns an overshoot into exactly 0, so the last step ends the fade.
                const float lowered = std::max(music->volume() - MUSIC_FADE_STEP, 0.f);
                music->setVolume(lowered);
                if (lowered <= 0) *end = true;
            };
            auto start = [this, end, music, toPlay, volume] {
                std::erase(fades, end);
                if (!music || KVOConst::isClosing) return;
                music->setClip(toPlay);
                music->setVolume(volume);
                music->play();
            };
            KVOThread::onStart(this, std::move(wait), std::move(start), std::move(lower));
        }
    } else {
        musicSource->setClip(std::move(toPlay));
        musicSource->setVolume(volume);
        musicSource->play();
    }
    // During a fade this source still holds the old clip, because the new one is set only when the
    // fade ends.
    return musicSource;
}

KVOSoundManager::Source KVOSoundManager::playDynamic(Clip clip, float /*volume*/) {
    // The clip's stem is the group name, so "sounds/hit" plays the group "hit" at the volume set
    // in the library. The voice belongs to KVOAudio, so the caller gets an empty source.
    if (!offSoundOnStart && clip && soundOn()) KVOAudio::get().play(clipName(*clip));
    return {};
}

KVOSoundManager::Source KVOSoundManager::playStatic(int posInTable, Clip clip, float volume, bool isLoop) {
    if (offSoundOnStart) return {};
    if (posInTable < 0 || std::size_t(posInTable) >= staticSource.size() || !soundOn()) return {};
    Source slot = staticSource[std::size_t(posInTable)];
    if (!slot) return {};
    // A slot already playing a clip of that name isn't restarted: only its loop flag changes, and
    // its volume stays as it was.
    if (slot->isPlaying() && slot->clip() && clip && slot->clip()->name() == clip->name()) {
        slot->setLoop(isLoop);
        return slot;
    }
    slot->setLoop(isLoop);
    slot->setVolume(volume);
    slot->setClip(std::move(clip));
    slot->play();
    return slot;
}

void KVOSoundManager::resumeMusic() {
    auto switches = KVOSoundSwitches::current();
    if (switches && switches->isMusic && musicSource) musicSource->unPause();
}

void KVOSoundManager::stopAllDynamic() {
    for (auto& source : dynamicSource)
        if (source && source->isPlaying()) source->stop();
}

void KVOSoundManager::stopStatic(int posInTable) {
    if (posInTable < 0 || std::size_t(posInTable) >= staticSource.size()) return;
    if (auto& slot = staticSource[std::size_t(posInTable)]; slot && slot->isPlaying()) slot->stop();
}

// Reaches only the sources held by this manager; effects begun by playDynamic() run on KVOAudio's
// voices.
void KVOSoundManager::stopSounds() {
    stopAllDynamic();
    for (std::size_t i = 0; i < staticSource.size(); ++i) stopStatic(int(i));
}

void KVOSoundManager::stopMusic() {
    if (musicSource && musicSource->isPlaying()) musicSource->stop();
}

void KVOSoundManager::pauseMusic() {
    if (musicSource && musicSource->isPlaying()) musicSource->pause();
}
