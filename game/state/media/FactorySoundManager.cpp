/*
 * Turns the game's named sound calls into requests to the shared KVOAudio object. One-shot effects
 * go through the inherited playSound, while the drill and engine loops are started and stopped
 * directly. The sound switch gates the start of a loop but not its stop, so a running loop can
 * still be silenced after sound is turned off. Music is looked up by scene number and plays on one
 * bus, which is how a running song is faded, paused or stopped.
 */
#include "game/state/media/FactorySoundManager.h"

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOSoundSwitches.h"
#include "game/state/rules/AudioLogic.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <stdexcept>
#include <string>

MULVER_REGISTER_COMPONENT(FactorySoundManager)

namespace {

// Missing switches count as off, so no loop starts before they exist.
bool soundOn() {
    auto switches = KVOSoundSwitches::current();
    return switches && switches->isSound;
}

bool musicOn() {
    auto switches = KVOSoundSwitches::current();
    return switches && switches->isMusic;
}

} // namespace

// Null means nothing is registered yet, so callers must test for it. A factory of another class is
// a setup error and throws instead of passing as null.
FactorySoundManager* FactorySoundManager::factory() {
    KVOFactorySound* registered = Instance();
    if (!registered) return nullptr;
    auto* game = dynamic_cast<FactorySoundManager*>(registered);
    if (!game) throw std::logic_error("the registered sound factory is not the game's FactorySoundManager");
    return game;
}

KVOAudio& FactorySoundManager::audio() { return KVOAudio::get(); }

void FactorySoundManager::playClickButton() { playSound(BUTTON_CLICK); }
void FactorySoundManager::playCloseButton() { playSound(""); }
void FactorySoundManager::playChangeTab() {}

void FactorySoundManager::playFoundSomething() { playSound(FOUND_NEW_ITEM); }
void FactorySoundManager::playFoundNewItem() { playSound(FOUND_NEW_ITEM); }
void FactorySoundManager::playHits() { playSound(HIT); }
void FactorySoundManager::playStone() { playSound(STONE_FALL); }
void FactorySoundManager::playThrowItem() { playSound(THROW); }
void FactorySoundManager::playBtnBack() { playSound(""); }
void FactorySoundManager::playItemUnavailable() { playSound(UNAVAILABLE); }
void FactorySoundManager::playButton() { playSound(""); }
void FactorySoundManager::playButtonForce() { playSound(""); }
void FactorySoundManager::playExplosionBig() { playSound(EXPLOSION_BIG); }
void FactorySoundManager::playExplosionEnd() { playSound(EXPLOSION_END); }
void FactorySoundManager::playExplosionLawaGas() { playSound(EXPLOSION_BIG); }
void FactorySoundManager::playLowFuel() { playSound(LOW_FUEL); }
void FactorySoundManager::playBtnSell() { playSound(SELL_BUY); }
void FactorySoundManager::playUnlockPlayer() { playSound(UNLOCK); }
void FactorySoundManager::playFinishMission() { playSound(MISSION_SUCCESS); }

void FactorySoundManager::playDigging() {
    if (soundOn()) audio().play(DRILL);
}

void FactorySoundManager::stopDigging() { audio().stopBus(DRILL); }

// With sound off this returns before stopping anything; otherwise the flight loop is silenced by
// name first so the two do not overlap.
void FactorySoundManager::playEngine() {
    if (!soundOn()) return;
    audio().stopAll(FLY_ENGINE);
    audio().play(ENGINE);
}

void FactorySoundManager::playFlyEngine() {
    if (!soundOn()) return;
    audio().stopAll(ENGINE);
    audio().play(FLY_ENGINE);
}

void FactorySoundManager::stopEngine() {
    audio().stopBus(ENGINE);
    // The flight loop has no bus of its own.
    audio().stopAll(FLY_ENGINE);
}

void FactorySoundManager::stopAllSounds() {
    stopEngine();
    stopDigging();
}

// A scene without music leaves the current song running. Going from scene 2 to scene 4 keeps
// "Music_Earth" playing without a restart, because both scenes map to the same name.
void FactorySoundManager::updateMusic(int sceneID) {
    if (!musicOn()) {
        stopMusic();
        return;
    }
    const std::string_view song = AudioLogic::musicForScene(sceneID);
    if (song.empty() || audio().isPlaying(song)) return;
    if (audio().isBusPlaying(MUSIC_BUS)) {
        // The callback can run after this call has returned, so it holds a Ref that it tests
        // before use, and its own string copy of the song instead of a view.
        platform::Ref<FactorySoundManager> self(this);
        audio().fadeOutBus(MUSIC_BUS, 1, [self, song = std::string(song)] {
            if (self) self->playMusic(song);
        });
        return;
    }
    playMusic(song);
}

void FactorySoundManager::_playMusic(std::string_view songToPlay) {
    if (!songToPlay.empty()) playMusic(songToPlay);
}

void FactorySoundManager::stopMusic() { audio().stopBus(MUSIC_BUS); }

// Only the music bus is paused; the drill and engine loops are not touched.
void FactorySoundManager::pauseAllAudio() { audio().pauseBus(MUSIC_BUS); }

// If unpausing succeeds the song continues where it was; otherwise the active scene's song is
// started by name. Without an engine there is no scene to ask, so nothing happens.
void FactorySoundManager::resumeAllAudio() {
    if (musicOn() && audio().unpauseBus(MUSIC_BUS)) return;
    if (!platform::Engine::exists()) return;
    const std::string_view song = AudioLogic::musicForScene(platform::Engine::current().activeScene().buildIndex());
    if (!song.empty()) playMusic(song);
}
