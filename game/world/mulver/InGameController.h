// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class Player;

class InGameController : public KVOBehaviour {
    MULVER_COMPONENT(InGameController, KVOBehaviour)
public:
    static InGameController* instance();
    static Player* getPlayer();
    void updatePlayer();
};
