#include "game/screens/hud/SceneGuards.h"
#include "game/state/RuvOruz.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The game's menu and world scenes from content over a stand-in boot scene, and no game facade: as when a
/// scene is opened on its own.
struct SceneGuards : testing::Test {
    platform::Engine engine;
    platform::ContentLoader content{MULVER_SOURCE_CONTENT_DIR};

    SceneGuards() {
        content.registerScenes(engine);
        engine.registerScene(0, "Boot",
                             [](platform::Scene& scene) { platform::SceneObject::create("Started", scene); });
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(1.f / 60);
    }
};

} // namespace

TEST_F(SceneGuards, AMenuOrWorldSceneOpenedWithoutTheGameStartsFromTheBootScene) {
    ASSERT_EQ(RuvOruz::get(), nullptr);
    // The scene's other parts still wake in that first frame and say what they miss.
    testing_support::ExpectLog noFacade("no facade for"), noModel("Resource not found: Players/mulver_"),
        noPlayer("Player doesn't exist");
    for (int scene = 1; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        engine.loadScene(scene);
        frames(3);
        EXPECT_EQ(engine.activeScene().buildIndex(), 0);
        EXPECT_NE(engine.findObject("Started"), nullptr);
    }
}
