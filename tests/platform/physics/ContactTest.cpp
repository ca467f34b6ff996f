/*
 * Checks which contact messages the physics world sends, to whom and in what order. A test places
 * boxes and bodies, attaches logs to them, advances the world by fixed steps and compares the
 * shared journal. An entry such as "A.enter:s" names the hearer, the message and the other side.
 * Entries pile up over steps, so the journal is cleared before each phase that is checked by
 * itself.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace physics_test;

namespace {

struct Contacts : PhysicsFixture, testing::Test {
    using Strings = std::vector<std::string>;
    // Counts whole entries only, so "s.stay:A" does not match a longer name.
    std::size_t count(std::string_view entry) const {
        return std::size_t(std::count(journal.begin(), journal.end(), entry));
    }
};

} // namespace

TEST_F(Contacts, TriggersEnterStayEveryStepAndExitInThatOrder) {
    // Along x, A covers -0.5 to 0.5, B -0.5 to 2.5 and C 1.5 to 2.5. The sensor, 0.2 wide, starts
    // at 0 inside A and B.
    for (auto [name, x, width] : {std::tuple{"A", 0.f, 1.f}, {"B", 1.f, 3.f}, {"C", 2.f, 1.f}})
        log(box(name, {x, 0}, {width, 1}), name);
    Rigidbody& sensor = probe("s", {0, 0}, {0.2f, 0.2f});
    log(sensor.object(), "s");

    steps(1);
    // Within a pair the older collider hears first.
    EXPECT_EQ(journal, (Strings{"A.enter:s", "s.enter:A", "B.enter:s", "s.enter:B"}));
    journal.clear();
    steps(3);
    EXPECT_EQ(count("s.stay:A"), 3u);
    EXPECT_EQ(count("B.stay:s"), 3u);
    // Three steps times two pairs times two sides make 12.
    EXPECT_EQ(journal.size(), 12u) << "stays only, for both sides of both pairs";

    // In one step it leaves A, stays in B and comes into C: exits first, then stays, then enters.
    journal.clear();
    // At x 2 the sensor is outside A and inside both B and C.
    sensor.object().setPosition({2, 0});
    steps(1);
    EXPECT_EQ(journal, (Strings{"A.exit:s", "s.exit:A", "B.stay:s", "s.stay:B", "C.enter:s", "s.enter:C"}));
    journal.clear();
    steps(2);
    // Having left A, the sensor and A exchange nothing more.
    EXPECT_EQ(entries(":A").size() + entries("A.").size(), 0u);

    engine.setTimeScale(0);
    journal.clear();
    engine.runFrame(0.1f);
    EXPECT_TRUE(journal.empty()) << "no step, no messages at time scale 0";
}

TEST_F(Contacts, KinematicSensorsSeeStaticCollidersAndSwitchingModesSendsNothing) {
    log(box("wall", {3, 0}, {1, 4}), "wall");
    Rigidbody& body = probe("s", {0, 0}, {0.4f, 0.4f});
    log(body.object(), "s");
    body.setBodyType(BodyType::Kinematic);

    for (int i = 1; i <= 60 && entries("exit").empty(); ++i) {
        // The target is absolute and grows by 0.1 a step. The loop ends at the first exit, or
        // after 60 steps if none comes.
        body.movePosition({0.1f * float(i), 0});
        steps(1);
    }
    EXPECT_EQ(count("s.enter:wall"), 1u);
    EXPECT_EQ(count("wall.enter:s"), 1u);
    EXPECT_EQ(count("s.exit:wall"), 1u);
    // Inside from x 2.3 to 3.7: 14 steps, the first an enter.
    EXPECT_NEAR(double(count("s.stay:wall")), 13, 1);
    EXPECT_GT(body.position().x, 3.6f);

    // Resting in the wall, a switch to dynamic and back keeps the contact: no exit and enter in between.
    body.setPosition({3, 0});
    // Lets the enter caused by the jump be sent before the journal is cleared.
    steps(1);
    journal.clear();
    body.setBodyType(BodyType::Dynamic);
    steps(2);
    body.setBodyType(BodyType::Kinematic);
    steps(2);
    EXPECT_TRUE(entries("exit").empty() && entries("enter").empty()) << journal.front();
    // Two steps in each mode give four stays, so no step went by without one.
    EXPECT_EQ(count("s.stay:wall"), 4u);
}

TEST_F(Contacts, ADisabledColliderSendsExitsAndADeactivatedObjectHearsNothing) {
    auto& zone = box("zone", {0, 0}, {2, 2}, true);
    log(zone, "zone");
    Rigidbody& body = probe("s", {0, 0}, {0.5f, 0.5f});
    log(body.object(), "s");
    steps(1);
    ASSERT_EQ(journal, (Strings{"zone.enter:s", "s.enter:zone"}));

    journal.clear();
    // Only the collider is switched off and its object stays active, so both sides hear the exit,
    // unlike the deactivated object below.
    zone.get<BoxCollider>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(journal, (Strings{"zone.exit:s", "s.exit:zone"}));

    journal.clear();
    zone.get<BoxCollider>()->setEnabled(true);
    steps(1);
    EXPECT_EQ(journal, (Strings{"zone.enter:s", "s.enter:zone"}));

    journal.clear();
    body.object().setActive(false);
    steps(2);
    EXPECT_EQ(journal, (Strings{"zone.exit:s"})) << "the others see it leave; its own parts hear nothing";
}

TEST_F(Contacts, CallbacksMayDestroyWhatTheyTouch) {
    auto& zone = box("zone", {0, 0}, {2, 2}, true);
    auto& first = probe("first", {0, 0}, {0.5f, 0.5f});
    auto& second = probe("second", {0.2f, 0}, {0.5f, 0.5f});
    log(second.object(), "second");
    // The zone hears of "first" before "second" (pairs go by creation); it destroys both at the first message.
    log(zone, "zone").onEnter = [&](Collider&) {
        first.object().destroy();
        second.object().destroy();
    };
    // The callback runs within this step; the two steps after it show that the world goes on
    // without the destroyed bodies.
    steps(1);
    steps(2);
    // The pair of "second" had not had its turn yet, so it must be dropped without a message.
    EXPECT_EQ(entries("second.").size(), 0u);
    EXPECT_EQ(engine.findObject("second"), nullptr);
}

TEST_F(Contacts, LandingReportsTheSpeedBeforeTheSolverOnTheUpwardSideOnly) {
    auto& ground = box("ground", {0, -0.5f}, {10, 1});
    auto& groundLog = log(ground, "ground");
    auto& crate = box("crate", {0, 2.5f}, {1, 1});
    auto& body = crate.add<Rigidbody>();
    auto& crateLog = log(crate, "crate");
    Vec2 before;
    // Keeps the velocity seen in the latest fixed step. The loop below stops at the first
    // collision, so the value belongs to the step of the landing, before the solver took the speed
    // away.
    crate.add<FixedStep>().call = [&] { before = body.velocity(); };
    for (int i = 0; i < 100 && crateLog.collisions.empty(); ++i) steps(1);
    ASSERT_EQ(crateLog.collisions.size(), 1u);
    ASSERT_EQ(groundLog.collisions.size(), 1u);

    const Collision& landed = crateLog.collisions[0];
    EXPECT_LT(before.y, -5.f) << "a fall of 2 m";
    EXPECT_NEAR(landed.landingSpeed, -before.y, 1e-3f);
    EXPECT_NEAR(landed.relativeVelocity.y, -before.y, 1e-3f);
    EXPECT_NEAR(landed.normal.y, 1, 1e-4f);
    EXPECT_FALSE(landed.points.empty());
    // The ground is a collider without a body, so there is none to report.
    EXPECT_EQ(landed.otherRigidbody.get(), nullptr);

    const Collision& hit = groundLog.collisions[0];
    // Each side gets the velocity from its own view, so the two reports differ in sign.
    EXPECT_NEAR(hit.relativeVelocity.y, before.y, 1e-3f) << "the tile sees the body coming down";
    EXPECT_EQ(hit.landingSpeed, 0) << "its normal points down";
    EXPECT_EQ(hit.otherRigidbody.get(), &body);
    EXPECT_GT(body.velocity().y, -0.5f) << "stopped by the solver";

    journal.clear();
    steps(3);
    EXPECT_EQ(count("crate.touch:ground"), 3u);
}

TEST_F(Contacts, LayersThatDoNotCollidePassThrough) {
    auto& ground = box("ground", {0, -0.5f}, {10, 1});
    ground.setLayer(Layers::Field);
    auto make = [&](const char* name, float x) -> Rigidbody& {
        auto& o = box(name, {x, 1}, {1, 1});
        o.setLayer(Layers::Player);
        return o.add<Rigidbody>();
    };
    auto& resting = make("resting", -2);
    steps(50);
    // The ground's top is at 0 and the box is 1 high, so its centre rests at 0.5.
    EXPECT_NEAR(resting.position().y, 0.5f, 0.05f);

    world.setLayersCollide(Layers::Player, Layers::Field, false);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_FALSE(world.layersCollide(Layers::Field, Layers::Player));
    // At x 2 it is still above the ground, which reaches from -5 to 5, so only the layer setting
    // can let it fall through.
    auto& falling = make("falling", 2);
    steps(50);
    EXPECT_LT(falling.position().y, -2.f);
}
