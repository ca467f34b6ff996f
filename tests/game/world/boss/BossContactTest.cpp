/*
 * Puts the boss's body against the Mulver and watches the life bar to see when contact hurts.
 * withBossAt starts the Mulver, wakes the boss from the cave template and switches boss mode and
 * the running game state on. The test then moves the boss with placeBoss and lets time pass with
 * run.
 */
#include "framework/scene/KVOGameSceneController.h"
#include "framework/tweening/KVOTween.h"
#include "game/state/rules/CombatLogic.h"
#include "game/world/boss/BossController.h"
#include "game/world/boss/CageController.h"
#include "game/world/mulver/MulverScene.h"

#include "tests/game/world/mulver/MulverWorldFixture.h"

namespace {

/// The real Mulver on open ground and the boss from the cave's template, moved next to it.
struct BossContact : mulver_test::MulverWorld {
    BossController* boss = nullptr;

    void withBossAt(float dx) {
        startAt(50, -1);
        *slot->activeProgressBars = {10000, 10};
        auto& cave = loader.instantiate("World/BossCave");
        boss = cave.get<CageController>()->bossObject.get();
        controller->bossObj = platform::Ref(boss);
        boss->object().setActive(true);
        placeBoss(dx);
        RuvOruz::isBossMode = true;
        KVOGameSceneController::mainGameState = KVOGameStatus::GameRun;
    }
    void placeBoss(float dx) {
        // A walk still in progress would carry the boss away from the spot set below.
        KVOTween::stop(&boss->object());
        boss->object().setPosition({position().x + dx, floorOf(50, -1).y});
    }
    // Both values are static and outlive the fixture, so later tests would inherit a running boss
    // fight.
    ~BossContact() override {
        RuvOruz::isBossMode = false;
        KVOGameSceneController::mainGameState = KVOGameStatus::GameUnstarted;
    }
};

TEST_F(BossContact, TouchingTheBossBodyCostsTheContactDamageOnlyInBossMode) {
    withBossAt(6);
    run(0.2f);
    const float before = life();
    EXPECT_EQ(before, 10000) << "the boss far away does not hurt";

    placeBoss(0.9f);
    run(0.02f);
    const float hit = CombatLogic::getBossContactDamage(slot->activeShieldPercent);
    ASSERT_GT(hit, 0);
    EXPECT_LT(life(), before) << "the body is a solid collider tagged evil";
    EXPECT_GE(life(), before - 2 * hit) << "one hit, then a pause of 100 ms";

    // Contact stays: more hits follow the pauses while the fight runs.
    const float afterFirst = life();
    // Twenty rounds of 0.02 s make 0.4 s, long enough for several pauses of 100 ms. Placing the
    // boss anew each round keeps the gap at 0.9 even if either body has moved.
    for (int i = 0; i < 20; ++i) {
        placeBoss(0.9f);
        run(0.02f);
    }
    EXPECT_LT(life(), afterFirst);

    RuvOruz::isBossMode = false;
    const float outside = life();
    for (int i = 0; i < 20; ++i) {
        placeBoss(0.9f);
        run(0.02f);
    }
    EXPECT_EQ(life(), outside) << "outside boss mode the body is harmless";
}

} // namespace
