/*
 * Tests the four on-screen arrows as the game's content builds them, with their real objects and
 * sprites. Fingers are imitated by calling an arrow's press and release methods, keys through the
 * input module, whose changes reach the arrows when a frame runs. The manager turns the pressed
 * arrows into an X and a Y axis and can hide, show or reset them together. The last test draws the
 * arrows at two screen sizes and checks where their boxes lie.
 */
#include "game/world/mulver/MulverInputManager.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/input/Input.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct Arrows : testing::Test {
    // Declared first and therefore destroyed last: the input module and the loaded objects depend
    // on a living engine.
    platform::Engine engine;
    platform::Input keys;
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    MulverInputManager* manager = nullptr;

    Arrows() {
        engine.addModule(keys);
        manager = loader.instantiate("World/MulverArrows").get<MulverInputManager>();
    }
    ArrowMoveController& left() { return *manager->leftArrow; }
    ArrowMoveController& right() { return *manager->rightArrow; }
    ArrowMoveController& up() { return *manager->topArrow; }
    ArrowMoveController& down() { return *manager->bottomArrow; }
    void frame() { engine.runFrame(1.f / 60); }
};

TEST_F(Arrows, axesAreRightMinusLeftAndUpMinusDown) {
    // Loading the content is enough to register the manager as the one that the static calls
    // reach.
    ASSERT_EQ(MulverInputManager::input(), manager);
    ASSERT_TRUE(manager->hasAllArrows());
    struct Case {
        bool a, b;
        float value;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, -1}, Case{true, true, 0}}) {
        // The flag a drives right and up, b drives left and down, so one value fits both axes.
        // Releases are sent as well, because the arrows keep their state from the row before.
        c.a ? right().onPressMove() : right().onReleaseMove();
        c.b ? left().onPressMove() : left().onReleaseMove();
        c.a ? up().onPressMove() : up().onReleaseMove();
        c.b ? down().onPressMove() : down().onReleaseMove();
        EXPECT_EQ(manager->getXAxis(), c.value) << c.a << c.b;
        EXPECT_EQ(manager->getYAxis(), c.value) << c.a << c.b;
    }
}

TEST_F(Arrows, hidingKeepsOrReleasesTheHeldArrows) {
    left().onPressMove();
    EXPECT_EQ(left().arrowRenderer->spriteName(), "mulver/arrow_left_pressed");
    // Only hides the arrows. setVisibility(false) further down also releases them and brings back
    // the unpressed picture.
    manager->onlyHide();
    EXPECT_FALSE(manager->areActive());
    EXPECT_TRUE(left().isPressed) << "hiding alone keeps the finger's arrow";

    MulverInputManager::setVisibility(true);
    EXPECT_TRUE(manager->areActive());
    MulverInputManager::setVisibility(false);
    EXPECT_FALSE(left().isPressed);
    EXPECT_EQ(left().arrowRenderer->spriteName(), "ui/arrow_left");
}

TEST_F(Arrows, arrowKeysAndLettersHoldTwoArrowsAtOnce) {
    keys.keyDown(platform::Key::Right);
    keys.keyDown(platform::Key::W);
    frame();
    EXPECT_EQ(manager->getXAxis(), 1);
    EXPECT_EQ(manager->getYAxis(), 1);
    // D goes down before Right comes up, both within one frame, so the arrow has a key holding it
    // throughout.
    keys.keyDown(platform::Key::D);
    keys.keyUp(platform::Key::Right);
    frame();
    EXPECT_TRUE(right().isPressed) << "the other key of the same arrow still holds it";
    keys.keyUp(platform::Key::D);
    keys.keyUp(platform::Key::W);
    frame();
    EXPECT_EQ(manager->getXAxis(), 0);
    EXPECT_EQ(manager->getYAxis(), 0);

    keys.keyDown(platform::Key::Right);
    frame();
    // Releases the arrows at once, without a frame. The key itself is still down, so the next
    // frame presses its arrow again.
    MulverInputManager::reset();
    EXPECT_FALSE(right().isPressed);
    frame();
    EXPECT_TRUE(right().isPressed) << "a key held through a reset presses its arrow again";

    MulverInputManager::setVisibility(false);
    keys.keyDown(platform::Key::Left);
    frame();
    EXPECT_FALSE(left().isPressed) << "hidden arrows take no keys";
    // The Right key has been down since before the arrows were hidden, and even so its arrow is
    // let go.
    EXPECT_FALSE(right().isPressed);
    MulverInputManager::setVisibility(true);
    frame();
    EXPECT_TRUE(left().isPressed) << "a key held while hidden presses once the arrow shows";
}

/// The arrows over a UI root at the design's size and at full HD: each in its corner, inside the screen and
/// clear of the others. The PNGs are for looking at: set MULVER_SHOTS to a folder to keep them.
TEST(ArrowsLook, eachArrowSitsInItsCornerAtEveryScreenSize) {
    platform::Engine engine;
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    platform::Renderer renderer;
    auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
    camera.projection = platform::CameraProjection::Pixels;
    camera.background = platform::Color::rgb(0x9ad8f5);
    auto& root = platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
    // Made as a child of the UI root, because the corners are found from the root's size.
    auto* manager = loader.instantiate("World/MulverArrows", &root.object()).get<MulverInputManager>();
    // One arrow is held, so a saved picture shows the pressed and the unpressed look side by side.
    manager->rightArrow->onPressMove();
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        renderer.createOffscreen(width, height);
        // Added anew for each size and removed at the end of the pass, so the renderer is no
        // module while its target is created again.
        engine.addModule(renderer);
        platform::UIRoot::setScreenSize(width, height);
        // The boxes are read only after three frames at the new screen size, which gives the
        // layout time to follow.
        for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60);
        renderer.render();
        // Without the variable no file is written, and the checks below run all the same.
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) /
                                ("arrows-" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        // Boxes are measured from the root's centre, so the screen reaches from -half to +half,
        // with y growing upwards.
        const platform::Vec2 half{root.activeWidth() / 2, root.activeHeight() / 2};
        std::vector<platform::Rect> boxes;
        for (ArrowMoveController* arrow : {manager->leftArrow.get(), manager->rightArrow.get(), manager->topArrow.get(),
                                           manager->bottomArrow.get()}) {
            const platform::Rect r = arrow->object().get<platform::Widget>()->rectInParent();
            EXPECT_GE(r.x, -half.x);
            EXPECT_LE(r.xMax(), half.x);
            EXPECT_GE(r.y, -half.y);
            EXPECT_LT(r.yMax(), 0) << "in the lower half, under the thumbs";
            // Compares with the arrows already visited, so each pair is tested once.
            for (const platform::Rect& other : boxes) EXPECT_FALSE(r.overlaps(other));
            boxes.push_back(r);
        }
        // The boxes are in the order of the loop: left, right, up, down. Index 1 is the right
        // arrow and index 2 the up arrow.
        EXPECT_LT(boxes[1].xMax(), 0) << "left and right on the left";
        EXPECT_GT(boxes[2].x, 0) << "up and down on the right";
        engine.removeModule(renderer);
    }
}

} // namespace
