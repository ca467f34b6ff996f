#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"

/// The boss of the cave below the last row. While boss mode is on it walks towards the Mulver in steps of at
/// most 3, attacks with its arm within 3.2 (a 2-second cool-down), jumps when the Mulver comes over it and
/// takes the Mulver's bombs; at life 0 it falls and, a second later, the game ends with the victory.
///
/// A scene sets: `bossArm` (the arm's damage collider object, tagged "evilArm", kept hidden), the boss's first
/// child carrying the `Animator` (state "Idle", float "speed", triggers "atack", "jump", "dead", "win"), and
/// `GameController::bossObj` pointing here. The boss object stays inactive until the HUD restarts it
/// (`restartBoss`) when boss mode begins. The template "World/BossCave" carries all of it with the cage.
class BossController : public CustomTimeRefreshScript {
    MULVER_COMPONENT(BossController, CustomTimeRefreshScript)
public:
    static void describe(platform::Describe<BossController>& d);

    static constexpr platform::Vec2 START_POSITION{20, -12809.62f};
    static constexpr float MIN_X = -1.81f;
    static constexpr float MAX_X = 25.76f;
    static constexpr float ATTACK_DISTANCE = 3.2f;
    static constexpr float MAX_STEP = 3;
    /// Within this distance of the Mulver every tick decides again, even in the middle of a walk.
    static constexpr float REDECIDE_DISTANCE = 2;
    static constexpr float HIT_RANGE = 3;
    static constexpr float UPDATES_WHILE_FIGHTING = 30;
    static constexpr std::int32_t ARM_OUT_MS = 200;
    static constexpr std::int32_t ARM_IN_MS = 300;
    static constexpr std::int32_t ATTACK_COOLDOWN_MS = 2000;
    static constexpr std::int32_t JUMP_MS = 1000;
    static constexpr std::int32_t DEATH_TO_VICTORY_MS = 1000;

    platform::Ref<platform::SceneObject> playerPos;
    platform::Ref<platform::SceneObject> bossArm;
    platform::Ref<platform::Animator> animDevil;
    bool isJumping = false;
    bool isBossDead = false;
    bool isPlayerAlreadyDead = false;
    bool isBossWaiting = false;
    platform::Vec2 destPoint{-100, 0};
    bool facingRight = true;

    /// Back to the start of the cave with full attention; a boss beaten in this slot stays away.
    void restartBoss();
    void customUpdate() override;
    /// Attack when the Mulver is close, else a walk step towards it.
    void startIdleMoving(float distance);
    /// Walks to x (kept inside the cave) over `speed` seconds.
    void goToPoint(float x, float speed);
    /// A bomb thrown `distanceToBoss` away; `actionNumber` 1 small, 2 huge.
    void checkIfHit(float distanceToBoss, int actionNumber);
    void jump();
    bool isRight() const { return facingRight; }
    void flip();

    void onCreated() override;

private:
    void setSpeed(float speed);
    void trigger(std::string_view name);
    void showArm(bool shown);
    void faceTowards(float x);
};
