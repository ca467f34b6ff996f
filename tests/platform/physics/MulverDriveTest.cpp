/*
 * Drives a copy of the player's body along a row of tiles and checks that no seam slows it. The
 * body is built from two polygons, a hull and a tread, on a scaled child object. A callback in
 * each fixed step records the speed, caps it and pushes again; the recorded speeds are judged
 * after the run.
 */
#include "platform/physics/PolygonCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace physics_test;

namespace {

constexpr float modelScale = 0.95f;

// Divides by the scale that the model object applies later, so the points end up at the sizes
// written below: 0.42 becomes about 0.442 here and 0.42 again in the world.
std::vector<Vec2> model(std::vector<Vec2> world) {
    for (auto& p : world) p = p / modelScale;
    return world;
}

/// The Mulver as the game builds it: a body at the feet, the hull and tread on a scaled model below it.
Rigidbody& makeMulver(Vec2 feet) {
    auto& player = SceneObject::create("player");
    player.setLocalPosition(feet);
    player.setLayer(Layers::Player);
    auto& body = player.add<Rigidbody>();
    body.setMass(1.5f);
    body.setFixedRotation(true);
    body.setNeverSleep(true);
    auto& shape = SceneObject::create("model", &player);
    shape.setLocalScale({modelScale, modelScale});
    shape.setLayer(Layers::Player);
    auto& hull = shape.add<PolygonCollider>();
    hull.setFriction(0);
    hull.setPoints(model({{-0.26f, -0.02f},
                          {0.26f, -0.02f},
                          {0.42f, 0.10f},
                          {0.42f, 0.78f},
                          {0.30f, 0.90f},
                          {-0.30f, 0.90f},
                          {-0.42f, 0.78f},
                          {-0.42f, 0.10f}}));
    auto& tread = shape.add<PolygonCollider>();
    // The tread reaches down to -0.035 and the hull only to -0.02, so on flat ground the tread
    // carries the body and its friction counts, while the hull slides along edges without any.
    tread.setFriction(2.25f);
    tread.setPoints(model({{-0.18f, -0.035f}, {0.18f, -0.035f}, {0.26f, -0.015f}, {-0.26f, -0.015f}}));
    return body;
}

// The parameter is the tile row to drive on.
struct Drive : PhysicsFixture, testing::TestWithParam<int> {};

} // namespace

// Across the seams of 100 tiles, near the surface and 9,990 rows down where a float keeps only about three
// decimals of y, the Mulver must never snag on a corner.
TEST_P(Drive, AcrossOneHundredTilesWithoutCatchingOnSeams) {
    const int row = GetParam();
    constexpr int tileCount = 100;
    tileRow(row, tileCount);
    const float top = -tileSize * float(row) + tileSize / 2;
    Rigidbody& body = makeMulver({tileSize, top + 0.02f});
    steps(25); // settle on the ground
    EXPECT_NEAR(body.position().y, top, 0.05f);
    // The mass set on the body must hold, although two colliders were added after it.
    EXPECT_NEAR(body.mass(), 1.5f, 1e-6f);

    constexpr float force = 60;
    constexpr float maxSpeed = 4;
    std::vector<float> speeds;
    auto& driver = body.object().add<FixedStep>();
    driver.call = [&] {
        Vec2 v = body.velocity();
        // Recorded before the cap and the push, so a loss from the previous step shows in full.
        speeds.push_back(v.x);
        body.setVelocity({std::min(v.x, maxSpeed), v.y});
        body.addForce({force, 0});
    };
    // Stops at 97 tile sizes, short of the row's 100 tiles.
    const float goal = tileSize * float(tileCount - 3);
    int step = 0;
    while (body.position().x < goal && step++ < 2000) steps(1);

    EXPECT_GE(body.position().x, goal) << "stuck at x " << body.position().x;
    // Judging starts at the first speed of at least 3.6, which leaves out the start from rest.
    auto cruising = std::find_if(speeds.begin(), speeds.end(), [](float v) { return v >= 0.9f * maxSpeed; });
    ASSERT_NE(cruising, speeds.end());
    float slowest = maxSpeed, worstDrop = 0;
    for (auto it = cruising; it != speeds.end(); ++it) {
        slowest = std::min(slowest, *it);
        // The worst loss from one step to the next: from 4 to 3.8 is a drop of 0.2 and still
        // passes. The check keeps the first element from looking before the start.
        if (it != speeds.begin()) worstDrop = std::max(worstDrop, *(it - 1) - *it);
    }
    EXPECT_GT(slowest, 0.9f * maxSpeed);
    EXPECT_LT(worstDrop, 0.3f);
    EXPECT_NEAR(body.position().y, top, 0.05f) << "the Mulver left the ground";
}

INSTANTIATE_TEST_SUITE_P(Rows, Drive, testing::Values(0, 9990));
