#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "game/screens/hud/CompasType.h"
#include "platform/core/Math.h"

namespace platform {
class Label;
}

/// The HUD's compass arrow: points at the nearest base (or site to build), writes the distance, sips fuel
/// outside a base for the paid kinds, and switches itself off on arrival or when there is nothing to find.
class PlayerCompasScript : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(PlayerCompasScript, KVOCustomTimeRefreshScript)
public:
    static constexpr float NOTHING_TO_FIND = 9999999;
    static constexpr float ARRIVED = 9999998;
    static constexpr float FUEL_PER_TICK = 0.01f;

    bool isEnabledCompas = false;
    CompasType compasType = CompasType::compasBuildBaseType;
    platform::Ref<platform::SceneObject> playerObj;
    platform::Vec2 nearBase{20, -20};
    platform::Ref<platform::Label> tvDistance;
    /// The arrow turned to the target; this object when not set.
    platform::Ref<platform::SceneObject> arrow;

    static void describe(platform::Describe<PlayerCompasScript>& d);

    void customUpdate() override;
    void onCreated() override;
};
