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

    /// The grid column and row the player object stands in.
    int getPlayerFieldX() const;
    int getPlayerFieldY() const;
    float getPlayerPosX() const;
    float getPlayerPosY() const;
    /// Physics off while frozen.
    virtual void setFrozeState(bool isFrozen);
    /// The effect of a bomb thrown in the boss cave.
    virtual void playBossBombs();
};
