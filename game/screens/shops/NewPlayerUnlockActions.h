#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/KVOGuiPanelInterface.h"

namespace platform {
class UISprite;
}
class KVOShowScript;
class KVOStartStopParticleScript;

/// The Mulver's look for a level, spun in.
class NewPlayerUnlockShowPlayerScript : public KVOBehaviour {
    MULVER_COMPONENT(NewPlayerUnlockShowPlayerScript, KVOBehaviour)
public:
    platform::Ref<platform::UISprite> mulverUnlockked;

    static void describe(platform::Describe<NewPlayerUnlockShowPlayerScript>& d);
    void showPlayerWithId(int id);
};

/// The Mulver's look for its current level, in the statistics.
class ChoosePlayerForLevelScript : public KVOBehaviour {
    MULVER_COMPONENT(ChoosePlayerForLevelScript, KVOBehaviour)
public:
    platform::Ref<platform::UISprite> mulverSprite;

    static void describe(platform::Describe<ChoosePlayerForLevelScript>& d);
    void onUpdateMulver();
};

/// The new look after an upgrade lifted the Mulver a level: the picture spins in with particles and a sound,
/// and the close button comes only after a short while. It is made anew at each opening.
class NewPlayerUnlockActions : public TulvoPanel {
    MULVER_COMPONENT(NewPlayerUnlockActions, TulvoPanel)
public:
    /// The close button appears this long after the picture.
    static constexpr std::int32_t CLOSE_DELAY_MS = 1500;

    platform::Ref<KVOStartStopParticleScript> playableParticle;
    platform::Ref<NewPlayerUnlockShowPlayerScript> playerScript;
    platform::Ref<KVOShowScript> btnCloseShow;
    bool canClose = false;

    static void describe(platform::Describe<NewPlayerUnlockActions>& d);
    static NewPlayerUnlockActions* create();
    /// The look's level from the slot's part levels.
    static int unlockedLook();

    void onClickClose() override;
    void onShowUpdate() override;
    void onShowLateUpdate() override;
    void onAwake(KVOData*) override;

private:
    void showUnlockedPlayer();
};
