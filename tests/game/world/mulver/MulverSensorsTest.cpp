/*
 * Checks what the Mulver's collision areas do: the boss arm's hit with its knockback and pause,
 * and the sensors that pick the next cell to dig. The boss case calls the collision handler
 * directly and reads speed and life before any frame runs, while the sensor case lets physics
 * frames report the tiles.
 */
#include "tests/game/world/mulver/MulverWorldFixture.h"

#include "game/world/boss/BossController.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/PlayerBoxChooser.h"
#include "game/world/mulver/PlayerCheckCollision.h"
#include "platform/physics/Rigidbody.h"

namespace mulver_test {
namespace {

struct MulverSensors : MulverWorld {
    BossController* boss = nullptr;

    // The place is relative to the Mulver, so startAt has to come first. The boss object stays
    // inactive and serves as a position and a reference for the controller.
    void withBossAt(float dx) {
        auto& bossObject = platform::SceneObject::create("Boss");
        bossObject.setActive(false);
        boss = &bossObject.add<BossController>();
        bossObject.setPosition(position() + platform::Vec2{dx, 0});
        controller->bossObj = platform::Ref(boss);
    }
    PlayerCheckCollision& areas() const { return *player->modelOfPlayer->getInChildren<PlayerCheckCollision>(); }
};

TEST_F(MulverSensors, theBossArmKnocksBackOnlyWithinFiveUnitsAndWaitsBeforeItHitsAgain) {
    struct Case {
        float distance;
        bool knocked;
    };
    // Each pass builds a whole world of its own and removes it at the end, because startAt creates
    // new objects without destroying earlier ones. A distance of exactly 5 is already out of
    // reach.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.distance);
        startAt(50, -1);
        *slot->activeProgressBars = {10000, 10};
        withBossAt(c.distance);
        RuvOruz::isBossMode = true;
        const float lifeBefore = life();
        areas().checkBossArm(MulverScene::tagHash("evilArm"));
        EXPECT_LT(life(), lifeBefore);
        // Read before a frame runs, so gravity and contacts haven't changed it yet. At distance 4
        // the sideways speed is 28 / 1.5, about 18.67, and the upward one is 2. Out of reach the
        // arm still costs life but doesn't push.
        const platform::Vec2 v = player->getRigidbody()->velocity();
        if (c.knocked) {
            EXPECT_NEAR(v.x, 7 * c.distance / 1.5f, 0.01f) << "impulse 7 x distance towards the side the boss faces";
            EXPECT_NEAR(v.y, 3 / 1.5f, 0.01f);
        } else {
            EXPECT_NEAR(v.x, 0, 0.01f);
        }
        const float afterFirst = life();
        areas().checkBossArm(MulverScene::tagHash("evilArm"));
        EXPECT_EQ(life(), afterFirst) << "one hit, then a pause";
        // Just over half a second is enough for the pause to end, so the third hit counts again.
        run(0.55f);
        areas().checkBossArm(MulverScene::tagHash("evilArm"));
        EXPECT_LT(life(), afterFirst);
        // The boss mode is shared state outside this world, so it is switched off before the
        // objects go.
        RuvOruz::isBossMode = false;
        player->object().destroy();
        boss->object().destroy();
        scene->object().destroy();
        grid->object().destroy();
        frame();
    }
}

TEST_F(MulverSensors, theChoosersFindTheTileUnderTheMulverAndInFrontOfIt) {
    // Opens seven cells in a row, then one mineral is put back two cells right of the start, out
    // of the front sensor's reach.
    for (int x = 47; x <= 53; ++x) carve(x, 0, 0);
    set(52, 0, MineralType::mineral_0);
    slot->activeMaxMineralsNumber = 10;
    startAt(50, 0);
    auto choosers = player->modelOfPlayer->getAllInChildren<PlayerBoxChooser>();
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0]->fieldToDig, (platform::Vec2{50, 1})) << "the cell below";
    EXPECT_EQ(choosers[1]->fieldToDig.x, -1) << "nothing in front yet";
    press('R');
    // The sensor in front reports x as -1 while it has no tile, so this waits until driving right
    // has brought the mineral into reach.
    ASSERT_GE(runUntil([&] { return choosers[1]->fieldToDig.x == 52; }, 2), 0);
    EXPECT_EQ(choosers[1]->belowField->getFieldY(), 0);
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 2), 0) << "pressed against the mineral, it digs";
    release('R');
    EXPECT_EQ(at(52, 0), MineralType::mineralNoneDigging);
    // The piece is already counted while its cell is still being dug.
    EXPECT_EQ((*slot->activeMinerals)[0], 1) << "the mineral goes into the backpack";
}

} // namespace
} // namespace mulver_test
