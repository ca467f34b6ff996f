#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The fall damage of a hard landing on the tile.
class FieldToPlayerCollision : public KVOBehaviour {
    MULVER_COMPONENT(FieldToPlayerCollision, KVOBehaviour)
public:
    /// A landing hit is being dealt with; the next one counts 400 ms later.
    bool isWaiting = false;

    /// Impacts of 8 and more hurt: 8 to 10 by 0.3, 11 to 14 by 0.6, 15 and more by 1.5.
    static float impactFactor(int valueHit);
    void checkHitCollition(int valueHit);

    void onCollisionEnter(const platform::Collision& collision) override;
};
