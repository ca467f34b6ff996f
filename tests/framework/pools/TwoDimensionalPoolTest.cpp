/*
 * Tests the grid pool that keeps a window of mapX by mapY cells around a watched object and reuses
 * the columns and rows left behind. The fixture builds a pool, the tests move the watched object
 * and tick, and the results are read from the recorded moves and from lookups by cell. Objects
 * keep their index in the pool while their cells change, so many checks pair an index with the
 * cell it should now hold. Other tests cover the cell arithmetic, the tick throttle and pools that
 * are incomplete or have nothing to watch.
 */
#include "framework/pools/IMapXYReplaceable.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LogCapture.h"

using platform::SceneObject;
using platform::Vec2;

namespace {

class RecordingPool : public IMapXYReplaceable {
public:
    struct Moved {
        int id, x, y;
        bool operator==(const Moved&) const = default;
    };
    std::vector<Moved> moved;
    std::vector<int> tickNumbers;
    int refreshes = 0;
    int actions = 0;

    void onRefreshWorldItems() override { ++refreshes; }
    void refreshReplacableField(IReplacebleXYObject&) override {}
    void updateActionForReplacableField(IReplacebleXYObject&) override { ++actions; }
    void updateItem(IReplacebleXYObject& o, int x, int y) override { moved.push_back({o.objectID, x, y}); }
    // Notes the tick counter before the base class runs, so the list holds the number each tick
    // started with.
    void customUpdate() override {
        tickNumbers.push_back(frameNumber);
        IMapXYReplaceable::customUpdate();
    }
    void setPrevious(std::int64_t x, std::int64_t y) {
        prevPositionX = x;
        prevPositionY = y;
    }
    float rate() const { return updateNumberPerSecond; }
};

struct TwoDimensionalPool : FrameworkFixture {
    SceneObject& watched = SceneObject::create("Mulver");
    RecordingPool* pool = nullptr;

    /// A full pool laid out around the watched transform at `at`, its previous cell set as the owner does.
    RecordingPool& build(int mapX, int mapY, Vec2 cell, Vec2 at, int objects = -1) {
        watched.setPosition(at);
        auto& grid = SceneObject::create("Grid");
        pool = &grid.add<RecordingPool>();
        pool->mapX = mapX;
        pool->mapY = mapY;
        pool->oneObjectSize = cell;
        pool->movableObject = watched;
        // A negative count fills the grid; a smaller count leaves the pool incomplete on purpose.
        const int count = objects < 0 ? mapX * mapY : objects;
        for (int k = 0; k < count; ++k) pool->addObject(SceneObject::create("Tile", &grid).add<IReplacebleXYObject>());
        // Uses the same cell arithmetic as the pool, so the previous cell equals the watched one
        // and the first tick finds no move.
        pool->setPrevious(poolMath::cellOf(at.x, cell.x), poolMath::cellOf(at.y, cell.y));
        pool->initReplacebleList();
        return *pool;
    }

    /// A tick in every frame: a frame longer than the throttle's period.
    void tick() { frame(0.25f); }

    /// Every cell of the window starting at (firstX, firstY) has exactly one object, standing at its centre.
    void expectWindow(int firstX, int firstY) {
        for (int i = 0; i < pool->mapX; ++i)
            for (int j = 0; j < pool->mapY; ++j) {
                const int x = firstX + i, y = firstY + j;
                auto* found = pool->getFieldFor(x, y);
                // A failed ASSERT leaves only this helper, and the calling test goes on.
                ASSERT_NE(found, nullptr) << "cell " << x << " " << y;
                EXPECT_EQ(found->object().position(), pool->newPositionFor(x, y));
            }
        // One cell just outside each of the four sides must be empty, which catches a window that
        // is shifted or holds stale entries.
        EXPECT_EQ(pool->getFieldFor(firstX - 1, firstY), nullptr);
        EXPECT_EQ(pool->getFieldFor(firstX + pool->mapX, firstY), nullptr);
        EXPECT_EQ(pool->getFieldFor(firstX, firstY - 1), nullptr);
        EXPECT_EQ(pool->getFieldFor(firstX, firstY + pool->mapY), nullptr);
    }
};

// Turns a flat index into column and row, counting along rows: with four columns, index 5 is
// column 1, row 1.
IReplacebleXYObject& at(RecordingPool& pool, int index) {
    return *pool.getObjectAt(index % pool.mapX, index / pool.mapX);
}

} // namespace

TEST_F(TwoDimensionalPool, LaysOutAroundTheWatchedCellAndMovesTheColumnLeftBehind) {
    auto& p = build(4, 3, {1, 1}, {5.5f, -7.2f});
    struct Expected {
        int index, x, y;
    };
    // The watched cell is (5, -7). Columns start at 5 + 1 - 4 / 2 = 4 and rows at -7 - 1 - 3 / 2 =
    // -9, so index 11, in column 3 and row 2, stands at (7, -7).
    for (auto e : {Expected{0, 4, -9}, Expected{5, 5, -8}, Expected{11, 7, -7}}) {
        EXPECT_EQ(at(p, e.index).objectPositionX, e.x) << e.index;
        EXPECT_EQ(at(p, e.index).objectPositionY, e.y) << e.index;
    }
    EXPECT_EQ(at(p, 0).object().position(), (Vec2{4.5f, -8.5f}));
    EXPECT_EQ(p.refreshes, 1);
    EXPECT_EQ(p.moved.size(), 12u);
    expectWindow(4, -9);

    p.moved.clear();
    // The window now starts at column 5. The objects of column 4, which are indices 0, 4 and 8,
    // jump four columns to 8.
    watched.setPosition({6.5f, -7.2f});
    tick();
    EXPECT_EQ(p.moved, (std::vector<RecordingPool::Moved>{{0, 8, -9}, {4, 8, -8}, {8, 8, -7}}));
    EXPECT_EQ(p.getFieldFor(8, -8), &at(p, 4));
    EXPECT_EQ(p.getFieldFor(4, -8), nullptr);
    expectWindow(5, -9);
}

TEST_F(TwoDimensionalPool, SeveralColumnsInOneTickRunOneShiftEach) {
    auto& p = build(4, 3, {1, 1}, {5.5f, -7.2f});
    p.moved.clear();
    watched.setPosition({8.5f, -7.2f});
    tick();
    EXPECT_EQ(p.moved.size(), 9u) << "three columns of three";
    expectWindow(7, -9);

    p.moved.clear();
    // One step left moves the window start from 7 to 6, so column 10 is reused as column 6. Those
    // objects are 2, 6 and 10, since 6 wraps to pool column 2.
    watched.setPosition({7.5f, -7.2f});
    tick();
    EXPECT_EQ(p.moved, (std::vector<RecordingPool::Moved>{{2, 6, -9}, {6, 6, -8}, {10, 6, -7}}))
        << "moving left moves the rightmost column";
    expectWindow(6, -9);
}

TEST_F(TwoDimensionalPool, TheWindowFollowsRowsOnlyAtAndBelowRowZero) {
    // First row of the layout for a watched row r: min(r, 0) - 1 - mapY / 2.
    struct Case {
        int from, to;
    };
    // Rows above zero count as row zero. Going from 0 to 5 therefore moves nothing, while 4 to -6
    // shifts as if from 0 and ends with the first row at -9.
    for (auto c : {Case{0, -1}, Case{-4, -1}, Case{0, 5}, Case{5, 0}, Case{3, -2}, Case{-2, 3}, Case{4, -6}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.from << " to " << c.to);
        // The half cell points away from zero because cells truncate toward zero: row -4 needs y
        // -4.5, as -3.5 would be row -3.
        build(4, 5, {1, 1}, {0.5f, c.from + (c.from < 0 ? -0.5f : 0.5f)});
        watched.setPosition({0.5f, c.to + (c.to < 0 ? -0.5f : 0.5f)});
        tick();
        expectWindow(-1, std::min(c.to, 0) - 1 - 2);
        // Removes this case's grid before the next one is built, so that old pools do not keep
        // following the same watched object.
        pool->object().destroy();
    }
}

TEST_F(TwoDimensionalPool, FromRowZeroToMinusOneTheTopRowGoesToTheBottom) {
    auto& p = build(70, 50, {1.28f, 1.28f}, {0.64f, -0.64f});
    EXPECT_EQ(at(p, 0).objectPositionX, -34);
    EXPECT_EQ(at(p, 0).objectPositionY, -26);
    EXPECT_EQ(at(p, 3499).objectPositionX, 35);
    EXPECT_EQ(at(p, 3499).objectPositionY, 23);
    p.moved.clear();
    // -1.92 / 1.28 is -1.5, which truncates to row -1. The 70 objects of the top row, 23, move
    // down by the 50 rows of the grid to -27.
    watched.setPosition({0.64f, -1.92f});
    tick();
    ASSERT_EQ(p.moved.size(), 70u);
    for (auto& m : p.moved) EXPECT_EQ(m.y, -27);
    EXPECT_EQ(p.getFieldFor(0, 23), nullptr);
    EXPECT_EQ(p.getUserPositionObject()->objectPositionY, -1);
    EXPECT_EQ(p.actions, 3500) << "one tick walks every object once";

    // Columns run from 0 to 69, so this is one past the end: 49 * 70 + 70 = 3500, while the last
    // index is 3499.
    EXPECT_EQ(p.getObjectAt(70, 49), nullptr);
    if (!KVOConst::isRelease) { EXPECT_TRUE(testing_support::logged("WRONG ID: 3500 [70 49]")); }
    EXPECT_EQ(p.getObjectAt(-1, 0), nullptr);
}

TEST_F(TwoDimensionalPool, CellsTruncateTowardZero) {
    struct Case {
        double coordinate, size;
        std::int64_t cell;
    };
    // Truncation makes cell 0 cover both sides of zero, so -0.5 and 0.99 share it. Results too
    // large for an int, including division by zero, stop at the int maximum, and NaN gives 0.
    for (auto c : {Case{-0.5, 1, 0}, Case{0.99, 1, 0}, Case{-1, 1, -1}, Case{-1.5, 1, -1}, Case{2.56, 1.28, 2},
                   Case{1e30, 1, std::numeric_limits<int>::max()}, Case{1, 0, std::numeric_limits<int>::max()},
                   Case{std::nan(""), 1, 0}})
        EXPECT_EQ(poolMath::cellOf(c.coordinate, c.size), c.cell) << c.coordinate << " / " << c.size;

    build(4, 3, {1, 1}, {-0.5f, -0.5f});
    expectWindow(-1, -2);
}

TEST_F(TwoDimensionalPool, PoolIndexWrapsBothWays) {
    struct Case {
        int x, y, index;
    };
    // The window starts at (4, -9) with 4 columns and 3 rows. Cell (7, -10) is column 3 and row
    // -1, which wraps to row 2 and gives 2 * 4 + 3 = 11. Cell (-100, -9) is 104 columns to the
    // left, a multiple of 4, so it gives 0.
    for (auto c : {Case{4, -9, 0}, Case{8, -8, 4}, Case{3, -9, 3}, Case{7, -10, 11}, Case{-100, -9, 0}})
        EXPECT_EQ(IMapXYReplaceable::poolIndexFor(c.x, c.y, 4, -9, 4, 3), c.index) << c.x << " " << c.y;
}

TEST_F(TwoDimensionalPool, TicksOnRealTimeFasterUnlessNearlyPaused) {
    auto& p = build(2, 2, {1, 1}, {0.5f, -0.5f});
    struct Case {
        float timeScale, rate;
    };
    for (auto c : {Case{1, 24}, Case{0.1f, 24}, Case{0.05f, 8}, Case{0, 8}}) {
        engine.setTimeScale(c.timeScale);
        const auto before = p.tickNumbers.size();
        frames(100, 0.01f);
        // At 24 ticks a second the period is about 41.7 ms, which takes 5 frames of 10 ms and
        // gives 20 ticks in 100 frames. At 8 a second it is 125 ms, or 13 frames. Ticks go on even
        // at time scale 0.
        EXPECT_EQ(p.rate(), c.rate) << c.timeScale;
        // The overshoot is dropped: a tick every ceil(period / 0.01) frames.
        EXPECT_EQ(p.tickNumbers.size() - before, c.rate == 24 ? 20u : 8u) << c.timeScale;
    }
}

TEST_F(TwoDimensionalPool, RefreshesEveryFifthTickOfAThousandAndOneTickCycle) {
    auto& p = build(2, 2, {1, 1}, {0.5f, -0.5f});
    frame(0.001f);
    EXPECT_EQ(p.tickNumbers.size(), 1u) << "the first frame after initialising ticks";
    // With the first tick this makes 1002. The counter runs from 1 to 1001 and then starts again
    // at 1, which is what the last entry holds.
    for (int i = 0; i < 1001; ++i) tick();
    ASSERT_EQ(p.tickNumbers.size(), 1002u);
    EXPECT_EQ(p.tickNumbers[0], 1);
    EXPECT_EQ(p.tickNumbers[1000], 1001);
    EXPECT_EQ(p.tickNumbers[1001], 1);
    EXPECT_EQ(p.refreshes, 1 + 200) << "the layout, then ticks 5, 10 ... 1000";
}

TEST_F(TwoDimensionalPool, IncompleteOrUnwatchedPoolsStayQuiet) {
    auto& p = build(4, 3, {1, 1}, {0.5f, -0.5f}, 5);
    EXPECT_EQ(p.getFieldFor(0, -1), nullptr) << "not full";
    EXPECT_EQ(p.getObjectsSize(), 5);

    p.object().destroy();
    auto& unwatched = build(2, 2, {1, 1}, {0.5f, -0.5f});
    unwatched.moved.clear();
    unwatched.movableObject.reset();
    unwatched.forceUpdateAll();
    // Starts at a value other than zero, so the check below shows that the call writes 0 even with
    // nothing to watch.
    std::int64_t difference = 7;
    EXPECT_EQ(unwatched.checkIfNeedToUpdateX(difference), IMapMoveDirection::MoveNone);
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(unwatched.checkIfNeedToUpdateY(difference), IMapMoveDirection::MoveNone);
    tick();
    EXPECT_TRUE(unwatched.moved.empty());
}

TEST_F(TwoDimensionalPool, APoolWhosePreviousCellWasNeverSetIsLaidOutOnceInsteadOfShiftingAMillionTimes) {
    auto& p = build(4, 3, {1, 1}, {0.5f, -0.5f});
    // Puts the unset marker back after the build. The next tick must then place each of the 12
    // objects once around cell (10, -20), with columns from 9 and rows from -22.
    p.setPrevious(poolMath::kUnsetPosition, poolMath::kUnsetPosition);
    watched.setPosition({10.5f, -20.5f});
    p.moved.clear();
    tick();
    EXPECT_EQ(p.moved.size(), 12u);
    expectWindow(9, -22);
}

TEST_F(TwoDimensionalPool, LogObjectNamesIndexCellAndPosition) {
    auto& p = build(2, 2, {1, 1}, {0.5f, -0.5f});
    // In a 2 by 2 grid whose window starts at (0, -2), index 3 is column 1, row 1, so it holds
    // cell (1, -1) with its centre at (1.5, -0.5).
    EXPECT_EQ(at(p, 3).logObject(), "ID: 3 POS: 1 -1 VPOS 1.5 -0.5");
}
