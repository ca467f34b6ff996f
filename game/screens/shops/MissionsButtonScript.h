// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/MissionType.h"

class MissionsButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(MissionsButtonScript, KVOBehaviour)
public:
    static bool canCloseTaskChecker(MissionType type);
};
