// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class MulverInputManager : public KVOBehaviour {
    MULVER_COMPONENT(MulverInputManager, KVOBehaviour)
public:
    static MulverInputManager* input();
    static void reset();
    static void setVisibility(bool areVisible);
};
