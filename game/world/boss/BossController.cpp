/*
 * Runs the boss fight from a throttled tick. restartBoss resets the flags and starts the first
 * walk; after that customUpdate waits until the boss arrives or the Mulver comes near, and
 * startIdleMoving picks an attack or another step. Attacks and jumps raise a flag that blocks new
 * decisions until a delayed callback clears it. Bomb hits lower the life shared through RuvOruz,
 * and the fatal one schedules the victory.
 */
#include "game/world/boss/BossController.h"

#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "framework/tweening/KVOTween.h"
#include "game/screens/hud/GameActions.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/CombatLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/mulver/Player.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

MULVER_REGISTER_COMPONENT(BossController)

void BossController::describe(platform::Describe<BossController>& d) {
    d.field("playerPos", &BossController::playerPos)
        .field("bossArm", &BossController::bossArm)
        .field("animDevil", &BossController::animDevil);
}

void BossController::onCreated() {
    if (object().childCount() > 0) animDevil = platform::Ref(object().child(0).get<platform::Animator>());
}

void BossController::restartBoss() {
    if (GameController* controller = GameController::get())
        if (Player* player = controller->getPlayer()) playerPos = platform::Ref(&player->object());
    showArm(false);
    if (const GameSaveData* slot = RuvOruz::game(); slot && slot->isBossDead == GameSaveData::BOSS_BEATEN) return;
    updateNumberPerSecond = UPDATES_WHILE_FIGHTING;
    if (animDevil) animDevil->play("Idle", 0);
    setSpeed(0);
    // Facing right is the boss's rest pose; a boss left facing the other way turns back.
    if (!facingRight) flip();
    isJumping = false;
    isBossDead = false;
    isPlayerAlreadyDead = false;
    isBossWaiting = false;
    destPoint = {-100, 0};
    KVOTween::stop(&object());
    object().setPosition(START_POSITION);
    // The flags must be cleared by now, or startIdleMoving would return at once. 99 is beyond the
    // attack range, so the fight opens with a walk, from 20 to 17 if the Mulver is to the left.
    startIdleMoving(99);
}

void BossController::customUpdate() {
    if (!RuvOruz::isBossMode || isPlayerAlreadyDead) return;
    if (isBossDead) {
        showArm(false);
        return;
    }
    const GameSaveData* slot = RuvOruz::game();
    if (slot && slot->activeProgressBars && !PlayerLogic::isAlive(*slot->activeProgressBars)) {
        // While this is set each tick returns at the top, so "win" fires once until restartBoss
        // lowers it.
        isPlayerAlreadyDead = true;
        setSpeed(0);
        trigger("win");
        return;
    }
    if (!playerPos) return;
    const float bossX = object().position().x;
    const float distance = std::fabs(playerPos->position().x - bossX);
    // Whole parts are compared, so a boss at 17.6 has arrived at 17.0 without an exact float
    // match.
    const bool arrived = platform::truncToInt(bossX) == platform::truncToInt(destPoint.x);
    if (!arrived && distance >= REDECIDE_DISTANCE) return;
    // Making the current spot the target keeps the arrival test true, so if a cool-down or jump
    // makes startIdleMoving return early, the next tick asks again.
    destPoint.x = bossX;
    KVOTween::stop(&object());
    setSpeed(0);
    startIdleMoving(distance);
}

void BossController::startIdleMoving(float distance) {
    if (isJumping || isBossWaiting) return;
    const float bossX = object().position().x;
    const float playerX = playerPos ? playerPos->position().x : bossX;
    if (distance < ATTACK_DISTANCE) {
        faceTowards(playerX);
        KVOTween::stop(&object());
        setSpeed(0);
        trigger("atack");
        // Blocks further decisions for 2000 ms. The arm comes out at 200 ms and goes in at 300 ms,
        // so it shows for about 100 ms.
        isBossWaiting = true;
        showArm(false);
        // The arm's timings run on real time, so an attack started just before a pause still ends.
        platform::Ref<BossController> self(this);
        KVOThread::onPostStart(this, ARM_OUT_MS, [self] {
            if (self) self->showArm(true);
        });
        KVOThread::onPostStart(this, ARM_IN_MS, [self] {
            if (self) self->showArm(false);
        });
        KVOThread::onPostStart(this, ATTACK_COOLDOWN_MS, [self] {
            if (self) self->isBossWaiting = false;
        });
        return;
    }
    setSpeed(1);
    // From a tick, distance is at least 3.2 here, so the step is a full 3 either way; the minimum
    // matters only if ATTACK_DISTANCE drops below MAX_STEP.
    const float step = std::min(distance, MAX_STEP) * (playerX < bossX ? -1.f : 1.f);
    faceTowards(bossX + step);
    goToPoint(bossX + step, platform::Random::shared().range(0.8f, 1.0f));
}

void BossController::goToPoint(float x, float speed) {
    // From -0.5 a step left aims at -3.5 and is cut to -1.81. The clamped value is what gets
    // stored, since the arrival test needs a target the boss can reach.
    destPoint = {std::clamp(x, MIN_X, MAX_X), object().position().y};
    KVOTween::moveTo(object(), destPoint, speed);
}

void BossController::checkIfHit(float distanceToBoss, int actionNumber) {
    // A bomb at exactly 3 still counts; a boss already dead is skipped, so the victory is
    // scheduled once.
    if (distanceToBoss > HIT_RANGE || RuvOruz::activeBossLife <= 0 || isBossDead) return;
    const GameSaveData* slot = RuvOruz::game();
    const int damage = CombatLogic::getDamageToBoss(slot ? slot->activeExplosionPower : 0, actionNumber);
    if (actionNumber == CombatLogic::ACTION_DYNAMITE || actionNumber == CombatLogic::ACTION_BOMB)
        if (GameActions* hud = GameController::getMainUI())
            hud->showActionAs("-" + std::to_string(damage), ActionTextType::ACTION_INFO, false);
    RuvOruz::activeBossLife -= float(damage);
    if (RuvOruz::activeBossLife > 0) return;
    isBossDead = true;
    RuvOruz::activeBossLife = 0;
    showArm(false);
    trigger("dead");
    platform::Ref<BossController> self(this);
    KVOSyncThread::onPostStart(DEATH_TO_VICTORY_MS, [self] {
        // Ending the game does not depend on the boss object; only hiding it needs the live
        // reference.
        if (GameController* controller = GameController::get()) controller->finishAndEndGame();
        if (self) self->object().setActive(false);
    });
}

void BossController::jump() {
    if (isJumping || isBossDead) return;
    KVOTween::stop(&object());
    // The walk was cut short: the boss stands at its target, so the next tick decides again wherever the
    // Mulver has gone by then.
    destPoint.x = object().position().x;
    isJumping = true;
    setSpeed(0);
    trigger("jump");
    platform::Ref<BossController> self(this);
    KVOSyncThread::onPostStart(JUMP_MS, [self] {
        if (self) self->isJumping = false;
    });
}

// The flag and the sign of the x scale change together, because faceTowards judges the facing by
// the flag alone.
void BossController::flip() {
    facingRight = !facingRight;
    const platform::Vec2 scale = object().localScale();
    object().setLocalScale({-scale.x, scale.y});
}

void BossController::faceTowards(float x) {
    const float bossX = object().position().x;
    if ((x < bossX && facingRight) || (x > bossX && !facingRight)) flip();
}

void BossController::setSpeed(float speed) {
    if (animDevil) animDevil->setFloat("speed", speed);
}

void BossController::trigger(std::string_view name) {
    if (animDevil) animDevil->setTrigger(name);
}

void BossController::showArm(bool shown) {
    if (bossArm) bossArm->setActive(shown);
}
