/*
 * Keeps one factory registered and lets its subclass play groups through KVOAudio, provided the
 * current KVOSoundSwitches exist and allow sound or music. Without switches nothing plays.
 */
#include "framework/audio/KVOFactorySound.h"

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOSoundSwitches.h"

MULVER_REGISTER_COMPONENT(KVOFactorySound)

platform::Ref<KVOFactorySound> KVOFactorySound::instance;

KVOFactorySound* KVOFactorySound::Instance() { return instance.get(); }

void KVOFactorySound::onCreated() {
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    // Runs after registration, so Instance() already works inside the hook; a duplicate returns
    // before reaching it.
    onAwake();
    object().keepAcrossScenes();
}

void KVOFactorySound::onDestroyed() {
    if (instance.get() == this) instance.reset();
}

void KVOFactorySound::playSound(std::string_view busName) {
    if (auto switches = KVOSoundSwitches::current(); switches && switches->isSound) KVOAudio::get().play(busName);
}

void KVOFactorySound::playMusic(std::string_view busName) {
    if (auto switches = KVOSoundSwitches::current(); switches && switches->isMusic) KVOAudio::get().play(busName);
}
