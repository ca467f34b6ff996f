/*
 * Checks the world generator at two scales: single cells fed with scripted random draws, and whole
 * worlds of 100 by 10000 cells made from seeded generators. The scripted cases pin down which
 * ranges are drawn, in which order, and where one kind of cell gives way to the next. The whole
 * worlds are then examined for their allowed codes, depth bands and frequencies. The last test
 * joins both views: cells generated one at a time must give the same world as createWorld and use
 * up the same random numbers.
 */
#include "game/world/cells/WorldGenerator.h"

#include "game/world/cells/MineralType.h"
#include "game/world/cells/WorldLogic.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Answers the draws a test script lists, and checks the range each was asked for.
class ScriptedDraws final : public WorldGenerator::Draws {
public:
    // One expected call: the range the generator must ask for and the value it gets back.
    struct Draw {
        float min, max, value;
    };
    explicit ScriptedDraws(std::vector<Draw> draws) : script_(draws.begin(), draws.end()) {}

    // The bounds are compared exactly, so a changed range fails even if the resulting cell is the
    // same. With the script used up, the call records a failure and returns min, which lets the
    // generator finish the cell.
    float range(float min, float max) override {
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected draw in [" << min << ", " << max << "]";
            return min;
        }
        const Draw next = script_.front();
        script_.pop_front();
        EXPECT_EQ(min, next.min);
        EXPECT_EQ(max, next.max);
        return next.value;
    }
    // Checked after each cell, this catches a generator that stops drawing too early; range itself
    // catches one that draws too often.
    bool consumed() const { return script_.empty(); }

private:
    std::deque<Draw> script_;
};

// The numbers matter: they go to the generator as the world code, are added to seeds and index the
// names in worldName.
enum World { Grass = 0, Ice = 1, Cloud = 2 };

struct CellCase {
    std::string name;
    World world;
    int y;
    bool isLoading;
    std::vector<ScriptedDraws::Draw> draws;
    int expected;
};

// Grass has its own function, while Ice and Cloud share one and are told apart by the world number
// passed along.
std::uint8_t generateCell(World world, int x, int y, bool isLoading, WorldGenerator::Draws& draws) {
    return world == Grass ? WorldGenerator::getOneItemFor(x, y, isLoading, draws)
                          : WorldGenerator::getOneItemForIceWorld(x, y, isLoading, world, draws);
}

TEST(WorldGenerator, OneCellFollowsItsDraws) {
    // Cases come largely in pairs around a limit. In grass row 500 a first draw of 0.11 is air,
    // code 101; while loading it goes on instead, 50 picks a mineral over a treasure, and 7.9 from
    // [2, 8] is cut to 7. Cutting also explains the percent cases: 80.9 counts as 80 and goes on,
    // 81 stops. A band's top code needs a draw equal to the maximum: 29 from [20, 29] gives 29,
    // but 28.99 gives 28.
    const CellCase cases[] = {
        {"first draw 0.1 is a diamond", Grass, 500, false, {{0, 101, 0.1f}}, 30},
        {"0.11 is air", Grass, 500, false, {{0, 101, 0.11f}}, 101},
        {"0.11 while loading is a mineral", Grass, 500, true, {{0, 101, 0.11f}, {0, 101, 50}, {2, 8, 7.9f}}, 7},
        {"air ends at 10 in grass", Grass, 500, false, {{0, 101, 10.01f}, {0, 101, 50}, {2, 8, 2}}, 2},
        {"air reaches 13 in ice", Ice, 500, false, {{0, 101, 12.9f}}, 101},
        {"row 1999 draw 30 is a find", Grass, 1999, false, {{0, 101, 30}, {0, 101, 1}, {10, 17, 16.5f}}, 16},
        {"row 2000 draw 30 is an obstacle", Grass, 2000, false, {{0, 101, 30}, {0, 14, 12}}, 40},
        {"ice row 2999 draw 30 is a find", Ice, 2999, false, {{0, 101, 30}, {0, 101, 5}, {3, 4, 3.5f}}, 3},
        {"ice row 3000 draw 30 is an obstacle", Ice, 3000, false, {{0, 101, 30}, {0, 100, 60.9f}, {0, 35, 5}}, 48},
        {"80 is plain ground", Grass, 5000, false, {{0, 101, 80}}, 100},
        {"79.9 is an obstacle", Grass, 5000, false, {{0, 101, 79.9f}, {0, 18, 16}, {0, 10, 3.5f}}, 43},
        {"grass treasure at row 199", Grass, 199, false, {{0, 101, 20}, {0, 101, 0.99f}}, 31},
        {"grass treasure at row 200", Grass, 200, false, {{0, 101, 20}, {0, 101, 0}}, 32},
        {"grass treasures are rarer from 3000", Grass, 3000, false, {{0, 101, 20}, {0, 161, 0.5f}}, 34},
        {"the deepest grass treasure", Grass, 9999, false, {{0, 101, 20}, {0, 161, 0.5f}}, 36},
        {"grass band 7500 reaches 29 on an exact draw",
         Grass,
         7500,
         false,
         {{0, 101, 15}, {0, 161, 5}, {20, 29, 29}},
         29},
        {"grass band 7500 below the top", Grass, 9999, false, {{0, 101, 15}, {0, 161, 5}, {20, 29, 28.99f}}, 28},
        {"grass band 1300 starts lower", Grass, 1300, false, {{0, 101, 15}, {0, 101, 5}, {8, 13, 8}}, 8},
        {"grass band 4500 starts lower", Grass, 4500, false, {{0, 101, 15}, {0, 161, 5}, {17, 27, 17}}, 17},
        {"ice treasure at 7999", Ice, 7999, false, {{0, 101, 20}, {0, 161, 0.2f}}, 38},
        {"ice treasure at 8000", Ice, 8000, false, {{0, 101, 20}, {0, 161, 0.2f}}, 39},
        {"ice treasures are rarer from 5000", Ice, 4999, false, {{0, 101, 20}, {0, 101, 0.2f}}, 35},
        {"ice mineral above row 100 needs no draw", Ice, 99, false, {{0, 101, 20}, {0, 101, 50}}, 0},
        {"ice band 7000 reaches 20 on an exact draw", Ice, 7000, false, {{0, 101, 15}, {0, 161, 5}, {15, 20, 20}}, 20},
        {"no grass obstacle above 1200", Grass, 1199, false, {{0, 101, 50}}, 100},
        {"no ice obstacle above 300", Ice, 299, false, {{0, 101, 50}}, 100},
        {"grass stone low", Grass, 1200, false, {{0, 101, 50}, {0, 9, 8}, {0, 10, 5.9f}}, 45},
        {"grass stone high", Grass, 1799, false, {{0, 101, 50}, {0, 9, 9}, {0, 10, 6}}, 44},
        {"grass ground below stone", Grass, 1200, false, {{0, 101, 50}, {0, 9, 7.9f}}, 100},
        {"grass lava mix", Grass, 3000, false, {{0, 101, 50}, {0, 17, 14}, {0, 10, 8}}, 41},
        {"grass gas from 15", Grass, 3999, false, {{0, 101, 50}, {0, 17, 17}}, 42},
        {"grass gas mix at 4000", Grass, 4000, false, {{0, 101, 50}, {0, 19, 19}, {0, 10, 8}}, 42},
        {"grass 2500 lava 41", Grass, 2500, false, {{0, 101, 50}, {0, 15, 13}}, 41},
        {"ice water", Ice, 300, false, {{0, 101, 50}, {0, 100, 10}, {0, 10, 9.99f}}, 48},
        {"ice percent 80 goes on at 80.9", Ice, 300, false, {{0, 101, 50}, {0, 100, 80.9f}, {0, 10, 10}}, 100},
        {"ice percent 80 stops at 81", Ice, 300, false, {{0, 101, 50}, {0, 100, 81}}, 100},
        {"ice percent 80 at 80.9 gives water", Ice, 300, false, {{0, 101, 50}, {0, 100, 80.9f}, {0, 10, 8}}, 48},
        {"ice lava high", Ice, 3000, false, {{0, 101, 50}, {0, 100, 0}, {0, 35, 25}, {0, 20, 9}}, 41},
        {"ice gas low", Ice, 9999, false, {{0, 101, 50}, {0, 100, 0}, {0, 100, 99}, {0, 20, 7.5f}}, 43},
        {"ice has no thunder", Ice, 700, false, {{0, 101, 50}, {0, 100, 0}, {0, 12, 8}}, 48},
        {"cloud thunder at 8", Cloud, 700, false, {{0, 101, 50}, {0, 100, 0}, {0, 12, 8}}, 49},
        {"cloud thunder at 10", Cloud, 700, false, {{0, 101, 50}, {0, 100, 0}, {0, 12, 10.9f}}, 49},
        {"cloud water at 11", Cloud, 700, false, {{0, 101, 50}, {0, 100, 0}, {0, 12, 11}}, 48},
        {"cloud ground at the exact top", Cloud, 700, false, {{0, 101, 50}, {0, 100, 0}, {0, 12, 12}}, 100},
        {"cloud 300 thunder", Cloud, 300, false, {{0, 101, 50}, {0, 100, 0}, {0, 10, 9}}, 49},
        {"cloud stone", Cloud, 9999, false, {{0, 101, 50}, {0, 100, 0}, {0, 120, 60}, {0, 10, 0}}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws(c.draws);
        // Column 10 lies away from the posts and the world's edge, so the row and the draws decide
        // the result.
        EXPECT_EQ(generateCell(c.world, 10, c.y, c.isLoading, draws), c.expected);
        EXPECT_TRUE(draws.consumed());
    }
}

TEST(WorldGenerator, SurfaceAndEdgeCellsNeedNoDraw) {
    for (World world : {Grass, Ice, Cloud}) {
        // With an empty script, any draw at all is reported as a failure.
        ScriptedDraws none({});
        for (int x = 0; x < 100; ++x) {
            const bool post = (x >= 60 && x <= 62) || (x >= 83 && x <= 85);
            EXPECT_EQ(generateCell(world, x, 0, false, none), post ? 46 : 100) << x;
            EXPECT_EQ(generateCell(world, x, 1, false, none), 100) << x;
        }
        // Both cells lie just outside the world: row 10000 follows the last row, 9999, and gives
        // 46, while column 100 follows column 99 and gives 100.
        EXPECT_EQ(generateCell(world, 5, 10000, false, none), 46);
        EXPECT_EQ(generateCell(world, 100, 500, false, none), 100);
    }
}

/// One generated world of each kind, shared by the tests that read it.
class GeneratedWorld : public testing::TestWithParam<World> {
protected:
    // Runs once for the suite and not once per test, so three worlds of a million cells each are
    // generated a single time.
    static void SetUpTestSuite() {
        for (World w : {Grass, Ice, Cloud}) {
            platform::Random random;
            // Fixed seeds make the counts below the same on each run, so their tolerances cannot
            // fail by chance.
            random.seed(1234 + w);
            worlds()[w] = std::make_unique<WorldCells>(WorldGenerator::createWorld(false, w, random));
        }
    }
    // Frees the worlds as soon as the suite ends instead of keeping them until the program exits.
    static void TearDownTestSuite() { worlds().clear(); }
    static std::map<int, std::unique_ptr<WorldCells>>& worlds() {
        static std::map<int, std::unique_ptr<WorldCells>> generated;
        return generated;
    }
    const WorldCells& world() const { return *worlds().at(GetParam()); }

    /// Cell counts by code over a range of rows.
    std::array<int, 256> countRows(int fromRow, int toRow) const {
        // Both row bounds are inclusive, so the last valid toRow is 9999. A cell is one byte, and
        // 256 counters therefore cover every code it can hold.
        std::array<int, 256> counts{};
        for (const auto& column : world())
            for (int y = fromRow; y <= toRow; ++y) ++counts[(*column)[std::size_t(y)]];
        return counts;
    }
};

TEST_P(GeneratedWorld, HasTheFullSizeAndOnlyGeneratedCodes) {
    ASSERT_EQ(world().size(), 100u);
    for (const auto& column : world()) {
        // A column is optional and must hold a value before its size can be read.
        ASSERT_TRUE(column.has_value());
        ASSERT_EQ(column->size(), 10000u);
    }
    const auto counts = countRows(0, 9999);
    for (int value = 0; value < 256; ++value) {
        // The check works in one direction: codes outside this set must not occur, but one inside
        // it may be absent, such as a top mineral that needs an exact draw.
        const bool generated = (value <= 49 && value != 47) || value == 100 || value == 101;
        if (!generated) { EXPECT_EQ(counts[std::size_t(value)], 0) << value; }
    }
}

TEST_P(GeneratedWorld, SurfaceRowsAreGroundWithTheirPosts) {
    for (int x = 0; x < 100; ++x) {
        const bool post = (x >= 60 && x <= 62) || (x >= 83 && x <= 85);
        EXPECT_EQ((*world()[std::size_t(x)])[0], post ? 46 : 100) << x;
        EXPECT_EQ((*world()[std::size_t(x)])[1], 100) << x;
    }
}

TEST_P(GeneratedWorld, BandsHoldTheirKinds) {
    const World w = GetParam();
    // These are the rows where the scripted cases see the first obstacles: grass row 1199 has none
    // and 1200 does, ice 299 and 300 likewise. Counting starts at row 2 because the posts in row 0
    // carry 46, which lies in the obstacle range.
    const int firstObstacleRow = w == Grass ? 1200 : 300;
    const auto shallow = countRows(2, firstObstacleRow - 1);
    for (int value = 40; value <= 49; ++value) EXPECT_EQ(shallow[std::size_t(value)], 0) << value;

    const auto all = countRows(0, 9999);
    // Two posts of three columns each, 60 to 62 and 83 to 85, make the six.
    EXPECT_EQ(all[46], 6) << "only the surface posts are rock";
    EXPECT_EQ(all[48] > 0, w != Grass) << "water";
    EXPECT_EQ(all[49] > 0, w == Cloud) << "thunder";
    for (int treasure = 37; treasure <= 39; ++treasure) EXPECT_EQ(all[std::size_t(treasure)] > 0, w != Grass);
    // This is the highest mineral code of the world, so codes above it up to 29 must not appear.
    const int kinds = w == Grass ? 29 : 20;
    for (int mineral = kinds + 1; mineral <= 29; ++mineral) EXPECT_EQ(all[std::size_t(mineral)], 0) << mineral;

    // The deepest band only holds the richest minerals; its top code comes from exact draws alone.
    const auto deep = countRows(w == Grass ? 7500 : 7000, 9999);
    for (int mineral = 0; mineral < (w == Grass ? 20 : 15); ++mineral) EXPECT_EQ(deep[std::size_t(mineral)], 0);
    const auto top = countRows(2, w == Grass ? 7499 : 6999);
    EXPECT_EQ(top[std::size_t(kinds)], 0) << "the top mineral only in the deepest band";

    // Treasures change with depth: the scripted grass cases give 31 at row 199 and 32 at row 200,
    // so the rows counted here may hold 31 alone.
    const auto first = countRows(2, 199);
    for (int treasure = 32; treasure <= 39; ++treasure) EXPECT_EQ(first[std::size_t(treasure)], 0);
    EXPECT_GT(first[31], 0);
}

TEST_P(GeneratedWorld, CountsFollowTheFirstDraw) {
    const auto counts = countRows(2, 9999);
    // Rows 0 and 1 use no draws and are left out, which leaves 999800 cells. About 990 of them
    // should be diamonds, and the tolerance allows some 300 either way.
    const double cells = 100.0 * 9998;
    // A diamond takes 0.1 of the first draw's 101; air the rest up to 10 (grass) or 13.
    EXPECT_NEAR(counts[30] / cells, 0.1 / 101, 0.0003);
    // The expected share of air is about 0.098 in grass and 0.128 in the other two worlds.
    const double air = (GetParam() == Grass ? 9.9 : 12.9) / 101;
    EXPECT_NEAR(counts[101] / cells, air, 0.003);
}

// Names the parameterised tests after their world instead of a bare index. The names must be
// unique and without spaces for the test framework to accept them.
std::string worldName(const testing::TestParamInfo<World>& info) {
    constexpr std::array<const char*, 3> names{"Grass", "Ice", "Cloud"};
    return names[std::size_t(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Worlds, GeneratedWorld, testing::Values(Grass, Ice, Cloud), worldName);

TEST(WorldGenerator, ASeededGeneratorRepeatsAWorld) {
    platform::Random first, second, other;
    first.seed(77);
    second.seed(77);
    other.seed(78);
    // Each world is made from a generator of its own, because a second world from the same one
    // would start further along its sequence.
    const auto a = WorldGenerator::createWorld(false, Ice, first);
    EXPECT_EQ(a, WorldGenerator::createWorld(false, Ice, second));
    EXPECT_NE(a, WorldGenerator::createWorld(false, Ice, other));
}

TEST(WorldGenerator, LoadingFillsWithoutAir) {
    platform::Random random;
    random.seed(5);
    const auto world = WorldGenerator::createWorld(true, Grass, random);
    for (const auto& column : world) EXPECT_EQ(std::ranges::count(*column, 101), 0);
}

/// Each draw straight from the generator, as the one-cell functions take them.
class EachDraw final : public WorldGenerator::Draws {
public:
    // Keeps a reference, so the generator must outlive this object, and every draw moves the
    // caller's generator forward.
    explicit EachDraw(platform::Random& random) : random_(random) {}
    float range(float min, float max) override { return random_.range(min, max); }

private:
    platform::Random& random_;
};

TEST(WorldGenerator, AWholeWorldIsTheOneItsCellsGiveAndLeavesTheGeneratorWhereTheyWould) {
    for (World world : {Grass, Ice, Cloud})
        for (bool isLoading : {false, true}) {
            platform::Random whole, oneByOne;
            whole.seed(900 + world);
            oneByOne.seed(900 + world);
            const WorldCells generated = WorldGenerator::createWorld(isLoading, world, whole);
            EachDraw draws(oneByOne);
            std::size_t differing = 0;
            // Cells must be visited column by column and downwards. Each takes a varying number of
            // draws, so another order would hand them different random numbers and change the
            // world.
            for (int x = 0; x < WorldLogic::WORLD_WIDTH; ++x)
                for (int y = 0; y < WorldLogic::WORLD_HEIGHT; ++y)
                    differing +=
                        (*generated[std::size_t(x)])[std::size_t(y)] != generateCell(world, x, y, isLoading, draws);
            // Differences are counted and reported once, since a single shifted draw could
            // otherwise produce a flood of failures.
            EXPECT_EQ(differing, 0u) << "world " << world << (isLoading ? " loading" : "");
            // Equal next numbers show that both ways used the same amount of randomness. Taking
            // them moves both generators one step, so they are level again for the comparison that
            // follows.
            EXPECT_EQ(whole.next(), oneByOne.next()) << "world " << world << (isLoading ? " loading" : "");
            EachDraw again(whole);
            EXPECT_EQ(WorldGenerator::randomizeMap(isLoading, world, again),
                      WorldGenerator::createWorld(isLoading, world, oneByOne))
                << "any draw source gives the same world";
        }
}

} // namespace
