/*
 * Checks the cell rules of WorldLogic as plain functions, with neither an engine nor a scene.
 * Tables of coordinates, codes and powers go in, and the returned cell, index, flag or offset list
 * is compared with a fixed answer. A read consults the fixed cells first (sky, side walls, surface
 * posts, boss cave) and the stored columns after them, so the first tests cover those two layers
 * and the ones after them the code predicates and bounds. The rest pin the conversion from world
 * units, the teleport limits, the effect of water and the bomb patterns that the world code builds
 * on.
 */
#include "game/world/cells/WorldLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr auto AIR = MineralType::mineralNone;
constexpr auto ROCK = MineralType::mineralImmortal;

struct FixedCase {
    int x, y;
    // Empty means that no rule fixes the cell, so the stored grid decides what is there.
    std::optional<MineralType> expected;
};

TEST(WorldLogic, FixedCellsSurroundTheStoredGrid) {
    // Negative rows are air even beyond the side walls, as (-5, -1) shows, so the row is judged
    // before the column. Posts stand in row 0 only: 60 and 62 are rock, while 59, 63 and (60, 1)
    // are left to the grid. From row 10000 on no listed cell is left to the grid.
    const FixedCase cases[] = {
        {-5, -1, AIR},
        {50, -100, AIR},
        {-1, 0, ROCK},
        {100, 5, ROCK},
        {59, 0, std::nullopt},
        {60, 0, ROCK},
        {62, 0, ROCK},
        {63, 0, std::nullopt},
        {83, 0, ROCK},
        {85, 0, ROCK},
        {86, 0, std::nullopt},
        {60, 1, std::nullopt},
        {50, 5000, std::nullopt},
        {0, 9999, std::nullopt},
        {99, 9999, std::nullopt},
        {3, 10000, AIR},
        {2, 10000, ROCK},
        {4, 10000, ROCK},
        {0, 10001, ROCK},
        {1, 10001, AIR},
        {21, 10007, AIR},
        {22, 10004, ROCK},
        {5, 10008, ROCK},
        {-3, 10003, ROCK},
    };
    for (const auto& c : cases) EXPECT_EQ(WorldLogic::tryGetFixedField(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(WorldLogic, ReadingClosesTheBossCaveOnceTheBossIsBeatenAndPostsWin) {
    // One mineral fills the whole grid, so an answer other than mineral_5 must come from a rule
    // and not from storage.
    WorldCells world(WorldLogic::WORLD_WIDTH, CellColumn(WorldLogic::WORLD_HEIGHT, toCell(MineralType::mineral_5)));
    // The last argument is the boss state: 0 and 1 leave the cave open, 2 turns its air into rock.
    EXPECT_EQ(WorldLogic::readField(&world, 3, 10000, 0), AIR);
    EXPECT_EQ(WorldLogic::readField(&world, 10, 10005, 1), AIR);
    for (int y : {10000, 10001, 10007, 10050}) {
        EXPECT_EQ(WorldLogic::readField(&world, 3, y, 2), ROCK);
        EXPECT_EQ(WorldLogic::readField(&world, 10, y, 2), ROCK);
    }
    EXPECT_EQ(WorldLogic::readField(&world, 60, 0, 0), ROCK) << "a post reads as rock whatever is stored";
    EXPECT_EQ(WorldLogic::readField(&world, 59, 0, 0), MineralType::mineral_5);
    // Row 9999 is the last stored one, and closing the cave must not reach up into it.
    EXPECT_EQ(WorldLogic::readField(&world, 10, 9999, 2), MineralType::mineral_5);
}

TEST(WorldLogic, ReadingMissingDataGivesRock) {
    WorldCells world(WorldLogic::WORLD_WIDTH);
    // Ten cells make row 9 the last one stored in this column and row 10 the first past its end.
    // The other columns hold no data at all.
    world[4] = CellColumn(10, toCell(AIR));
    EXPECT_EQ(WorldLogic::readField(nullptr, 5, 5, 0), ROCK);
    EXPECT_EQ(WorldLogic::readField(&world, 5, 5, 0), ROCK) << "missing column";
    EXPECT_EQ(WorldLogic::readField(&world, 4, 9, 0), AIR);
    EXPECT_EQ(WorldLogic::readField(&world, 4, 10, 0), ROCK) << "short column";
}

TEST(WorldLogic, Predicates) {
    const std::set<int> empty{47, 99, 101, 102, 104, 105, 106};
    // Runs through the full byte range, so a code that slips into or out of a predicate is caught,
    // also one without a named mineral.
    for (int value = 0; value < 256; ++value) {
        const auto type = mineralOf(value);
        EXPECT_EQ(WorldLogic::isEmptyField(type), empty.contains(value)) << value;
        // Much narrower than isEmptyField: of the seven empty codes only 101 takes a stone.
        EXPECT_EQ(WorldLogic::isEmptyForStones(type), value == 101) << value;
        EXPECT_EQ(WorldLogic::isProtectedField(std::uint8_t(value)), value == 46 || value == 126) << value;
        EXPECT_EQ(WorldLogic::isStone(type), value == 44 || value == 45) << value;
    }
}

TEST(WorldLogic, InsideWorld) {
    EXPECT_TRUE(WorldLogic::isInsideWorld(0, 0));
    // The upper bounds are exclusive: 99 and 9999 are the last column and row.
    EXPECT_TRUE(WorldLogic::isInsideWorld(99, 9999));
    EXPECT_FALSE(WorldLogic::isInsideWorld(-1, 0));
    EXPECT_FALSE(WorldLogic::isInsideWorld(0, -1));
    EXPECT_FALSE(WorldLogic::isInsideWorld(100, 0));
    EXPECT_FALSE(WorldLogic::isInsideWorld(0, 10000));
}

TEST(WorldLogic, WorldUnitsToCells) {
    // The third argument is added to the quotient before truncation, which rounds to the nearest
    // column: 12.8 / 1.28 + 0.5 = 10.5 gives 10, and 13.5 / 1.28 + 0.5 = 11.05 gives 11.
    EXPECT_EQ(WorldLogic::worldToFieldX(1.28f * 10, 1.28f, 0.5f), 10);
    EXPECT_EQ(WorldLogic::worldToFieldX(1.28f * 10 + 0.7f, 1.28f, 0.5f), 11);
    // Rows grow downwards, so the sign flips, and no half cell is added: 25.7 / 1.28 = 20.08 gives
    // 20.
    EXPECT_EQ(WorldLogic::worldToFieldY(-1.28f * 20 - 0.1f, 1.28f), 20);
    EXPECT_EQ(WorldLogic::worldToFieldY(1.f, 1.28f), 0) << "just above the surface truncates toward zero";
    // 2147483520 is 2^31 - 128, the largest float below 2^31, hence the last value on this side
    // that converts to int.
    EXPECT_EQ(WorldLogic::worldToFieldX(-2147483520.f, 1, 0), -2147483520) << "the far end of the range still fits";
    EXPECT_EQ(WorldLogic::worldToFieldY(2147483520.f, 1), -2147483520);
}

TEST(WorldLogic, AQuotientThatFitsNoCellIndexIsTheSmallestIntegerAndReadsAsAir) {
    constexpr int smallest = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The last two values are the nearest floats outside the int range: 2^31 itself and -2^31 -
    // 256. Converting such a value directly is undefined in C++, so the result has to be chosen
    // explicitly.
    for (const float world : {nan, 1e30f, -1e30f, inf, -inf, 2147483648.f, -2147483904.f}) {
        SCOPED_TRACE(world);
        EXPECT_EQ(WorldLogic::worldToFieldX(world, 1, 0), smallest);
        const int row = WorldLogic::worldToFieldY(world, 1);
        EXPECT_EQ(row, smallest) << "its negation does not exist and stays the smallest";
        // Never a stored cell: above the surface, where every column is air.
        EXPECT_EQ(WorldLogic::tryGetFixedField(50, row), MineralType::mineralNone);
    }
    EXPECT_EQ(WorldLogic::worldToFieldY(-1e30f, 1.28f), smallest) << "far below the world: air, not rock";
    EXPECT_EQ(WorldLogic::worldToFieldX(nan, 1.28f, 0.5f), smallest) << "not the first column";
}

TEST(WorldLogic, TeleportClampKeepsTheWidenedSinglePrecisionConstants) {
    struct Case {
        double x, y, expectedX, expectedY;
    };
    // A negative x alone becomes 1 and a y above 100 becomes 2.2f. A y that is too deep replaces
    // both coordinates, so x = -7 ends at 2.62 and not at 1. Exactly 0 and 100 are still accepted.
    const Case cases[] = {
        {-3, 150, 1, 2.200000047683716},
        {5, -20000, 2.619999885559082, -12799.099609375},
        {-7, -20000, 2.619999885559082, -12799.099609375},
        {12.5, -300, 12.5, -300},
        {0, 100, 0, 100},
    };
    for (const auto& c : cases) {
        double x = c.x, y = c.y;
        WorldLogic::clampTeleportPosition(x, y);
        // Compared exactly: 2.200000047683716 is 2.2f widened to double, and a double constant 2.2
        // would fail here.
        EXPECT_EQ(x, c.expectedX);
        EXPECT_EQ(y, c.expectedY);
    }
}

TEST(WorldLogic, WaterTurnsLavaToStoneAndFindsToGroundAndFlowsIntoAir) {
    // Sorts all 256 codes into four groups. Only 101 lets the water flow on; the other codes end
    // it, whether they change or not.
    for (int value = 0; value < 256; ++value) {
        const auto step = WorldLogic::getFieldAfterWater(mineralOf(value));
        if (value == 40 || value == 41) {
            EXPECT_EQ(step.newField, MineralType::mineral_stone);
            EXPECT_TRUE(step.hasNewField);
            EXPECT_FALSE(step.flowsOn);
        } else if (value == 101) {
            EXPECT_EQ(step.newField, MineralType::mineral_water);
            EXPECT_TRUE(step.hasNewField);
            EXPECT_TRUE(step.flowsOn);
        } else if (value <= 39) {
            EXPECT_EQ(step.newField, MineralType::mineralField) << value;
            EXPECT_TRUE(step.hasNewField);
            EXPECT_FALSE(step.flowsOn);
        } else {
            EXPECT_EQ(step.newField, mineralOf(value)) << value;
            // The flag, not a comparison of codes, tells the caller that there is nothing to
            // write.
            EXPECT_FALSE(step.hasNewField) << value;
            EXPECT_FALSE(step.flowsOn);
        }
    }
}

TEST(WorldLogic, ExplosionPatternsGrowWithPower) {
    struct Case {
        int weapon;
        float power;
        std::size_t pairs;
    };
    // Each threshold belongs to the larger pattern: weapon 1 has 2 pairs at 0.99 and 4 at 1.
    // Weapons 0 and 3 have no pattern. NaN fails every comparison and so falls to the smallest
    // one.
    const Case cases[] = {
        {1, 0, 2},
        {1, 0.99f, 2},
        {1, 1, 4},
        {1, 3, 7},
        {1, 5, 10},
        {1, 7, 13},
        {1, 9, 16},
        {2, 0, 4},
        {2, 1.99f, 4},
        {2, 2, 8},
        {2, 4, 14},
        {2, 6, 20},
        {2, 8, 24},
        {2, 100, 24},
        {3, 9, 0},
        {0, 9, 0},
        {1, std::numeric_limits<float>::quiet_NaN(), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorldLogic::getExplosionOffsets(c.weapon, c.power).size(), c.pairs) << c.weapon << " " << c.power;

    const auto dynamite = WorldLogic::getDynamiteOffsets(9);
    // The order counts, because a weaker bomb uses a shorter list: power 0 takes the vertical
    // pair, power 1 adds the sides.
    EXPECT_EQ((std::vector(dynamite.begin(), dynamite.begin() + 4)),
              (std::vector<CellOffset>{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}));
    // Sizes count pairs and not cells: with two pairs repeated, the 16 pairs at power 9 cover 14
    // cells.
    EXPECT_EQ(std::ranges::count(dynamite, CellOffset{0, 1}), 2) << "the repeated pair stays";
    EXPECT_EQ(std::ranges::count(dynamite, CellOffset{0, -1}), 2);

    // The strongest bomb clears the 5 x 5 block around it, without its own cell.
    const auto bomb = WorldLogic::getBombOffsets(8);
    std::set<std::pair<int, int>> cells;
    for (auto [dx, dy] : bomb) cells.insert({dx, dy});
    // The set drops repeats, so 24 cells within two steps and without the centre can only be the
    // full block, 5 * 5 - 1.
    EXPECT_EQ(cells.size(), 24u);
    EXPECT_FALSE(cells.contains({0, 0}));
    for (auto [dx, dy] : cells) EXPECT_TRUE(std::abs(dx) <= 2 && std::abs(dy) <= 2);
}

} // namespace
