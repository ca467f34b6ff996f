/*
 * Turns the Mulver's contacts into HUD buttons, boss mode and boss damage. Trigger contacts handle
 * the shop, the base, the cage and the boss's arm, and solid collisions handle the boss's body.
 * Both kinds of damage need boss mode, which the cage switches, and share isWaiting, so a hit of
 * one kind also holds back the other until the pause ends.
 */
#include "game/world/mulver/PlayerCheckCollision.h"

#include "framework/scene/KVOGameSceneController.h"
#include "framework/threads/KVOSyncThread.h"
#include "game/screens/hud/GameActions.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/CombatLogic.h"
#include "game/world/boss/BossController.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/Player.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(PlayerCheckCollision)

namespace {
constexpr int ARM_HIT_PAUSE_MS = 500;
constexpr int CONTACT_HIT_PAUSE_MS = 100;

float shieldPercent() {
    const GameSaveData* slot = RuvOruz::game();
    return slot ? slot->activeShieldPercent : 0.f;
}
} // namespace

PlayerCheckCollision::PlayerCheckCollision()
    : shopTag(MulverScene::tagHash("shoop")), baseTag(MulverScene::tagHash("base")),
      cageEnter(MulverScene::tagHash("cageEnter")), evilArm(MulverScene::tagHash("evilArm")),
      evil(MulverScene::tagHash("evil")) {}

void PlayerCheckCollision::waitFor(int ms) {
    isWaiting = true;
    // The reference is checked when the pause ends, so a component destroyed meanwhile is not
    // touched.
    KVOSyncThread::onPostStart(ms, [self = platform::Ref(this)] {
        if (PlayerCheckCollision* alive = self.get()) alive->isWaiting = false;
    });
}

void PlayerCheckCollision::enterArea(platform::Collider& other, bool entering) {
    const int tag = MulverScene::tagHash(other.object().tag());
    if (tag == shopTag) {
        if (GameActions* hud = MulverScene::hud()) hud->showShoopButton();
    } else if (tag == baseTag) {
        if (GameActions* hud = MulverScene::hud()) hud->showBuildButton(true, &other.object());
    } else if (tag == cageEnter) {
        // Only a fresh entry drops a leftover pause. Clearing it on stay contacts too would end
        // the pause after each hit at once, and damage would follow contact by contact.
        if (entering) isWaiting = false;
        RuvOruz::isBossMode = true;
    } else {
        checkBossArm(tag);
    }
}

void PlayerCheckCollision::onTriggerEnter(platform::Collider& other) { enterArea(other, true); }

void PlayerCheckCollision::onTriggerStay(platform::Collider& other) {
    // Stay contacts are skipped while time is slowed or stopped; enter contacts are still handled.
    if (platform::Engine::current().time().timeScale < 1) return;
    enterArea(other, false);
}

void PlayerCheckCollision::onTriggerExit(platform::Collider& other) {
    if (GameActions* hud = MulverScene::hud()) {
        // Leaving any trigger hides both buttons, whatever its tag. If the Mulver is still in a
        // shop or base area, the next stay contact shows the right one again.
        hud->hideShoopButton();
        hud->showBuildButton(false, nullptr);
    }
    if (MulverScene::tagHash(other.object().tag()) == cageEnter) {
        isWaiting = false;
        RuvOruz::isBossMode = false;
        // Leaving the cage refills the boss, so the next fight begins at full life.
        RuvOruz::activeBossLife = RuvOruz::maxBossLife;
    }
}

void PlayerCheckCollision::checkBossArm(int tag) {
    if (isWaiting || !RuvOruz::isBossMode || tag != evilArm) return;
    Player* player = InGameController::getPlayer();
    BossController* boss = MulverScene::boss();
    if (!player || !boss) return;
    // Only the horizontal gap counts; a difference in height changes neither damage nor push.
    const float distance = std::fabs(player->getPlayerPosX() - boss->object().position().x);
    RuvOruz::lostLife(CombatLogic::getBossArmDamage(shieldPercent(), distance), "");
    waitFor(ARM_HIT_PAUSE_MS);
    // The push has its own range, so an arm hit can cost life without moving the Mulver.
    if (CombatLogic::isInBossKnockbackRange(distance)) player->bossHit(CombatLogic::getBossKnockbackForce(distance));
}

bool PlayerCheckCollision::checkBossHit(int tag) {
    // Answers whether the hit counted; false means a pause, no boss mode or another tag.
    if (isWaiting || !RuvOruz::isBossMode || tag != evil) return false;
    RuvOruz::lostLife(CombatLogic::getBossContactDamage(shieldPercent()), "");
    waitFor(CONTACT_HIT_PAUSE_MS);
    return true;
}

void PlayerCheckCollision::onCollisionEnter(const platform::Collision& collision) {
    if (const platform::Collider* other = collision.other.get())
        checkBossHit(MulverScene::tagHash(other->object().tag()));
}

void PlayerCheckCollision::onCollisionStay(const platform::Collision& collision) {
    // The first two tests repeat those in checkBossHit and spare the tag hash on each step of
    // contact. The game state is tested only here, not on the first touch.
    if (!RuvOruz::isBossMode || isWaiting || KVOGameSceneController::mainGameState != KVOGameStatus::GameRun) return;
    if (const platform::Collider* other = collision.other.get())
        checkBossHit(MulverScene::tagHash(other->object().tag()));
}
