#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

/// The boss's jump sensor: a trigger over the boss. When the Mulver enters it the boss jumps at the next
/// check. Its reach to either side of the boss must stay under 2, so that a jump always comes within the
/// distance at which the boss decides again.
class BossJumpScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(BossJumpScript, CustomTimeRefreshScript)
public:
    static constexpr float UPDATES_PER_SECOND = 10;

    bool mayJump = false;

    void customUpdate() override;
    void onCreated() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};
