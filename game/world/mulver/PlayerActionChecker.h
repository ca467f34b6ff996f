#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The Mulver's stone sensor: a falling stone that touches it kills it.
class PlayerActionChecker : public KVOBehaviour {
    MULVER_COMPONENT(PlayerActionChecker, KVOBehaviour)
public:
    PlayerActionChecker();

    int stoneTag;

    void onTriggerEnter(platform::Collider& other) override;
};
