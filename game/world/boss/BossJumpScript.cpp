/*
 * Turns the Mulver's entry into the trigger into one boss jump, handed from the physics callback
 * to the throttled update through mayJump.
 */
#include "game/world/boss/BossJumpScript.h"

#include "game/state/GameController.h"
#include "game/state/RuvOruz.h"
#include "game/world/boss/BossController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(BossJumpScript)

void BossJumpScript::onCreated() { updateNumberPerSecond = UPDATES_PER_SECOND; }

void BossJumpScript::onTriggerEnter(platform::Collider& other) {
    if (GameController::mainGS == GameLiveStatus::Run && other.object().tag() == "Player") mayJump = true;
}

void BossJumpScript::onTriggerExit(platform::Collider& /*other*/) { mayJump = false; }

void BossJumpScript::customUpdate() {
    // Nearly stopped time or a life of 0 leaves the request pending.
    if (platform::frameTime().timeScale < 0.1f || RuvOruz::activeBossLife <= 0 || !mayJump) return;
    // Lowered first, so one entry gives one jump.
    mayJump = false;
    if (auto* boss = object().getInParent<BossController>()) boss->jump();
}
