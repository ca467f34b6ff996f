#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// A mineral picture that flies from the middle of the screen into the HUD's backpack button.
class MineralToBackpackScript : public KVOBehaviour {
    MULVER_COMPONENT(MineralToBackpackScript, KVOBehaviour)
public:
    static constexpr float FLIGHT_SECONDS = 0.7f;

    void playAnim();

private:
    void landed();
};
