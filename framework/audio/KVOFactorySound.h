#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>
#include <string_view>

/// The sound-effects factory: the game's subclass names every effect and piece of music. The first one created
/// registers itself and survives scene loads; a later one removes its own object.
class KVOFactorySound : public KVOBehaviour {
    MULVER_COMPONENT(KVOFactorySound, KVOBehaviour)
public:
    /// The registered factory, or null.
    static KVOFactorySound* Instance();

    /// The GUI plays these when a button with automatic sound is pressed, a dialog closes or a tab changes.
    virtual void playClickButton() = 0;
    virtual void playCloseButton() = 0;
    virtual void playChangeTab() = 0;

    void onCreated() override;
    void onDestroyed() override;

protected:
    /// The subclass's creation hook, run once the factory is registered.
    virtual void onAwake() {}
    /// Plays the sound group `busName` when the player's configuration has sound on.
    void playSound(std::string_view busName);
    /// Plays the sound group `busName` when the player's configuration has music on.
    void playMusic(std::string_view busName);

    std::string singletonName = "KVOFactorySound";
    static platform::Ref<KVOFactorySound> instance;
};
