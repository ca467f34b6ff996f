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

    // What the scene controller reads of the Mulver; the Mulver's own code completes them.
    /// Between the start of the death sequence and the model's removal.
    bool isDyingAnimation = false;
    /// Hidden and out of physics while the world is moved under it.
    void waitForMapUpdate(bool needToWait);
    float getPlayerPosX() const;
    float getPlayerPosY() const;
    bool isDigInProgress() const;
};
