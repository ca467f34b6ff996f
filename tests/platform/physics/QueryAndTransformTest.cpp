/*
 * Checks line casts, mirrored shapes, interpolated drawing, kinematic motion and the syncing of
 * scene transforms into the physics world. The tests build objects through PhysicsFixture, run
 * fixed steps and compare bodies and colliders with the scene. A step follows a change of
 * transform, layer or activity before its physical effect is checked, because the world takes such
 * changes over when it steps. One test also looks at the Box2D fixtures behind the colliders to
 * tell a rebuilt shape from a moved one.
 */
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PolygonCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace physics_test;

namespace {

// Joins the physics helpers to a gtest fixture, so each test starts with its own engine, world and
// journal.
struct Queries : PhysicsFixture, testing::Test {};

/// Records a body's object position in every draw, after the physics world's own draw stage.
struct DrawProbe : EngineModule {
    // Must be set before the first frame is drawn, since onDraw() dereferences it unchecked.
    SceneObject* target = nullptr;
    std::vector<Vec2> drawn;
    void onDraw(float) override { drawn.push_back(target->position()); }
};

} // namespace

TEST_F(Queries, LineCastsSeeOnlyTheGivenLayersAndHitTheRightTile) {
    constexpr int row = 9990;
    auto tiles = tileRow(row, 10);
    const float y = -tileSize * row;
    // Stands between the cast's start at x = -5 and the left face of tile 0 at x = -0.64, but not
    // on the Field layer, so only the cast without a mask may hit it.
    auto& blocker = box("blocker", {-2, y}, {0.5f, 3});
    auto& ignored = box("ignored", {-3, y}, {0.5f, 3});
    ignored.setLayer(Layers::Ignore);
    steps(1);
    const std::uint32_t field = Layers::mask({"Field"});
    EXPECT_EQ(field, Layers::bit(Layers::Field));

    auto sideways = Physics::lineCast({-5, y}, {20, y}, field);
    ASSERT_TRUE(sideways);
    EXPECT_EQ(&sideways->collider->object(), tiles[0]);
    EXPECT_NEAR(sideways->point.x, -tileSize / 2, 1e-4f);
    EXPECT_NEAR(sideways->normal.x, -1, 1e-4f);
    // The cast is 25 long and meets the face after 5 - 0.64 = 4.36, a fraction of 0.1744.
    EXPECT_NEAR(sideways->fraction, (5 - tileSize / 2) / 25, 1e-4f);
    EXPECT_EQ(&Physics::lineCast({-5, y}, {20, y})->collider->object(), &blocker) << "the ignored layer is skipped";

    // Straight down onto tile 6, as the Mulver probes the cell in front of it.
    auto down = Physics::lineCast({tileSize * 6 + 0.2f, y + 2}, {tileSize * 6 + 0.2f, y}, field);
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->collider->object(), tiles[6]);
    // At y near -12787 neighbouring floats are about 0.001 apart, so this tolerance is wider than
    // the one for x.
    EXPECT_NEAR(down->point.y, y + tileSize / 2, 2e-3f);

    // Starts at the centre of tile 7's trigger box: a cast that begins inside a shape reports that
    // shape at fraction 0.
    auto inside = Physics::lineCast({tileSize * 7, y}, {tileSize * 7, y + 5}, field);
    ASSERT_TRUE(inside);
    EXPECT_EQ(&inside->collider->object(), tiles[7]);
    EXPECT_EQ(inside->fraction, 0);
    EXPECT_FALSE(Physics::lineCast({0, y + 2}, {10, y + 2}, field)) << "above the row there is nothing";

    tiles[3]->setActive(false);
    steps(1);
    auto gap = Physics::lineCast({tileSize * 3, y + 2}, {tileSize * 3, y - 2}, field);
    EXPECT_FALSE(gap) << "a deactivated tile is out of the world";
}

TEST_F(Queries, NegativeScaleMirrorsShapesAndFlippingAChildRebuildsThem) {
    auto& wedge = SceneObject::create("wedge");
    wedge.add<PolygonCollider>().setPoints({{0, 0}, {1, 0}, {0, 1}});
    wedge.setLocalScale({-1, 1});
    steps(1);
    // Mirroring turns the corners into (0, 0), (-1, 0) and (0, 1), so the point at x = -0.2 is
    // inside and its mirror image is not.
    EXPECT_TRUE(wedge.get<PolygonCollider>()->overlapsPoint({-0.2f, 0.2f}));
    EXPECT_FALSE(wedge.get<PolygonCollider>()->overlapsPoint({0.2f, 0.2f}));

    // A mirrored one-sided floor must still hold from above.
    auto& floor = SceneObject::create("floor");
    floor.setLocalPosition({10, 0});
    floor.setLocalScale({-1, 1});
    // Listed right to left, like the top face of a tile. The scale of -1 swaps the two ends, and
    // with them the side that holds, unless the collider makes up for it.
    floor.add<EdgeCollider>().setPoints({{2, 0}, {-2, 0}});
    auto& crate = box("crate", {10, 1}, {0.5f, 0.5f});
    auto& body = crate.add<Rigidbody>();
    steps(60);
    // The crate is 0.5 high, so at rest on the floor at y = 0 its centre is at 0.25.
    EXPECT_NEAR(body.position().y, 0.25f, 0.05f);

    // A sensor in front of a body follows its model when the model turns round.
    auto& model = SceneObject::create("model", &crate);
    // Sits two levels below the crate, so the search for its body has to pass the model, which has
    // none.
    auto& front = box("front", {0.75f, 0.45f}, {0.1f, 0.1f}, true, &model);
    steps(1);
    EXPECT_EQ(front.get<BoxCollider>()->attachedRigidbody(), &body);
    EXPECT_NEAR(front.get<BoxCollider>()->bounds()->center().x, body.position().x + 0.75f, 1e-3f);
    // Only the parent's scale is written. The sensor's own local x stays 0.75, yet its world
    // offset from the body becomes -0.75.
    model.setLocalScale({-1, 1});
    steps(1);
    EXPECT_NEAR(front.get<BoxCollider>()->bounds()->center().x, body.position().x - 0.75f, 1e-3f);
}

TEST_F(Queries, DrawnPosesAreInterpolatedAndPutBackAfterTheFrame) {
    auto& ball = box("ball", {0, 10}, {0.5f, 0.5f});
    auto& body = ball.add<Rigidbody>();
    body.setInterpolate(true);
    DrawProbe probe;
    probe.target = &ball;
    engine.addModule(probe);
    float previous = 0; // the pose after the step before the last
    // The callback runs before the world steps and so keeps the pose that the coming step
    // replaces. After a frame, `previous` and the body's position are the two ends of the
    // interpolation.
    ball.add<FixedStep>().call = [&] { previous = body.position().y; };
    steps(5);
    int between = 0;
    for (int i = 0; i < 8; ++i) {
        // With steps of 0.02 a frame is 0.65 of a step, so some frames run a step and others none.
        // Starting with nothing left over, the remainders are 0.65, 0.3, 0.95, 0.6, 0.25, 0.9,
        // 0.55 and 0.2 of a step.
        engine.runFrame(0.013f); // not a whole number of steps
        const float drawn = probe.drawn.back().y;
        const float current = body.position().y;
        EXPECT_EQ(ball.position().y, current) << "outside drawing the transform is the physics pose";
        // The body is falling, so the earlier pose is the upper bound and the current one the
        // lower.
        EXPECT_LE(drawn, previous);
        EXPECT_GE(drawn, current);
        between += drawn < previous && drawn > current;
    }
    EXPECT_GE(between, 4) << "drawn between the last two steps, not at either";
    // The probe is a local variable and the engine outlives it, so it has to be taken out before
    // the test returns.
    engine.removeModule(probe);

    // A transform moved by code teleports the body and keeps its velocity.
    const Vec2 v = body.velocity();
    ball.setPosition({5, 20});
    steps(1);
    EXPECT_NEAR(body.position().x, 5, 1e-4f);
    // Velocity is updated before position: gravity first adds -9.81 * 0.02 = -0.1962 to the kept
    // velocity, and the result then moves the body for 0.02 s.
    EXPECT_NEAR(body.position().y, 20 + (v.y - 9.81f * 0.02f) * 0.02f, 1e-3f);
}

TEST_F(Queries, KinematicBodiesIgnoreGravityAndMoveByMovePosition) {
    auto& lift = box("lift", {0, 0}, {1, 0.2f});
    auto& body = lift.add<Rigidbody>();
    body.setBodyType(BodyType::Kinematic);
    steps(10);
    EXPECT_EQ(body.position().y, 0);
    body.movePosition({0.5f, 1});
    // This single step carries the body the whole way to the target, and the scene transform
    // follows it.
    steps(1);
    EXPECT_NEAR(body.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body.position().y, 1, 1e-4f);
    EXPECT_EQ(body.velocity(), (Vec2{})) << "the move lasts one step";
    EXPECT_EQ(lift.position(), body.position());
}

TEST_F(Queries, OnlyCollidersAndBodiesWhoseTransformsWereWrittenAreSyncedBeforeAStep) {
    auto& grid = SceneObject::create("grid");
    auto& still = box("still", {0, 0}, {1, 1}, false, &grid);
    auto& shifted = box("shifted", {3, 0}, {1, 1}, false, &grid);
    auto& ball = box("ball", {0, 10}, {0.5f, 0.5f});
    auto& body = ball.add<Rigidbody>();
    steps(1);
    // Kept only for their identity: the pointers are compared later and never dereferenced.
    const b2Fixture* stillFixture = still.get<BoxCollider>()->state()->fixtures.front();
    const b2Fixture* shiftedFixture = shifted.get<BoxCollider>()->state()->fixtures.front();

    // Untouched: neither rebuilt nor moved, and the body falls on from where the last step left it.
    const Vec2 fallingFrom = body.position();
    steps(3);
    EXPECT_EQ(still.get<BoxCollider>()->state()->fixtures.front(), stillFixture);
    EXPECT_LT(body.position().y, fallingFrom.y - 0.01f);
    // Four steps of gravity add up to 4 * 0.1962 = 0.785 downwards, well past the limit of 0.5.
    EXPECT_LT(body.velocity().y, -0.5f) << "an untouched body is not re-synced, which would keep its pose";

    // A write of the same values changes nothing; a write to an ancestor moves the colliders below it.
    ball.setLocalPosition(ball.localPosition());
    const float before = body.position().y;
    steps(1);
    EXPECT_LT(body.position().y, before);
    // The colliders' own local positions are not written here; `shifted` moves from (3, 0) to (3,
    // -5) through its parent alone.
    grid.setLocalPosition({0, -5});
    steps(1);
    EXPECT_NEAR(shifted.get<BoxCollider>()->bounds()->center().y, -5, 1e-4f);
    EXPECT_EQ(world.overlapPoint({3, -5}, Layers::allMask), shifted.get<BoxCollider>());
    // The old place is queried as well, so a shape left behind there would be noticed.
    EXPECT_EQ(world.overlapPoint({3, 0}, Layers::allMask), nullptr);
    EXPECT_EQ(shifted.get<BoxCollider>()->state()->fixtures.front(), shiftedFixture)
        << "a static collider that only moved keeps its shape";

    // A scaled collider is rebuilt; a teleported body continues from its new place.
    shifted.setLocalScale({2, 2});
    steps(1);
    EXPECT_NEAR(shifted.get<BoxCollider>()->bounds()->width, 2, 0.05f) << "1 wide, scaled twice";
    ball.setPosition({5, 30});
    steps(1);
    EXPECT_NEAR(body.position().x, 5, 1e-4f);
    // After eight steps the ball falls at about 1.57 and covers some 0.03 in this one, which the
    // tolerance of 0.1 takes in.
    EXPECT_NEAR(body.position().y, 30, 0.1f);
}
