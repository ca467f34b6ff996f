#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The Mulver's player object, as far as the world's tiles deal with it.
class Player : public KVOBehaviour {
    MULVER_COMPONENT(Player, KVOBehaviour)
public:
    /// The Mulver's last downward speed (negative); 0 while digging.
    static inline float playerSpeedY = 0;

    /// A hard landing with its raw damage.
    virtual void hitToGround(float damage);
    /// A falling stone touched the Mulver.
    virtual void hitToStone(platform::SceneObject& stone);

    // What the HUD reads of the Mulver; completed by the Mulver's owner.
    bool userIsBusy() const;
    bool userIsMoving() const;
    int getPlayerFieldX() const;
    int getPlayerFieldY() const;
    float getPlayerPosX() const;
    float getPlayerPosY() const;
};
