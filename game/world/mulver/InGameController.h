// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class InGameController : public KVOBehaviour {
    MULVER_COMPONENT(InGameController, KVOBehaviour)
public:
    static inline InGameController* instance = nullptr;
    void restartPlayerAfterVictory();
};
