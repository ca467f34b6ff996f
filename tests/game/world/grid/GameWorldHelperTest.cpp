/*
 * Exercises the reads and writes of GameWorldHelper against the fixture's save slot, its part
 * flags and, where a grid is made, its visible tiles. A read goes through the fixed cells and the
 * boss state before it reaches the stored columns. A write comes in two kinds: updateWorld
 * respects protected cells and refreshes the tile on screen, while setWorld overwrites rock and
 * leaves the tile to its caller. Both need a slot with a grid and report a refusal by returning
 * false.
 */
#include "tests/game/world/TileWorldFixture.h"

using namespace tile_test;
using M = MineralType;

namespace {

using CellGateway = TileWorld;

TEST_F(CellGateway, ReadsFixedCellsTheBossCaveAndTheStoredGrid) {
    set(61, 0, M::mineralNone);
    set(10, 20, M::mineral_7);
    EXPECT_EQ(at(61, 0), M::mineralImmortal) << "a surface post whatever is stored";
    EXPECT_EQ(at(10, 20), M::mineral_7);
    EXPECT_EQ(at(10, -1), M::mineralNone) << "above the surface";
    EXPECT_EQ(at(-1, 5), M::mineralImmortal);
    EXPECT_EQ(at(5, 10003), M::mineralNone) << "the boss cave while the boss lives";
    EXPECT_EQ(at(50, 10003), M::mineralImmortal);
    // The boss state is looked up at each read, so the cave closes at once without a reload.
    slot->isBossDead = GameSaveData::BOSS_BEATEN;
    EXPECT_EQ(at(5, 10003), M::mineralImmortal);

    (*slot->activeFieldArray)[7].reset();
    EXPECT_EQ(at(7, 3), M::mineralImmortal) << "a missing column reads as rock";
    EXPECT_FALSE(GameWorldHelper::updateWorld(M::mineralNone, 7, 3));
}

TEST_F(CellGateway, ProtectedWriteRefusesRockBaseSitesAndCellsOutsideTheGrid) {
    set(3, 4, M::mineralImmortal);
    set(4, 4, M::mineralBuildBase);
    struct Case {
        int x, y;
        bool accepted;
    };
    for (const Case c : {Case{3, 4, false}, Case{4, 4, false}, Case{100, 4, false}, Case{5, -1, false},
                         Case{5, 10000, false}, Case{5, 4, true}}) {
        // For a cell outside the grid this is the fixed answer, so the comparison below works for
        // those rows too.
        const M before = at(c.x, c.y);
        EXPECT_EQ(GameWorldHelper::updateWorld(M::mineralNone, c.x, c.y), c.accepted) << c.x << "," << c.y;
        if (!c.accepted) { EXPECT_EQ(at(c.x, c.y), before); }
    }
    EXPECT_EQ(at(5, 4), M::mineralNone);
}

TEST_F(CellGateway, AWriteMarksItsRowPartAndDigProgressOnlyWhenTheByteChanges) {
    set(8, 1700, M::mineralNone);
    // True means accepted, not changed: writing the byte that is already there succeeds but leaves
    // nothing to save.
    EXPECT_TRUE(GameWorldHelper::updateWorld(M::mineralNone, 8, 1700));
    EXPECT_FALSE(facade->hasDigProgress);
    EXPECT_FALSE(parts->changed[3]);

    EXPECT_TRUE(GameWorldHelper::updateWorld(M::mineralNoneDigging, 8, 1700));
    EXPECT_TRUE(facade->hasDigProgress);
    // 1700 / 500 = 3 in whole numbers. The count below proves that no neighbouring part is marked
    // with it.
    EXPECT_TRUE(parts->changed[3]) << "rows 1500..1999 form part 3";
    EXPECT_EQ(std::count(parts->changed.begin(), parts->changed.end(), true), 1);
    // A successful try_lock takes the lock, so it has to be given back on the next line.
    EXPECT_TRUE(facade->lockThis.try_lock()) << "the lock is released after the write";
    facade->lockThis.unlock();
}

TEST_F(CellGateway, UncheckedWriteOverwritesRockAndNeedsASlot) {
    set(20, 30, M::mineralImmortal);
    // The arguments run the other way round here: setWorld takes the cell first, updateWorld the
    // mineral first.
    EXPECT_TRUE(GameWorldHelper::setWorld(20, 30, M::mineralBuildBase));
    EXPECT_EQ(at(20, 30), M::mineralBuildBase);
    EXPECT_TRUE(parts->changed[0]);
    EXPECT_FALSE(GameWorldHelper::setWorld(100, 30, M::mineralNone));

    slot->activeFieldArray.reset();
    EXPECT_EQ(at(20, 30), M::mineralImmortal);
    EXPECT_FALSE(GameWorldHelper::setWorld(20, 30, M::mineralNone));
    EXPECT_FALSE(GameWorldHelper::updateWorld(M::mineralNone, 20, 30));
}

TEST(CellGatewayWithoutFacade, ReadsRockAndRefusesEveryWrite) {
    // An engine alone, without the fixture's facade and slot: reads must fall back to rock instead
    // of reaching for a grid.
    platform::Engine engine;
    EXPECT_EQ(GameWorldHelper::getWorld(10, 10), M::mineralImmortal);
    EXPECT_FALSE(GameWorldHelper::updateWorld(M::mineralNone, 10, 10));
    EXPECT_FALSE(GameWorldHelper::setWorld(10, 10, M::mineralNone));
}

TEST_F(CellGateway, WritesRefreshTheVisibleTileButUncheckedWritesDoNot) {
    makeGrid(10, 5);
    Field& shown = tile(10, 6);
    ASSERT_EQ(shown.fieldType, M::mineralField);
    EXPECT_TRUE(GameWorldHelper::updateWorld(M::mineral_3, 10, 6));
    EXPECT_EQ(shown.fieldType, M::mineral_3);

    EXPECT_TRUE(GameWorldHelper::setWorld(10, 6, M::mineralNone));
    EXPECT_EQ(shown.fieldType, M::mineral_3) << "the caller lays the grid out again";
    // Copies the stored cell to its tile, the step that setWorld leaves out and updateWorld
    // includes.
    GameWorldHelper::updateActualStatus(10, 6);
    EXPECT_EQ(shown.fieldType, M::mineralNone);
}

} // namespace
