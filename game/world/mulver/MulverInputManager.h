// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class MulverInputManager : public KVOBehaviour {
    MULVER_COMPONENT(MulverInputManager, KVOBehaviour)
public:
    static inline MulverInputManager* input = nullptr;

    void reset();
    void setVisibility(bool visible);
    void onlyHide();
};
