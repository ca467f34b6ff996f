/*
 * Runs the scenery components inside a real engine, one frame at a time, and checks where they end
 * up. Most tests move the tracked object mulver, call frame(), and compare positions with values
 * worked out by hand; the drifting ones depend on elapsed time instead. Component fields are
 * filled in before the first frame, because that frame already places the objects from them. The
 * ground tests share a second fixture, which builds a four-tile block and checks that it still
 * surrounds the tracked point.
 */
#include "framework/scene/KVOGameSceneController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/scenery/backgrounds/MovableCamera.h"
#include "game/world/scenery/backgrounds/MovableGrass.h"
#include "game/world/scenery/backgrounds/MovableGround.h"
#include "game/world/scenery/backgrounds/MovableHorizontalArea.h"
#include "game/world/scenery/backgrounds/MovableSky.h"
#include "game/world/scenery/backgrounds/MovableTexture.h"
#include "game/world/scenery/backgrounds/ParalaxForeground.h"
#include "game/world/scenery/backgrounds/ParalaxForegroundAtoB.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Engine.h"
#include "tests/game/world/scenery/SceneryFacade.h"

#include <gtest/gtest.h>

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

// Members are initialised in declaration order, so the engine exists before the facade and before
// mulver is created in its scene.
struct Backgrounds : testing::Test {
    platform::Engine engine;
    SceneryFacade game;
    SceneObject& mulver = SceneObject::create("Mulver");

    // The game state is static and outlives the fixture, so a test that sets GameRun would
    // otherwise leave the next one running.
    ~Backgrounds() override { KVOGameSceneController::mainGameState = KVOGameStatus::GameUnstarted; }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    static void expectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(Backgrounds, CameraAndSkyChangeAtTheSurfaceAndDarkenWithHeight) {
    auto& cameraObject = SceneObject::create("Camera");
    auto& camera = cameraObject.add<platform::Camera>();
    auto& follow = cameraObject.add<MovableCamera>();
    follow.skyColor = platform::Color::rgb(0x9fd0ff);
    follow.fieldColor = platform::Color::rgb(0x2f1c13);
    follow.player = Ref(&mulver);
    auto& side = SceneObject::create("Side");
    side.setPosition({-7, 0});
    follow.leftSite = Ref(&side);
    auto& skyObject = SceneObject::create("Sky");
    auto& skySprite = skyObject.add<platform::SpriteRenderer>();
    auto& sky = skyObject.add<MovableSky>();
    sky.movableObjectPos = Ref(&mulver);
    const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        float y;
        bool earth;
        bool skyShown;
        float skyY;
        platform::Color skyColor;
    };
    // The two negative heights lie on either side of the switch between field and sky. Above it
    // the sky object stays at LOWEST_Y until mulver climbs past that, follows him, and stops at
    // 100. Its tint is still white at 5, half dark at 50 and fully black at 150.
    const Case cases[] = {
        {-20.5f, true, false, 0, {}},
        {-19.5f, false, true, MovableSky::LOWEST_Y, platform::Color::white()},
        {5, false, true, MovableSky::LOWEST_Y, platform::Color::white()},
        {50, false, true, 50, grey},
        {150, false, true, 100, platform::Color::black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        mulver.setPosition({12, c.y});
        frame();
        EXPECT_EQ(camera.background, c.earth ? follow.fieldColor : follow.skyColor);
        expectNear(cameraObject.position(), {12, c.y});
        // The side object takes only the height from the player and keeps its own x of -7.
        expectNear(side.position(), {-7, c.y});
        EXPECT_EQ(skySprite.enabled(), c.skyShown);
        if (!c.skyShown) continue;
        expectNear(skyObject.position(), {12, c.skyY});
        EXPECT_NEAR(skySprite.color.r, c.skyColor.r, 1e-4f);
        EXPECT_NEAR(skySprite.color.b, c.skyColor.b, 1e-4f);
    }
    // Dig mode eases towards its first target and snaps back when it ends.
    follow.startDigging(20, 150, 0.5f);
    // A dig already in progress keeps its first target: this call and the repeats in the loop ask
    // for (-50, -50), yet the camera must settle at (20, 150). The 300 frames give the easing five
    // seconds.
    follow.startDigging(-50, -50, 9);
    for (int i = 0; i < 300; ++i) {
        frame();
        follow.startDigging(-50, -50, 9);
    }
    EXPECT_NEAR(cameraObject.position().x, 20, 0.01f);
    EXPECT_NEAR(cameraObject.position().y, 150, 0.01f);
    follow.stopDigging();
    frame();
    expectNear(cameraObject.position(), {12, 150});
}

// Tiles are numbered clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
// bottom left. The helpers dereference ground, so make() has to come first.
struct GroundBlock : Backgrounds {
    SceneObject& tileTemplate = SceneObject::create("GroundTile");
    MovableGround* ground = nullptr;

    // The saved position is written before the component exists, since the block starts from it
    // and not from mulver's own position. The closing frame() lets the component build its tiles,
    // so at() is usable on return.
    MovableGround& make(Vec2 size, float maxTop, Vec2 slotPosition = {0, 0}) {
        RuvOruz::game()->activePositionX = slotPosition.x;
        RuvOruz::game()->activePositionY = slotPosition.y;
        auto& holder = SceneObject::create("Ground");
        ground = &holder.add<MovableGround>();
        ground->objectSize = size;
        ground->maxTop = maxTop;
        ground->backgroundObject = Ref(&tileTemplate);
        ground->movableObjectPos = Ref(&mulver);
        frame();
        return *ground;
    }
    Vec2 at(int tile) const { return ground->tile(tile)->position(); }
    /// The tracked point lies inside the block: between the left and right tiles and the bottom and top rows.
    void expectCovered(Vec2 p) const {
        EXPECT_LE(at(0).x, p.x + 1e-4f);
        EXPECT_GE(at(1).x, p.x - 1e-4f);
        EXPECT_LE(at(3).y, p.y + 1e-4f);
        EXPECT_GE(at(0).y, p.y - 1e-4f);
    }
};

TEST_F(GroundBlock, StartsAtTheSavedMulverAndClimbsATileAtATimeUpToItsTop) {
    make({4, 2}, 9, {0, 0});
    expectNear(at(0), {0, 0});
    expectNear(at(1), {4, 0});
    expectNear(at(2), {4, -2});
    expectNear(at(3), {0, -2});
    EXPECT_FALSE(tileTemplate.activeSelf());
    std::vector<float> tops;
    for (int quarter = 0; quarter <= 40; ++quarter) {
        const float y = quarter * 0.25f;
        mulver.setPosition({1, y});
        frame();
        if (tops.empty() || tops.back() != at(0).y) tops.push_back(at(0).y);
        // Once clamped, the block stops while mulver climbs on to 10, above the top row at 8, so
        // coverage is required only before that.
        if (!ground->clampedAtTop()) expectCovered(mulver.position());
    }
    // One tile height per step, until the top edge meets maxTop (top tile centre 8, half a tile below).
    EXPECT_EQ(tops, (std::vector<float>{0, 2, 4, 6, 8}));
    EXPECT_TRUE(ground->clampedAtTop());
    EXPECT_FLOAT_EQ(at(3).y, 6);
}

TEST_F(GroundBlock, FollowsACameraAcrossTheWorldAndDownIntoIt) {
    make({3, 3}, 100, {1, -5});
    mulver.setPosition({1, -5});
    for (int i = 0; i < 600; ++i) {
        // The walk ends near (121, -215), crossing many tile borders in both directions, with
        // steps much smaller than the 3 by 3 tile.
        mulver.setPosition(mulver.position() + Vec2{0.2f, -0.35f});
        frame();
        expectCovered(mulver.position());
    }
}

TEST_F(GroundBlock, ATeleportRebuildsTheBlockAroundTheObjectInTheSameFrame) {
    make({4, 2}, 1000);
    mulver.setPosition({80, -300});
    frame();
    expectCovered(mulver.position());
    // Ending within REBUILD_DISTANCE of the bottom left tile shows that the block really moved
    // over, not just that it spans the point.
    EXPECT_LT((mulver.position() - at(3)).length(), MovableGround::REBUILD_DISTANCE);
}

TEST_F(GroundBlock, TilesTooLargeForTheRebuildStillEndIt) {
    ASSERT_FALSE(MovableGround::fitsRebuild({20, 25}));
    ASSERT_TRUE(MovableGround::fitsRebuild({4, 2}));
    make({20, 25}, 1000);
    mulver.setPosition({500, -900});
    frame(); // would never return if each rebuild called for another
    // The rebuilt columns sit half a tile width on either side of the object: 500 - 10 and 500 +
    // 10.
    EXPECT_NEAR(at(0).x, 490, 1e-3f);
    EXPECT_NEAR(at(1).x, 510, 1e-3f);
}

TEST_F(Backgrounds, GrassStepsATileWidthUnderTheTrackedObject) {
    auto& left = SceneObject::create("L");
    auto& right = SceneObject::create("R");
    auto& groundLeft = SceneObject::create("GL");
    right.setPosition({5, 1});
    groundLeft.setPosition({0, -3});
    auto& grass = SceneObject::create("Grass").add<MovableGrass>();
    grass.objectSize = {5, 1};
    grass.leftTop = Ref(&left);
    grass.rightTop = Ref(&right);
    grass.groundLeftTop = Ref(&groundLeft);
    grass.movableObjectPos = Ref(&mulver);
    for (int half = 0; half < 80; ++half) {
        const float x = half * 0.5f;
        mulver.setPosition({x, 0});
        frame();
        EXPECT_LE(left.position().x, x);
        EXPECT_GE(right.position().x, x);
    }
    // The pieces must stay exactly one tile width apart after all the steps, while the ground
    // piece takes the left one's x and keeps its own height of -3.
    EXPECT_FLOAT_EQ(right.position().x - left.position().x, 5);
    expectNear(groundLeft.position(), {left.position().x, -3});
}

TEST_F(Backgrounds, ClonesDriftLeftOnlyWhileTheGameRunsAndWrapToTheEnd) {
    auto& cloud = SceneObject::create("Cloud");
    auto& area = SceneObject::create("Clouds").add<MovableHorizontalArea>();
    area.movableObjectToClone = Ref(&cloud);
    area.posY = 3;
    frame();
    ASSERT_EQ(area.cloneCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) expectNear(area.clone(i)->position(), {-2.f + float(i), 3});
    expectNear(area.clone(0)->localScale(), {0.25f, 0.25f});
    frame();
    EXPECT_FLOAT_EQ(area.clone(0)->position().x, -2) << "still while the game does not run";
    KVOGameSceneController::mainGameState = KVOGameStatus::GameRun;
    frame(0.1f);
    // Clones move one unit per second, so 0.1 s takes clone 0 from -2 to -2.1, past the left edge,
    // and adding the row length of 3 gives 0.9. Clone 1 only goes from -1 to -1.1.
    EXPECT_NEAR(area.clone(0)->position().x, 0.9f, 1e-4f);
    EXPECT_NEAR(area.clone(1)->position().x, -1.1f, 1e-4f);
    // Five seconds of drift is more than one full lap of the three-unit row, so each clone wraps
    // at least once.
    for (int i = 0; i < 100; ++i) {
        frame(0.05f);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_GE(area.clone(c)->position().x, -2);
            EXPECT_LT(area.clone(c)->position().x, 1);
        }
    }
}

TEST_F(Backgrounds, DriftersWrapBetweenTheirBoundsBothWays) {
    auto& forward = SceneObject::create("Forward").add<ParalaxForegroundAtoB>();
    forward.endPos = 10;
    forward.scrollSpeed = 2;
    auto& backward = SceneObject::create("Backward").add<ParalaxForegroundAtoB>();
    backward.endPos = 10;
    backward.scrollSpeed = -2;
    backward.object().setPosition({0.05f, 4});
    // Both move 0.5 a frame. Forward reaches 10 on the 20th frame and stays there, as only passing
    // the bound wraps; the next frame puts it at exactly 0, not 0.5. Backward goes 0.05 to -0.45,
    // wraps to 10, and stands at 0.5 after this loop.
    for (int i = 0; i < 20; ++i) frame(0.25f);
    EXPECT_NEAR(forward.object().position().x, 10, 1e-4f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(forward.object().position().x, 0);
    // Below 0 in the first frame it wrapped to 10, and has come down to 0 since.
    EXPECT_NEAR(backward.object().position().x, 0, 1e-4f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(backward.object().position().x, 10);
    EXPECT_FLOAT_EQ(backward.object().position().y, 4);

    auto& slide = SceneObject::create("Slide").add<ParalaxForeground>();
    slide.scrollSpeed = 4;
    slide.object().setPosition({3, 1});
    frame(0.02f);
    float lowest = 3;
    for (int i = 0; i < 400; ++i) {
        frame(0.02f);
        const Vec2 p = slide.object().position();
        EXPECT_GT(p.x, 3 - ParalaxForeground::WRAP - 1e-3f);
        EXPECT_LE(p.x, 3 + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 1);
        lowest = std::min(lowest, p.x);
    }
    // Getting 19 units left of the start proves that it scrolls; the range checks above would also
    // pass for an object standing still.
    EXPECT_LT(lowest, -16);
}

TEST_F(Backgrounds, ATextureFollowsBetweenItsBounds) {
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    auto& picture = SceneObject::create("Texture");
    // Kept inactive while it is assembled, so the component first runs with its sprite, size and
    // bounds in place.
    picture.setActive(false);
    auto& renderer = picture.add<platform::SpriteRenderer>();
    renderer.setSprite("tiles/grass_ground");
    renderer.size = {4, 4};
    auto& texture = picture.add<MovableTexture>();
    texture.movableObjectPos = Ref(&mulver);
    texture.maxTop = 10;
    texture.maxBottom = -30;
    picture.setActive(true);
    // The bounds apply to the picture's edges, so its centre stops half of the 4-unit height
    // inside them: 10 - 2 = 8 and -30 + 2 = -28. At 7.9 it still follows freely; at 9 it is held
    // at 8.
    for (const auto& [y, expected] : {std::pair{0.f, 0.f}, {7.9f, 7.9f}, {9.f, 8.f}, {40.f, 8.f}, {-50.f, -28.f}}) {
        mulver.setPosition({2, y});
        frame();
        expectNear(picture.position(), {2, expected});
    }
}

} // namespace
