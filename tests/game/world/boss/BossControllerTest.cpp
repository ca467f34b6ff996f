/*
 * Plays the boss fight in the real cave template: walking, attacking, jumping, taking bomb damage,
 * dying and cheering. The fixture switches the fight on, wakes the boss and restarts it with the
 * Mulver at x 5; tests then move the Mulver with standAt, advance time and read the boss's state.
 * Much of that state, such as boss life and game status, is static, so the fixture sets it before
 * every test. Tests that need a fixed distance stop the boss's walk first.
 */
#include "game/world/boss/BossController.h"

#include "framework/tweening/KVOTween.h"
#include "game/state/rules/CombatLogic.h"
#include "game/world/boss/BossJumpScript.h"
#include "game/world/boss/CageController.h"
#include "game/world/hazards/GUtils.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"

#include "tests/game/world/hazards/HazardWorldFixture.h"

#include <cmath>

using hazard_test::HazardWorld;

namespace {

/// The game scene with the boss cave from its template and the Mulver standing on the cave's floor.
struct BossFight : HazardWorld {
    platform::SceneObject* cave = nullptr;
    BossController* boss = nullptr;
    BossJumpScript* jumpSensor = nullptr;
    platform::SceneObject* arm = nullptr;

    BossFight() {
        RuvOruz::isBossMode = true;
        RuvOruz::activeBossLife = RuvOruz::maxBossLife;
        GameController::mainGS = GameLiveStatus::Run;
        cave = &loader.instantiate("World/BossCave");
        auto* cage = cave->get<CageController>();
        boss = cage->bossObject.get();
        controller->bossObj = platform::Ref(boss);
        arm = boss->bossArm.get();
        // The Mulver has to be in place before restartBoss, because the boss picks its first step
        // towards it there: from x 20 to 17.
        standAt(5);
        // As the HUD does when boss mode begins.
        boss->object().setActive(true);
        jumpSensor = boss->object().getInChildren<BossJumpScript>();
        boss->restartBoss();
    }
    ~BossFight() override {
        RuvOruz::activeBossLife = RuvOruz::maxBossLife;
        GameController::mainGS = GameLiveStatus::Pause;
    }

    void standAt(float x) { player->object().setPosition({x, BossController::START_POSITION.y + 0.05f}); }
    float bossX() const { return boss->object().position().x; }
    platform::Animator& animator() const { return *boss->animDevil; }
    /// Runs until the boss starts an attack, at most `seconds`.
    bool runUntilAttack(float seconds) {
        // Counts sixty frames to the second, so 10 allows at most 600 frames. The loop ends at the
        // first frame with isBossWaiting set, and the result is false when time runs out first.
        for (int i = 0; i < seconds * 60 && !boss->isBossWaiting; ++i) frame();
        return boss->isBossWaiting;
    }
};

} // namespace

TEST_F(BossFight, TheTemplateGivesTheBossItsAnimatorArmAndJumpSensor) {
    ASSERT_TRUE(boss->animDevil);
    EXPECT_EQ(&boss->animDevil->object(), &boss->object().child(0));
    for (const char* state : {"Idle", "Walk", "Attack", "Jump", "Dead", "Win"})
        EXPECT_TRUE(animator().play(state)) << state;
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->tag(), "evilArm");
    ASSERT_NE(jumpSensor, nullptr);
    // Half the width is how far the sensor reaches to one side of its centre.
    const auto reach = jumpSensor->object().get<platform::BoxCollider>()->size().x / 2;
    EXPECT_LT(reach, BossController::REDECIDE_DISTANCE);
    EXPECT_EQ(cave->findChild("Cage")->tag(), "cageEnter");
}

TEST_F(BossFight, TheBossWalksInStepsOfThreeTowardsTheMulverAndThenAttacks) {
    EXPECT_FLOAT_EQ(bossX(), BossController::START_POSITION.x);
    EXPECT_FLOAT_EQ(boss->destPoint.x, 17) << "the first step is 3 to the left";
    EXPECT_FALSE(boss->isRight()) << "it turned to walk left";
    EXPECT_EQ(animator().getFloat("speed"), 1);
    run(0.5f);
    EXPECT_LT(bossX(), 20);
    EXPECT_GT(bossX(), 17) << "the walk takes 0.8 to 1 second";

    ASSERT_TRUE(runUntilAttack(10));
    // Full steps lead from 20 over 17, 14 and 11 to 8. There 3 units remain, which is below the
    // attack distance, so the boss stops short of the Mulver and does not pass it.
    EXPECT_LT(std::fabs(bossX() - 5), BossController::ATTACK_DISTANCE);
    EXPECT_GE(bossX(), 5);
    EXPECT_FALSE(boss->isRight()) << "it faces the Mulver";
    EXPECT_EQ(animator().getFloat("speed"), 0);
}

TEST_F(BossFight, TheArmIsOutOnlyFrom200To300MsOfAnAttack) {
    ASSERT_TRUE(runUntilAttack(10));
    const float x = bossX();
    EXPECT_FALSE(arm->activeSelf());
    // The checks fall at about 0.17, 0.23 and 0.33 s after the attack began: before, inside and
    // after the time the arm is out. The later ones at 1.83 and 2.13 s lie on either side of the 2
    // s cool-down.
    run(0.17f);
    EXPECT_FALSE(arm->activeSelf());
    run(0.06f);
    EXPECT_TRUE(arm->activeSelf());
    run(0.1f);
    EXPECT_FALSE(arm->activeSelf());
    run(1.5f);
    EXPECT_TRUE(boss->isBossWaiting) << "the cool-down lasts 2 s";
    EXPECT_FLOAT_EQ(bossX(), x);
    // The boss is at x 5 or more, so a Mulver at 0 is out of its reach and it must walk instead of
    // attacking again.
    standAt(0);
    run(0.3f);
    EXPECT_FALSE(boss->isBossWaiting);
    EXPECT_EQ(animator().getFloat("speed"), 1) << "after the cool-down it follows the Mulver again";
}

TEST_F(BossFight, AttackNeedsLessThan3Point2AndWalksStayInsideTheCave) {
    KVOTween::stop(&boss->object());
    boss->object().setPosition({10, BossController::START_POSITION.y});
    standAt(10 - 3.2f);
    boss->startIdleMoving(3.2f);
    EXPECT_FALSE(boss->isBossWaiting);
    EXPECT_EQ(animator().getFloat("speed"), 1);
    // No frame runs between the two calls and nobody moves, so the distance passed in decides
    // alone: 3.2 still walks, 3.19 attacks.
    boss->startIdleMoving(3.19f);
    EXPECT_TRUE(boss->isBossWaiting);

    boss->object().setPosition({25, BossController::START_POSITION.y});
    // Targets beyond either end are pulled back to the limit: 28 becomes MAX_X and -4 becomes
    // MIN_X.
    boss->goToPoint(28, 1);
    EXPECT_FLOAT_EQ(boss->destPoint.x, BossController::MAX_X);
    boss->goToPoint(-4, 1);
    EXPECT_FLOAT_EQ(boss->destPoint.x, BossController::MIN_X);
}

TEST_F(BossFight, AMulverOverTheSensorMakesItJumpAndTheWalkGoesOnAfterwards) {
    auto& mulverBody = platform::SceneObject::create("MulverBody");
    mulverBody.setTag("Player");
    auto& collider = mulverBody.add<platform::BoxCollider>();
    run(0.3f);
    ASSERT_TRUE(KVOTween::isTweening(&boss->object())) << "it is on its way to x 17";

    // The sensor is called by hand, so the body needs the Player tag but no position near the
    // boss.
    jumpSensor->onTriggerEnter(collider);
    run(0.15f);
    EXPECT_TRUE(boss->isJumping);
    EXPECT_FALSE(KVOTween::isTweening(&boss->object())) << "the jump cuts the walk short";
    const float stoppedAt = bossX();
    run(1.f);
    EXPECT_FALSE(boss->isJumping);
    run(1.f);
    EXPECT_LT(bossX(), stoppedAt - 1) << "the boss walks on though the Mulver is far away";
}

TEST_F(BossFight, TheJumpSensorIgnoresOthersAndAPausedScene) {
    auto& stone = platform::SceneObject::create("Stone");
    stone.setTag("stone");
    jumpSensor->onTriggerEnter(stone.add<platform::BoxCollider>());
    EXPECT_FALSE(jumpSensor->mayJump);
    // The stone failed on its tag while the game ran. Now the tag is right and the pause alone
    // must hold the jump back.
    GameController::mainGS = GameLiveStatus::Pause;
    auto& mulverBody = platform::SceneObject::create("MulverBody");
    mulverBody.setTag("Player");
    jumpSensor->onTriggerEnter(mulverBody.add<platform::BoxCollider>());
    EXPECT_FALSE(jumpSensor->mayJump);
}

TEST_F(BossFight, BombsWithin3HurtTheBossOnceWhileTheMulverIsFrozen) {
    slot->activeExplosionPower = 4;
    const float damage = float(CombatLogic::getDamageToBoss(4, 2));
    // Without this the boss would walk on and the distance of exactly 3 would be lost.
    KVOTween::stop(&boss->object());
    boss->object().setPosition({10, BossController::START_POSITION.y});
    standAt(13);
    // The cell is compared again after the bombs, because in the boss fight they must leave the
    // cave's ground as it was.
    const auto cellsBefore = at(10, 10006);
    GUtils::destroyNearPlayer(2);
    EXPECT_FLOAT_EQ(RuvOruz::activeBossLife, 1000 - damage) << "a bomb at exactly 3 hits";
    EXPECT_TRUE(RuvOruz::isUserFrozen);
    GUtils::destroyNearPlayer(2);
    EXPECT_FLOAT_EQ(RuvOruz::activeBossLife, 1000 - damage) << "still frozen: ignored";
    EXPECT_EQ(at(10, 10006), cellsBefore);
    // The freeze has to be over before the next bomb. Otherwise that bomb would be ignored for the
    // freeze and the miss at 3.01 would prove nothing.
    run(0.42f);
    EXPECT_FALSE(RuvOruz::isUserFrozen);

    standAt(13.01f);
    GUtils::destroyNearPlayer(1);
    EXPECT_FLOAT_EQ(RuvOruz::activeBossLife, 1000 - damage) << "more than 3 away misses";
}

TEST_F(BossFight, ABeatenBossEndsTheGameAndTheCaveCloses) {
    KVOTween::stop(&boss->object());
    boss->object().setPosition({10, BossController::START_POSITION.y});
    standAt(11);
    // Life is set to the damage of a single bomb, so one hit ends the fight.
    RuvOruz::activeBossLife = float(CombatLogic::getDamageToBoss(0, 1));
    EXPECT_EQ(at(10, 10006), MineralType::mineralNone);
    auto* gate = cave->findChild("Gate")->get<platform::SpriteRenderer>();
    frame();
    EXPECT_EQ(gate->sprite.name, "boss/gate_open");
    GUtils::destroyNearPlayer(1);
    EXPECT_TRUE(boss->isBossDead);
    EXPECT_EQ(RuvOruz::activeBossLife, 0);
    EXPECT_FALSE(arm->activeSelf());
    // Death is recorded with a delay: nothing is saved after 0.5 s, and after 1.1 s the slot holds
    // BOSS_BEATEN. The extra hit in between must not disturb this.
    run(0.5f);
    EXPECT_EQ(slot->isBossDead, 0);
    boss->checkIfHit(0, 2);
    EXPECT_EQ(RuvOruz::activeBossLife, 0) << "a dead boss takes no more hits";
    run(0.6f);
    EXPECT_EQ(slot->isBossDead, GameSaveData::BOSS_BEATEN) << "the scene controller ended the game";
    EXPECT_FALSE(boss->object().activeSelf());
    EXPECT_EQ(at(10, 10006), MineralType::mineralImmortal);
    frame();
    EXPECT_EQ(gate->sprite.name, "boss/gate") << "the entrance is barred";

    boss->restartBoss();
    EXPECT_FALSE(boss->object().activeSelf()) << "a beaten boss stays away";
}

TEST_F(BossFight, AfterTheMulverDiesTheBossCheersAndStandsStillUntilRestarted) {
    run(0.1f);
    (*slot->activeProgressBars)[0] = 0;
    run(0.1f);
    EXPECT_TRUE(boss->isPlayerAlreadyDead);
    EXPECT_EQ(animator().getFloat("speed"), 0);
    // Ends any walk begun before the death, so that a change of position from here on would be a
    // new decision by the boss.
    KVOTween::stop(&boss->object());
    const float x = bossX();
    // One unit is well within attack distance, so a boss still fighting would strike during these
    // three seconds.
    standAt(x + 1);
    run(3);
    EXPECT_FLOAT_EQ(bossX(), x);
    EXPECT_FALSE(boss->isBossWaiting) << "no attack either";

    (*slot->activeProgressBars)[0] = 100;
    // Life is filled up first, since the boss takes an empty bar for a dead Mulver.
    boss->restartBoss();
    EXPECT_FALSE(boss->isPlayerAlreadyDead);
    EXPECT_FLOAT_EQ(bossX(), BossController::START_POSITION.x);
}
