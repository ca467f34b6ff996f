#include "game/world/mulver/MulverInputManager.h"

#include "platform/input/Input.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UISprite.h"

#include <gtest/gtest.h>

namespace {

struct Arrows : testing::Test {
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
    ASSERT_EQ(MulverInputManager::input(), manager);
    ASSERT_TRUE(manager->hasAllArrows());
    struct Case {
        bool a, b;
        float value;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, -1}, Case{true, true, 0}}) {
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
    keys.keyDown(platform::Key::D);
    keys.keyUp(platform::Key::Right);
    frame();
    EXPECT_TRUE(right().isPressed) << "the other key of the same arrow still holds it";
    keys.keyUp(platform::Key::D);
    keys.keyUp(platform::Key::W);
    frame();
    EXPECT_EQ(manager->getXAxis(), 0);
    EXPECT_EQ(manager->getYAxis(), 0);

    MulverInputManager::setVisibility(false);
    keys.keyDown(platform::Key::Left);
    frame();
    EXPECT_FALSE(left().isPressed) << "hidden arrows take no keys";
}

} // namespace
