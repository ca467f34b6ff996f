#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

namespace platform {
class Button;
class Label;
} // namespace platform

/// Disables its button during the boss fight, twice a second.
class CheckIfCanSaveScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(CheckIfCanSaveScript, CustomTimeRefreshScript)
public:
    platform::Ref<platform::Button> btn;

    static void describe(platform::Describe<CheckIfCanSaveScript>&) {}

    void onCreated() override;
    void customUpdate() override;
};

/// While the boss lives, its button takes the new-life price in diamonds: enabled only with enough of them,
/// with the diamond mark shown; 30 times a second.
class CheckIfWeCanBuyLifeScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(CheckIfWeCanBuyLifeScript, CustomTimeRefreshScript)
public:
    platform::Ref<platform::Button> btnScript;
    platform::Ref<platform::SceneObject> objDiamond;

    static void describe(platform::Describe<CheckIfWeCanBuyLifeScript>& d);

    void onCreated() override { updateNumberPerSecond = 30; }
    void customUpdate() override;
};

/// Its label shows the new-life price in diamonds.
class ShowDiamondCostScript : public KVOBehaviour {
    MULVER_COMPONENT(ShowDiamondCostScript, KVOBehaviour)
public:
    platform::Ref<platform::Label> tvLabel;

    static void describe(platform::Describe<ShowDiamondCostScript>& d);

    void onCreated() override;
};
