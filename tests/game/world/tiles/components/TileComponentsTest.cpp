/*
 * Runs the timed tile components against a live grid: stones that shake and fall, holders that
 * break, explosions that clear, and water and lava. A test sets up codes, lays the grid and steps
 * time; the components then react to neighbouring codes and write new codes into the world, which
 * the test reads back with at(). Writing through updateWorld tells the tiles about a change, while
 * a plain set after makeGrid goes behind their back. Time limits are kept a little wider than the
 * shake and fall times they cover.
 */
#include "game/world/cells/WorldLogic.h"
#include "game/world/tiles/FieldInsideScript.h"
#include "game/world/tiles/components/BaseTimerComponent.h"
#include "game/world/tiles/components/StoneComponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/world/TileWorldFixture.h"

using namespace tile_test;
using M = MineralType;

namespace tile_test {

/// The Mulver's stone sensor, as its model carries it: a falling stone that touches it hits the player.
class StandInStoneSensor : public platform::Component {
    MULVER_COMPONENT(StandInStoneSensor, platform::Component)
public:
    // Other colliders are ignored by tag, and a stone counts only while the controller has a
    // player.
    void onTriggerEnter(platform::Collider& other) override {
        if (other.object().tag() == "stone")
            if (Player* p = GameController::get()->getPlayer()) p->hitToStone(other.object());
    }
};
MULVER_REGISTER_COMPONENT(StandInStoneSensor)

} // namespace tile_test

namespace {

using TileComponents = TileWorld;

// Gives null where the tile has no stone component; the callers use the result unchecked, so they
// ask only for cells that hold a stone.
StoneComponent* stoneAt(TileWorld& world, int x, int y) {
    return world.tile(x, y).mInsideMineral->fieldScript->object().get<StoneComponent>();
}

/// Steps in 10 ms frames until `done` holds; answers the seconds it took, or -1 after `limit`.
template <class F>
float secondsUntil(TileWorld& world, float limit, F done) {
    // The condition is tested before each frame, so one that already holds answers 0. Callers
    // therefore check for >= 0 to tell success from the -1.
    for (int i = 0; i * 0.01f < limit; ++i) {
        if (done()) return i * 0.01f;
        world.frame(0.01f);
    }
    return -1;
}

TEST_F(TileComponents, AStoneShakesLongerOverGroundThenFallsCellByCell) {
    set(10, 5, M::mineral_stone);
    set(10, 6, M::mineralNone);
    set(11, 5, M::mineral_stone_2);
    set(11, 6, M::mineralNone);
    set(11, 7, M::mineralNone);
    makeGrid(10, 4);
    frame(0.05f);
    StoneComponent& overGround = *stoneAt(*this, 10, 5);
    EXPECT_TRUE(overGround.isActivated);
    EXPECT_TRUE(overGround.mAnim->isInState("Shake"));

    // Over two cells of air it shakes less than a second, then takes 250 ms to fall.
    const float overAirFall = secondsUntil(*this, 2, [&] { return at(11, 5) == M::mineralField; });
    // A shake of 0.8 to 1.0 s plus 0.25 s of falling, with 0.1 s of slack either way, gives 0.95
    // to 1.35 s.
    EXPECT_GE(overAirFall, 0.8f + 0.25f - 0.1f);
    EXPECT_LE(overAirFall, 1.0f + 0.25f + 0.1f);
    EXPECT_EQ(at(11, 6), M::mineral_stone_2) << "a new stone in the cell below";
    EXPECT_EQ(at(10, 5), M::mineral_stone) << "the other still shakes";

    // This wait begins where the first one ended, so the two are added: 2.0 to 3.5 s of shaking
    // and 0.25 s of falling, or 2.15 to 3.85 s with the slack.
    const float overGroundFall = secondsUntil(*this, 4, [&] { return at(10, 5) == M::mineralField; });
    EXPECT_GE(overAirFall + overGroundFall, 2.0f + 0.25f - 0.1f);
    EXPECT_LE(overAirFall + overGroundFall, 3.5f + 0.25f + 0.1f);
    EXPECT_EQ(at(10, 6), M::mineral_stone);
    // Longer than the longest shake and fall, so a stone that was going to move again would have
    // done so.
    run(4);
    EXPECT_EQ(at(10, 6), M::mineral_stone) << "ground under it: it stays";
    EXPECT_FALSE(stoneAt(*this, 10, 6)->isActivated);
    EXPECT_EQ(at(11, 7), M::mineral_stone_2) << "it fell on, one cell at a time";
    // The cell a stone leaves turns to mineralField, not back to air.
    EXPECT_EQ(at(11, 6), M::mineralField);
}

TEST_F(TileComponents, AFallingStoneHitsTheMulverUnderIt) {
    set(10, 5, M::mineral_stone);
    set(10, 6, M::mineralNone);
    set(10, 7, M::mineralNone);
    makeGrid(10, 4);
    auto& sensor = platform::SceneObject::create("StoneSensor");
    // This is 1.28 - 0.8 = 0.48 below the centre of (10, 6), so the sensor sits inside the first
    // cell the stone falls into.
    sensor.setPosition(cellPosition(10, 7) + platform::Vec2{0, 0.8f});
    auto& body = sensor.add<platform::Rigidbody>();
    // Without gravity the sensor hangs in place, and it is kept awake so that it still notices a
    // stone arriving later.
    body.setGravityScale(0);
    body.setNeverSleep(true);
    auto& box = sensor.add<platform::BoxCollider>();
    box.setSize({0.6f, 0.2f});
    box.setTrigger(true);
    sensor.add<StandInStoneSensor>();

    // Shorter than even the quickest shake of 0.8 s, so the stone is still in its own cell.
    run(0.7f);
    EXPECT_EQ(player->stoneHits, 0) << "a shaking stone does not hit";
    EXPECT_GE(secondsUntil(*this, 2, [&] { return player->stoneHits > 0; }), 0.f);
}

TEST_F(TileComponents, AStoneWaitsForAirBelowItNotForACellBeingDugOrBlown) {
    const M notYetAir[] = {M::mineralNoneDigging, M::MineralExplosion, M::MineralExplosion2};
    for (int i = 0; i < 3; ++i) set(10 + i, 5, M::mineral_stone);
    makeGrid(11, 4);
    // Written once the tiles show them: a tile laid out over a cell being dug or blown clears it at once.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(GameWorldHelper::updateWorld(notYetAir[i], 10 + i, 6));
    // Time enough for a stone to react wrongly, as one over real air starts shaking within 0.05 s.
    run(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(at(10 + i, 6), notYetAir[i]);
        EXPECT_FALSE(stoneAt(*this, 10 + i, 5)->isActivated) << "over code " << code(notYetAir[i]);
        // Turning the same cells to air now must set the stones off, which shows that only the
        // code below held them back.
        GameWorldHelper::updateWorld(M::mineralNone, 10 + i, 6);
    }
    frame(0.05f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stoneAt(*this, 10 + i, 5)->isActivated) << "column " << 10 + i;
}

TEST_F(TileComponents, AWoodenHolderStopsAShakingStoneAndBreaksWhenItsFloorGoes) {
    set(10, 5, M::mineral_stone);
    set(10, 6, M::mineralNone);
    // One cell of air over ground gives the long shake, which leaves time to put the holder in
    // before the stone falls.
    makeGrid(10, 4);
    frame(0.05f);
    ASSERT_TRUE(stoneAt(*this, 10, 5)->isActivated);
    ASSERT_TRUE(GameWorldHelper::updateWorld(M::mineralWoodHolder, 10, 6));
    frame(0.05f);
    EXPECT_FALSE(stoneAt(*this, 10, 5)->isActivated);
    // A stopped shake must not finish later: 4 s is more than the 3.5 s it could have lasted.
    run(4);
    EXPECT_EQ(at(10, 5), M::mineral_stone);
    EXPECT_EQ(at(10, 6), M::mineralWoodHolder);

    // The holder's floor is dug: it breaks at once, then clears, and only then the stone starts shaking.
    ASSERT_TRUE(GameWorldHelper::updateWorld(M::mineralNoneDigging, 10, 7));
    frame(0.05f);
    EXPECT_EQ(at(10, 6), M::MineralExplosion2);
    // The breaking holder is not air yet, so the stone has to wait out the 1.2 s until the cell
    // clears.
    EXPECT_FALSE(stoneAt(*this, 10, 5)->isActivated);
    const float cleared = secondsUntil(*this, 2, [&] { return at(10, 6) == M::mineralNone; });
    EXPECT_NEAR(cleared, 1.2f, 0.1f);
    frame(0.05f);
    EXPECT_TRUE(stoneAt(*this, 10, 5)->isActivated);
}

TEST_F(TileComponents, ABombClearsItsPatternButNeitherRockNorBaseSites) {
    set(21, 20, M::mineralImmortal);
    set(20, 21, M::mineralBuildBase);
    set(19, 19, M::mineral_4);
    makeGrid(20, 20);
    // The rock, the base site and the mineral set up above all lie on offsets next to the centre:
    // (1, 0), (0, 1) and (-1, -1).
    const auto pattern = WorldLogic::getBombOffsets(8);
    for (const CellOffset o : pattern)
        GameWorldHelper::updateWorldIfNotImmortal(M::MineralExplosion, 20 + o.dx, 20 + o.dy);
    EXPECT_EQ(at(19, 19), M::MineralExplosion);
    // One short frame is enough for the tile to swap its component for the explosion's.
    frame(0.05f);
    EXPECT_EQ(tile(19, 19).mInsideMineral->fieldScript->classAddedType, FieldComponentClass::ExplosionComponent);
    run(0.9f);
    for (const CellOffset o : pattern) {
        const int x = 20 + o.dx, y = 20 + o.dy;
        const M expected = x == 21 && y == 20   ? M::mineralImmortal
                           : x == 20 && y == 21 ? M::mineralBuildBase
                                                : M::mineralNone;
        EXPECT_EQ(at(x, y), expected) << x << "," << y;
        // The tile's own copy of the code must agree with the world after the explosions have
        // cleared.
        EXPECT_EQ(tile(x, y).fieldType, expected);
    }
    EXPECT_EQ(at(20, 20), M::mineralField) << "the bomb's own cell is not in its pattern";
}

TEST_F(TileComponents, AnExplosionKeepsACodeWrittenOverItMeanwhile) {
    makeGrid(20, 20);
    GameWorldHelper::updateWorld(M::MineralExplosion, 20, 22);
    // Lets the explosion start its countdown before water replaces it.
    frame(0.1f);
    GameWorldHelper::updateWorld(M::mineral_water, 20, 22);
    // Runs past the time when the explosion would have cleared the cell; a late write of air would
    // wipe out the water.
    run(1);
    EXPECT_EQ(at(20, 22), M::mineral_water);
}

/// One step of water reaching a cell: lava sets to stone, air fills with water, a mineral washes to ground.
void waterReaches(int x, int y) {
    // Cells that water does not change report no new field and are left as they are.
    const WaterStep step = WorldLogic::getFieldAfterWater(GameWorldHelper::getWorld(x, y));
    if (step.hasNewField) GameWorldHelper::updateWorld(step.newField, x, y);
}

TEST_F(TileComponents, WaterFlowsIntoAirAndTurnsLavaToStone) {
    set(30, 12, M::mineralNone);
    set(31, 12, M::mineral_lawa_0);
    set(29, 12, M::mineral_9);
    makeGrid(30, 10);
    for (int x = 29; x <= 31; ++x) waterReaches(x, 12);
    EXPECT_EQ(at(30, 12), M::mineral_water);
    EXPECT_EQ(at(31, 12), M::mineral_stone);
    EXPECT_EQ(at(29, 12), M::mineralField);
    const auto& water = *tile(30, 12).mInsideMineral->fieldScript;
    // The new code must also have exchanged the component and the visible object, not just the
    // number in the world.
    EXPECT_EQ(water.classAddedType, FieldComponentClass::WaterComponent);
    EXPECT_TRUE(water.water->activeInHierarchy());
    const auto& stone = *tile(31, 12).mInsideMineral->fieldScript;
    EXPECT_EQ(stone.classAddedType, FieldComponentClass::StoneComponent);
    EXPECT_TRUE(stone.stone->activeInHierarchy());
    EXPECT_FALSE(stone.lawa->activeInHierarchy());
}

TEST_F(TileComponents, AComponentRestoresItsCodeWhenTheCellChangedBehindIt) {
    set(10, 5, M::mineral_lawa_1);
    makeGrid(10, 4);
    set(10, 5, M::mineralNone);
    // The change did not go through updateWorld, so the lava component still runs and writes its
    // own code back over the air.
    frame(0.1f);
    EXPECT_EQ(at(10, 5), M::mineral_lawa_1);
}

// A stone that fell onto a standing holder rests there; once the holder has broken and cleared, the same
// stone goes on falling into the cell that was the holder's.
TEST_F(TileComponents, AStoneThatLandedOnAHolderFallsOnOnceTheHolderIsGone) {
    set(10, 4, M::mineral_stone);
    set(10, 5, M::mineralNone);
    set(10, 6, M::mineralWoodHolder);
    set(10, 8, M::mineralField);
    makeGrid(10, 4);
    // Covers the slowest single drop, 3.5 s of shaking plus 0.25 s of falling.
    ASSERT_GE(secondsUntil(*this, 4, [&] { return at(10, 5) == M::mineral_stone; }), 0.f);
    run(4);
    EXPECT_EQ(at(10, 5), M::mineral_stone) << "the holder stands on ground and holds it";
    EXPECT_EQ(at(10, 6), M::mineralWoodHolder);
    EXPECT_FALSE(stoneAt(*this, 10, 5)->isActivated);

    ASSERT_TRUE(GameWorldHelper::updateWorld(M::mineralNoneDigging, 10, 7));
    ASSERT_GE(secondsUntil(*this, 2, [&] { return at(10, 6) == M::mineralNone; }), 0.f);
    // Opening the floor as well gives the stone two cells of air, (10, 6) and (10, 7), and so the
    // short shake.
    GameWorldHelper::updateWorld(M::mineralNone, 10, 7);
    EXPECT_GE(secondsUntil(*this, 2, [&] { return at(10, 6) == M::mineral_stone; }), 0.f)
        << "over two cells of air it falls within a second and a quarter";
    EXPECT_EQ(at(10, 5), M::mineralField);
    // The last drop has ground right below its target again, so it may take the long shake and
    // needs the longer limit.
    EXPECT_GE(secondsUntil(*this, 4, [&] { return at(10, 7) == M::mineral_stone; }), 0.f);
    EXPECT_EQ(at(10, 6), M::mineralField);
}

} // namespace
