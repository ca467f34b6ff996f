#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The Mulver's ground sensor on its child "bottom": set in every step a tile stays under it, cleared when
/// anything leaves.
class PlayerIsFlyingOrDrivingScript : public KVOBehaviour {
    MULVER_COMPONENT(PlayerIsFlyingOrDrivingScript, KVOBehaviour)
public:
    PlayerIsFlyingOrDrivingScript();

    int fieldTag;
    bool isDriving = false;

    bool getIsDriving() const { return isDriving; }
    void setIsDriving(bool driving) { isDriving = driving; }

    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider&) override { isDriving = false; }
};
