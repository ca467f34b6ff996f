#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/boss/BossController.h"

/// The cage area of the boss cave; its trigger (tag "cageEnter") switches boss mode through the Mulver's
/// body sensor.
class CageController : public KVOBehaviour {
    MULVER_COMPONENT(CageController, KVOBehaviour)
public:
    static void describe(platform::Describe<CageController>& d);

    platform::Ref<BossController> bossObject;
};
