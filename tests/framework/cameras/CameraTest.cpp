/*
 * Checks the two follow cameras, the damping they move with and a scrolling background, mostly by
 * placing objects, running frames and comparing positions. The follow camera aims at its target
 * plus an offset and a look-ahead that shrinks on game time; the two-target camera centres between
 * its targets and picks a view size. The background keeps two copies of a template tile stacked
 * around a tracked object. Components read their fields when they wake or start, so the tests fill
 * these in before the first frame or activation.
 */
#include "framework/cameras/KVOCamera2DFollow.h"
#include "framework/cameras/KVOCamera2Players2DFollow.h"
#include "framework/cameras/KVOMovableBackground.h"
#include "framework/cameras/SmoothDamp.h"
#include "tests/framework/FrameworkFixture.h"

using platform::SceneObject;
using platform::Vec2;

namespace {

// The declaration order matters, as the camera needs its rig and the follow component needs the
// camera. The ceiling is set far up so that it has no effect until a test lowers it.
struct FollowCamera : FrameworkFixture {
    SceneObject& player = SceneObject::create("Mulver");
    SceneObject& rig = SceneObject::create("Rig");
    SceneObject& camera = SceneObject::create("Camera", &rig);
    KVOCamera2DFollow& follow = camera.add<KVOCamera2DFollow>();

    FollowCamera() {
        follow.target = player;
        follow.maxY = 1000;
    }
};

// A template component with one described field and one plain counter: shade shows that content is
// copied, creations that the copy is created exactly once.
class BackdropTile : public KVOBehaviour {
    MULVER_COMPONENT(BackdropTile, KVOBehaviour)
public:
    static void describe(platform::Describe<BackdropTile>& d) { d.field("shade", &BackdropTile::shade); }
    int shade = 0;
    int creations = 0;
    void onCreated() override { ++creations; }
};

class TwoTiles : public KVOMovableBackground<BackdropTile> {
public:
    int reloads = 0;
    void reloadBackgrounds() override { ++reloads; }
};

} // namespace

MULVER_REGISTER_COMPONENT(BackdropTile)

TEST_F(FollowCamera, LooksAheadWhenTheTargetMovesAndLetsGoOnGameTimeTwiceAFrame) {
    frame(0.1f);
    EXPECT_EQ(camera.parent(), nullptr) << "detached at start";
    player.setPosition({0.2f, 0});
    // Each of the two passes in a frame can take 0.05 off. Here the first sets the look-ahead to 3
    // and the second shrinks it to 2.95; the next frame has no movement, so both shrink it, to
    // 2.85.
    frame(0.1f);
    EXPECT_NEAR(follow.lookAhead().x, 3 - 0.05f, 1e-6) << "renewed in the frame, shrunk after it";
    frame(0.1f);
    EXPECT_NEAR(follow.lookAhead().x, 2.85f, 1e-6);
    // A change of direction replaces the look-ahead at once with -3, less one shrink, instead of
    // passing through 0.
    player.setPosition({-0.2f, 0});
    frame(0.1f);
    EXPECT_NEAR(follow.lookAhead().x, -2.95f, 1e-6);

    engine.setTimeScale(0);
    const Vec2 before = camera.position();
    player.setPosition({50, 50});
    frames(5, 0.1f);
    EXPECT_EQ(camera.position(), before) << "paused, the camera holds still";
}

TEST_F(FollowCamera, SettlesOnTheOffsetPointUnderTheCeilingAndOptionallyAtXZero) {
    player.setPosition({4, 2});
    // Ten seconds are plenty for a look-ahead of 3, which shrinks by 1 per second, to vanish. What
    // is left is the target plus an upward offset of 7.5.
    frames(200, 0.05f);
    EXPECT_NEAR(camera.position().x, 4, 1e-3);
    EXPECT_NEAR(camera.position().y, 9.5f, 1e-3);

    follow.maxY = 3;
    follow.lockX = true;
    frames(3, 0.05f);
    // Exact comparison works because the ceiling and the lock set the coordinates directly instead
    // of approaching them.
    EXPECT_EQ(camera.position().x, 0);
    EXPECT_EQ(camera.position().y, 3);

    // Jumps to the target itself, leaving out the offset and the lock on x.
    follow.showPlayerPosRightNow();
    EXPECT_EQ(camera.position(), (Vec2{4, 2}));
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndStandsStillWithoutTime) {
    Vec2 velocity;
    Vec2 at{0, 0};
    float previous = 10;
    for (int i = 0; i < 100; ++i) {
        // The velocity is carried from call to call, so one variable must stay with one motion;
        // resetting it between steps would lose the smoothing.
        at = smoothDamp(at, {10, 0}, velocity, 0.3f, 0.02f);
        EXPECT_LE(at.x, 10);
        EXPECT_LE(10 - at.x, previous);
        previous = 10 - at.x;
    }
    EXPECT_NEAR(at.x, 10, 1e-3);
    Vec2 still{};
    // A step of no time returns the current point, so a paused frame cannot divide by zero or move
    // anything.
    EXPECT_EQ(smoothDamp({1, 1}, {5, 5}, still, 0.3f, 0), (Vec2{1, 1}));
    // At this speed a step would go well past the aim at 1. The result stops on the aim and the
    // velocity is cleared, or the next step would shoot past again.
    Vec2 fast{100, 0};
    EXPECT_EQ(smoothDamp({0, 0}, {1, 0}, fast, 1, 0.1f), (Vec2{1, 0})) << "a step past the aim stops on it";
    EXPECT_EQ(fast, (Vec2{}));
}

TEST(TwoTargetCamera, SizesTheViewForBothTargets) {
    struct Case {
        Vec2 a, b;
        float size;
    };
    // Width counts by the screen ratio: 15 * 9 / 16 + 1 = 9.4375 for half of 30. A width of 40
    // would give 12.25 and is capped at 10. For close targets the minimum of 4 applies before the
    // margin of 1 is added, giving 5, and a height of 14 gives 7 + 1 = 8.
    for (auto c : {Case{{0, 0}, {30, 0}, 15 * 9.f / 16 + 1}, Case{{0, 0}, {40, 0}, 10}, Case{{0, 0}, {1, 1}, 5},
                   Case{{0, 0}, {0, 14}, 8}})
        EXPECT_NEAR(KVOCamera2Players2DFollow::sizeFor(c.a, c.b, {1920, 1080}, 4, 10), c.size, 1e-5)
            << c.b.x << " " << c.b.y;
}

using TwoTargets = FrameworkFixture;

TEST_F(TwoTargets, CentresBetweenTheTargetsAndSetsTheLens) {
    auto& a = SceneObject::create("A");
    auto& b = SceneObject::create("B");
    a.setPosition({-10, 2});
    b.setPosition({20, 4});
    auto& cam = SceneObject::create("Camera").add<KVOCamera2Players2DFollow>();
    cam.player1 = a;
    cam.player2 = b;
    float size = 0;
    // The lens is a pair of functions, one giving the screen size and one taking the view size, so
    // no real camera is needed. The second writes to a local that has to outlive the frame.
    cam.mainCam = {[] { return Vec2{1920, 1080}; }, [&](float s) { size = s; }};
    frame();
    EXPECT_EQ(cam.object().position(), (Vec2{5, 3}));
    EXPECT_NEAR(size, 9.4375f, 1e-5);
}

using MovableBackground = FrameworkFixture;

TEST_F(MovableBackground, TwoCopiesStayOneTileApartAroundTheTrackedTransform) {
    auto& tile = SceneObject::create("Tile");
    tile.add<BackdropTile>().shade = 7;
    // The template itself stays inactive and out of sight, yet the copies made from it have to be
    // active.
    tile.setActive(false);
    auto& tracked = SceneObject::create("Mulver");
    auto& holder = SceneObject::create("Background");
    holder.setActive(false);
    auto& background = holder.add<TwoTiles>();
    background.objectSize = {20, 10};
    background.backgroundObject = tile;
    background.movableObjectPos = tracked;
    // Activation builds the two copies, so the size, the template and the tracked object must be
    // set by now.
    holder.setActive(true);

    ASSERT_NE(background.upperCopy(), nullptr);
    EXPECT_EQ(background.upperCopy()->position(), (Vec2{0, 10}));
    EXPECT_EQ(background.lowerCopy()->position(), (Vec2{0, 0}));
    EXPECT_EQ(background.upperCopy()->parent(), &holder);
    EXPECT_EQ(background.upperCopy()->localScale(), (Vec2{20, 10}));
    EXPECT_EQ(background.upperCopy()->name(), "Tile(Clone)");
    for (int i = 0; i < 2; ++i) {
        BackdropTile* copied = background.waterObjects[std::size_t(i)].get();
        ASSERT_NE(copied, nullptr) << "the copies are made from the template, components and all";
        EXPECT_EQ(copied->shade, 7);
        EXPECT_EQ(copied->creations, 1) << "active and created once";
    }
    // The component list follows the copies: entry 0 belongs to the upper one.
    EXPECT_EQ(background.waterObjects[0].get(), background.upperCopy()->get<BackdropTile>());
    EXPECT_EQ(background.reloads, 1);

    struct Case {
        float trackedY, lower, upper;
    };
    // The lower copy sits at the tracked height rounded down to a multiple of 10, and the upper
    // one 10 above. So 10.5 gives 10 and 20, and -3 gives -10 and 0, where cutting towards zero
    // would wrongly give 0 and 10. The cases run in sequence and move both up and down.
    for (auto c : {Case{5, 0, 10}, Case{10.5f, 10, 20}, Case{15, 10, 20}, Case{9, 0, 10}, Case{-3, -10, 0}}) {
        tracked.setPosition({0, c.trackedY});
        frame();
        EXPECT_EQ(background.lowerCopy()->position().y, c.lower) << c.trackedY;
        EXPECT_EQ(background.upperCopy()->position().y, c.upper) << c.trackedY;
    }
}
