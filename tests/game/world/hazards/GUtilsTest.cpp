/*
 * Drives the bombs, the wooden holder and the flowing water of GUtils on a stored grid, and checks
 * its price and money texts without one. The Bombs fixture stands the Mulver in cell (50, 500) of
 * plain ground; a test sets the cells around it, calls one GUtils function and reads the grid
 * back. Bomb patterns are compared as sets of offsets from the Mulver's cell. A bomb also freezes
 * the Mulver for a short game time, which has to run out before the next case begins.
 */
#include "game/world/hazards/GUtils.h"

#include "tests/game/world/hazards/HazardWorldFixture.h"

#include <set>
#include <utility>

using hazard_test::HazardWorld;

namespace {

using Cell = std::pair<int, int>;

/// Cells as offsets from an origin.
std::set<Cell> block(int left, int top, int right, int bottom) {
    // Both ends are included and the origin is taken out: block(-1, -2, 1, 2) is 3 * 5 - 1 = 14
    // cells. Rows grow downwards, so top is the smaller number.
    std::set<Cell> cells;
    for (int dx = left; dx <= right; ++dx)
        for (int dy = top; dy <= bottom; ++dy) cells.insert({dx, dy});
    cells.erase({0, 0});
    return cells;
}

struct Bombs : HazardWorld {
    static constexpr int X = 50;
    static constexpr int Y = 500;

    Bombs() {
        // Static state outlives a test, so it is set here and not assumed.
        RuvOruz::isBossMode = false;
        standIn(X, Y);
    }
    /// Standing in cell (x, y), a little above the cell's lower edge.
    void standIn(int x, int y) {
        // A cell reaches 0.64 below its centre, so 0.3 below the centre is 0.34 above the lower
        // edge and still in row y.
        player->object().setPosition({1.28f * float(x), -1.28f * float(y) - 0.3f});
        frame();
        // Placed a second time, since the components run during the frame and may have moved the
        // object.
        player->object().setPosition({1.28f * float(x), -1.28f * float(y) - 0.3f});
    }

    /// The offsets around the Mulver that hold an explosion.
    std::set<Cell> blownOut() const {
        std::set<Cell> cells;
        // Looks one cell farther than the widest pattern, which reaches two, so a bomb that blows
        // out too much is noticed.
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (at(X + dx, Y + dy) == MineralType::MineralExplosion) cells.insert({dx, dy});
        return cells;
    }
};

} // namespace

TEST_F(Bombs, EachBombBlowsOutItsPatternForTheExplosionPower) {
    struct Case {
        int number;
        float power;
        std::set<Cell> expected;
    };
    const Case cases[] = {
        {1, 0, {{0, -1}, {0, 1}}},
        {1, 1, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}},
        {1, 9, block(-1, -2, 1, 2)},
        {2, 0, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}},
        {2, 2, block(-1, -1, 1, 1)},
        {2, 8, block(-2, -2, 2, 2)},
        {3, 9, {}},
    };
    for (const Case& c : cases) {
        // A new grid for each case, as the explosions of the previous bomb are still in the old
        // one.
        slot->activeFieldArray = WorldCells(100, CellColumn(10000, toCell(MineralType::mineralField)));
        slot->activeExplosionPower = c.power;
        standIn(X, Y);
        GUtils::destroyNearPlayer(c.number);
        EXPECT_EQ(blownOut(), c.expected) << "bomb " << c.number << " at power " << c.power;
        EXPECT_EQ(at(X, Y), MineralType::mineralField) << "the Mulver's own cell stays";
        // Outlasts the 200 ms freeze, so the next bomb starts with a free Mulver.
        run(0.25f);
    }
}

TEST_F(Bombs, RockAndBaseSitesSurviveEveryBomb) {
    slot->activeExplosionPower = 8;
    set(X, Y + 1, MineralType::mineralImmortal);
    set(X + 2, Y - 2, MineralType::mineralImmortal);
    set(X - 1, Y, MineralType::mineralBuildBase);
    set(X + 1, Y + 1, MineralType::mineralBuildBase);
    // At power 8 this bomb covers 24 cells. The four protected ones lie within its reach, which
    // leaves 20 to blow out.
    GUtils::destroyNearPlayer(2);
    EXPECT_EQ(at(X, Y + 1), MineralType::mineralImmortal);
    EXPECT_EQ(at(X + 2, Y - 2), MineralType::mineralImmortal);
    EXPECT_EQ(at(X - 1, Y), MineralType::mineralBuildBase);
    EXPECT_EQ(at(X + 1, Y + 1), MineralType::mineralBuildBase);
    auto expected = block(-2, -2, 2, 2);
    // The same four cells as above, written as offsets from the Mulver.
    for (Cell kept : {Cell{0, 1}, Cell{2, -2}, Cell{-1, 0}, Cell{1, 1}}) expected.erase(kept);
    EXPECT_EQ(blownOut(), expected);
}

TEST_F(Bombs, ABombFreezesTheMulverFor200MsOfGameTime) {
    GUtils::destroyNearPlayer(1);
    EXPECT_TRUE(RuvOruz::isUserFrozen);
    engine.setTimeScale(0);
    // Half a second of frames at time scale 0 adds nothing to the 200 ms.
    run(0.5f);
    EXPECT_TRUE(RuvOruz::isUserFrozen) << "frame timers wait while the game is paused";
    engine.setTimeScale(1);
    run(0.1f);
    EXPECT_TRUE(RuvOruz::isUserFrozen);
    // 0.1 + 0.15 = 0.25 s of game time, just past the end of the freeze.
    run(0.15f);
    EXPECT_FALSE(RuvOruz::isUserFrozen);
}

TEST_F(Bombs, AHolderGoesOnlyIntoAir) {
    struct Case {
        MineralType cell;
        bool placed;
    };
    for (const Case c : {Case{MineralType::mineralNone, true}, Case{MineralType::mineralField, false},
                         Case{MineralType::mineral_water, false}, Case{MineralType::mineralWoodHolder, false},
                         Case{MineralType::mineralNoneDigging, false}, Case{MineralType::mineralImmortal, false},
                         Case{MineralType::mineralBuildBase, false}}) {
        set(X, Y, c.cell);
        EXPECT_EQ(GUtils::useWoodenHolder(X, Y), c.placed) << code(c.cell);
        // A refusal must leave the cell as it was. Even mineralNoneDigging takes no holder.
        EXPECT_EQ(at(X, Y), c.placed ? MineralType::mineralWoodHolder : c.cell) << code(c.cell);
    }
    EXPECT_FALSE(GUtils::useWoodenHolder(-1, 10)) << "outside the world reads as rock";
}

TEST_F(Bombs, WaterRunsDownThreeMoreCellsAndBranchesSideways) {
    // A shaft of air under the dug water cell at (X, Y), two air cells to the right of its top.
    for (int y = Y + 1; y <= Y + 6; ++y) set(X, y, MineralType::mineralNone);
    set(X + 1, Y + 1, MineralType::mineralNone);
    set(X + 2, Y + 1, MineralType::mineralNone);
    set(X - 1, Y + 2, MineralType::mineral_5);
    // Starts in row Y + 1, which fills first; the three further rows are Y + 2 to Y + 4, although
    // the shaft goes on to Y + 6.
    GUtils::updateFieldWater(X, Y + 1);
    for (int y = Y + 1; y <= Y + 4; ++y) EXPECT_EQ(at(X, y), MineralType::mineral_water) << y;
    EXPECT_EQ(at(X, Y + 5), MineralType::mineralNone) << "the flow ends after three more rows";
    EXPECT_EQ(at(X + 1, Y + 1), MineralType::mineral_water);
    EXPECT_EQ(at(X + 2, Y + 1), MineralType::mineral_water);
    EXPECT_EQ(at(X - 1, Y + 2), MineralType::mineralField) << "a mineral reached by the flow is washed out";
}

TEST_F(Bombs, WaterTurnsLavaToStoneAndStopsThere) {
    set(X, Y + 1, MineralType::mineralNone);
    set(X, Y + 2, MineralType::mineral_lawa_0);
    set(X, Y + 3, MineralType::mineralNone);
    set(X + 1, Y + 1, MineralType::mineral_lawa_1);
    set(X - 1, Y + 1, MineralType::mineral_gas_0);
    // The lava below turns to stone and ends the flow, so the air in row Y + 3 stays dry.
    GUtils::updateFieldWater(X, Y + 1);
    EXPECT_EQ(at(X, Y + 1), MineralType::mineral_water);
    EXPECT_EQ(at(X, Y + 2), MineralType::mineral_stone);
    EXPECT_EQ(at(X, Y + 3), MineralType::mineralNone);
    EXPECT_EQ(at(X + 1, Y + 1), MineralType::mineral_stone);
    EXPECT_EQ(at(X - 1, Y + 1), MineralType::mineral_gas_0) << "gas is not water's business";
}

TEST_F(Bombs, SidewaysWaterFillsTheNextCellAndFlowsFromTheRowBelow) {
    set(X + 1, Y, MineralType::mineralNone);
    set(X + 1, Y + 1, MineralType::mineralNone);
    set(X + 2, Y + 1, MineralType::mineralNone);
    set(X + 1, Y + 2, MineralType::mineral_lawa_0);
    // The cell (X + 2, Y) is solid ground, so the water can reach (X + 2, Y + 1) only through the
    // row below the start.
    GUtils::updateFieldHorizontallyWater(X + 1, Y);
    EXPECT_EQ(at(X + 1, Y), MineralType::mineral_water);
    EXPECT_EQ(at(X + 1, Y + 1), MineralType::mineral_water);
    EXPECT_EQ(at(X + 2, Y + 1), MineralType::mineral_water);
    EXPECT_EQ(at(X + 1, Y + 2), MineralType::mineral_stone);
}

TEST(GUtilsTexts, MoneyShortensOnlyAbove9999) {
    struct Case {
        std::int64_t value;
        const char* plain;
        const char* twoPlaces;
    };
    // The plain form cuts off, so 999'999 gives 999K. The other rounds after it has chosen the
    // unit, so 999.999 becomes 1000.00K and not 1.00M. Negative amounts are never above 9999 and
    // stay in full.
    for (const Case c :
         {Case{9999, "9999", "9999"}, Case{-50000, "-50000", "-50000"}, Case{10000, "10K", "10.00K"},
          Case{999'999, "999K", "1000.00K"}, Case{1'500'000, "1M", "1.50M"}, Case{2'500'000'000, "2B", "2.50B"}}) {
        EXPECT_EQ(GUtils::formatMoney(c.value), c.plain) << c.value;
        EXPECT_EQ(GUtils::formatMoneyWith2Places(c.value), c.twoPlaces) << c.value;
    }
}

TEST(GUtilsTexts, RefillPricesJumpBetweenTheirBands) {
    struct Case {
        float missing;
        std::int64_t price;
    };
    // Fractions of a coin are dropped: 9.9 costs 19, while 10 costs 20. Each band has its own
    // formula, so the price falls from 179 to 60 at 50 and leaps from 359 to 1200 at 100. Fuel and
    // life share the bands.
    for (const Case c : {Case{0, 0}, Case{9.9f, 19}, Case{10, 20}, Case{49.99f, 179}, Case{50, 60}, Case{99.99f, 359},
                         Case{100, 1200}}) {
        EXPECT_EQ(GUtils::recountFuelPrice(c.missing), c.price) << c.missing;
        EXPECT_EQ(GUtils::recountLifePrice(c.missing), c.price) << c.missing;
    }
}
