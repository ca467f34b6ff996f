#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/SpriteRenderer.h"

/// The picture over the cave's entrance: open while the boss lives, barred once the slot's boss is beaten and
/// the cave has closed to rock.
class BossGate : public KVOBehaviour {
    MULVER_COMPONENT(BossGate, KVOBehaviour)
public:
    static void describe(platform::Describe<BossGate>& d);

    platform::SpriteName openSprite{"boss/gate_open"};
    platform::SpriteName closedSprite{"boss/gate"};

    void onStarted() override;
    void onFrame() override;

private:
    void showLook();
};
