#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// A small sensor inside the Mulver's hull: a tile in there means it is stuck, and the HUD offers its stuck
/// button (the teleport list) unless the Mulver is digging its way out.
class StackChecker : public KVOBehaviour {
    MULVER_COMPONENT(StackChecker, KVOBehaviour)
public:
    StackChecker();

    int fieldTag;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void showStuckButton(platform::Collider& other);
};
