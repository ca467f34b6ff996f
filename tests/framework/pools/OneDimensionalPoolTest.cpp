/*
 * Tests the pools that keep a line of objects around a watched object by moving objects from one
 * end of the line to the other. Each test builds a pool through the fixture, moves the watched
 * object, runs ticks and compares the recorded moves and positions. The X and Y pools run side by
 * side with equal coordinates, so that both axes must give the same answers. The controller pool
 * is tested apart, because its rows overlap and it climbs only past a start row.
 */
#include "framework/pools/IMapReplacebleController.h"
#include "framework/pools/IMapXReplaceable.h"
#include "framework/pools/IMapYReplaceable.h"
#include "tests/framework/FrameworkFixture.h"

using platform::SceneObject;
using platform::Vec2;

namespace {

struct Moved {
    int id, position;
    bool operator==(const Moved&) const = default;
};

// Wraps any of the pools and records each updateItem call as an object id and its new position, so
// that a test can check which object moved, where to and in what order.
template <class Pool>
class Recording : public Pool {
public:
    std::vector<Moved> moved;
    void updateItem(IReplacebleObject& o, int position) override { moved.push_back({o.objectID, position}); }
    std::vector<int> positions() const {
        std::vector<int> all;
        for (int i = 0; i < this->getObjectsSize(); ++i) all.push_back(objectAt(i).objectPosition);
        return all;
    }
    IReplacebleObject& objectAt(int i) const { return *this->objectArray.at(std::size_t(i)); }
};

struct OneDimensionalPool : FrameworkFixture {
    SceneObject& watched = SceneObject::create("Mulver");

    template <class Pool>
    Recording<Pool>& build(int count, int startUpdatePos = -1) {
        auto& line = SceneObject::create("Line");
        auto& pool = line.add<Recording<Pool>>();
        pool.movableObject = watched;
        for (int i = 0; i < count; ++i) pool.addObject(SceneObject::create("Row", &line).add<IReplacebleObject>());
        // A startUpdatePos of -1 leaves the value to the pool, which takes half the object count,
        // for example 4 for 8 objects.
        pool.initReplacebleList(1, 1, 0, startUpdatePos);
        // Drops whatever the layout recorded, so that tests see only later moves.
        pool.moved.clear();
        return pool;
    }
    /// A frame long enough for a tick of every pool here.
    void tick() { frame(0.25f); }
};

} // namespace

TEST_F(OneDimensionalPool, AJumpIsCaughtUpOneObjectATick) {
    watched.setPosition({0.5f, 0.5f});
    auto& x = build<IMapXReplaceable>(8);
    auto& y = build<IMapYReplaceable>(8);
    EXPECT_EQ(x.startUpdatePos, 4) << "half of 8 objects";
    EXPECT_EQ(x.positions(), (std::vector<int>{-5, -4, -3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(x.objectAt(0).object().position(), (Vec2{-4.5f, 0}));
    EXPECT_EQ(y.objectAt(0).object().position(), (Vec2{0, -4.5f}));

    watched.setPosition({3.5f, 3.5f});
    // The watched object jumps from cell 0 to cell 3, which is three steps. Each tick takes the
    // lowest object and puts it one past the highest: the line ends at 2, so object 0 goes to 3,
    // object 1 to 4 and object 2 to 5. The fourth tick has nothing left to do.
    const std::vector<std::vector<Moved>> perTick = {{{0, 3}}, {{1, 4}}, {{2, 5}}, {}};
    for (const auto& expected : perTick) {
        x.moved.clear();
        y.moved.clear();
        tick();
        EXPECT_EQ(x.moved, expected);
        EXPECT_EQ(y.moved, expected);
    }
    EXPECT_EQ(x.positions(), (std::vector<int>{3, 4, 5, -2, -1, 0, 1, 2}));

    // Going back from cell 3 to cell 1 takes two steps: object 2 goes from 5 to -3, then object 1
    // from 4 to -4. The third tick must change nothing.
    watched.setPosition({1.5f, 1.5f});
    tick();
    tick();
    tick();
    EXPECT_EQ(x.positions(), (std::vector<int>{3, -4, -3, -2, -1, 0, 1, 2})) << "moving back moves the highest";
}

TEST_F(OneDimensionalPool, ChecksAnswerTheAxisDirections) {
    watched.setPosition({0.5f, 0.5f});
    auto& x = build<IMapXReplaceable>(4);
    auto& y = build<IMapYReplaceable>(4);
    struct Case {
        Vec2 to;
        IMapMoveDirection horizontal, vertical;
    };
    // The second case repeats the first position. MoveNone there shows that a check stores the
    // cell it saw, so asking twice reports a move only once.
    for (auto c : {Case{{1.5f, 1.5f}, IMapMoveDirection::MoveRight, IMapMoveDirection::MoveUp},
                   Case{{1.5f, 1.5f}, IMapMoveDirection::MoveNone, IMapMoveDirection::MoveNone},
                   Case{{-1.5f, -1.5f}, IMapMoveDirection::MoveLeft, IMapMoveDirection::MoveDown}}) {
        watched.setPosition(c.to);
        EXPECT_EQ(x.checkIfNeedToUpdate(), c.horizontal) << c.to.x;
        EXPECT_EQ(y.checkIfNeedToUpdate(), c.vertical) << c.to.y;
    }
    EXPECT_EQ(x.getPrevPos(), -1);
}

TEST_F(OneDimensionalPool, RingLinksAndSearchesSkipInactiveObjectsButTheFirst) {
    watched.setPosition({0.5f, 0});
    auto& pool = build<IMapXReplaceable>(3);
    auto& o0 = pool.objectAt(0);
    auto& o1 = pool.objectAt(1);
    auto& o2 = pool.objectAt(2);
    EXPECT_EQ(o0.nextEight.get(), &o1);
    EXPECT_EQ(o1.nextEight.get(), &o2);
    EXPECT_EQ(o2.nextEight.get(), &o0);
    EXPECT_EQ(o0.prevEight.get(), &o2);
    EXPECT_EQ(o2.prevEight.get(), &o1);
    EXPECT_EQ(o1.prevEight.get(), &o0);

    EXPECT_EQ(pool.getLowestObject(), &o0);
    EXPECT_EQ(pool.getHighestObject(), &o2);
    o0.object().setActive(false);
    // Object 2 still has the highest position but is now inactive, so the search must settle on
    // object 1.
    o2.object().setActive(false);
    EXPECT_EQ(pool.getLowestObject(), &o0) << "object 0 counts whatever its state";
    EXPECT_EQ(pool.getHighestObject(), &o1);
}

TEST_F(OneDimensionalPool, PositionsOnlyFollowTheRingFromTheLowest) {
    watched.setPosition({0.5f, 0});
    auto& pool = build<IMapXReplaceable>(4);
    pool.startUpdatePos = 1;
    watched.setPosition({5.5f, 0});
    // Cell 5 less the start offset of 1 gives 4 for the lowest object, and the others count up
    // from it along the ring. No updateItem call is made.
    pool.forceUpdateOnlyPosition();
    EXPECT_EQ(pool.positions(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_TRUE(pool.moved.empty());
}

TEST_F(OneDimensionalPool, TheControllerOverlapsRowsAndClimbsOnlyPastItsStartRow) {
    watched.setPosition({0, 0.5f});
    auto& pool = build<IMapReplacebleController>(6, 3);
    EXPECT_EQ(pool.positions(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Row 1 stands at 1.44 and row 2 at 2.41, so the rows lie 0.97 apart.
    EXPECT_NEAR(pool.newPositionFor(1).y, 2 * 1 - 0.5 - 0.06, 1e-6);
    EXPECT_NEAR(pool.newPositionFor(2).y - pool.newPositionFor(1).y, 0.97, 1e-6);

    // Rows are counted in steps of 0.97: y 2.5 is row 2, 2.95 is row 3, 5.9 is row 6.
    watched.setPosition({0, 2.95f});
    tick();
    tick();
    EXPECT_TRUE(pool.moved.empty()) << "at or below the start row nothing climbs";

    watched.setPosition({0, 5.9f});
    // Going from row 3 to row 6 needs three climbs, each taking the lowest object to the top: 0 to
    // 6, 1 to 7 and 2 to 8. The two spare ticks show that the climbing then stops.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(pool.moved, (std::vector<Moved>{{0, 6}, {1, 7}, {2, 8}})) << "rows 4, 5 and 6 are past the start row";
}
