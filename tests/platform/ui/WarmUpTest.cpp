/*
 * Checks that widgets under an inactive panel can be prepared before the panel is first shown. The
 * fixture puts a picture and a caption under a switched-off panel, and each test queues the panel
 * with UIRoot::warmUp and steps frames by hand. The work done is read from two counters: the sizes
 * the sprite library has cached for the picture and the number of times the caption was rendered.
 * Equal counters before and after a showing mean the showing had nothing left to prepare.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "tests/platform/ui/UIFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace ui_test;

namespace {

/// A hidden panel of a picture and a caption under a drawn root, with its sprite in a folder of its own.
struct WarmUp : UIFixture {
    std::filesystem::path folder;
    std::unique_ptr<SpriteLibrary> sprites;
    Renderer renderer;
    SceneObject* panel = nullptr;
    UISprite* picture = nullptr;
    Label* caption = nullptr;

    WarmUp() {
        // The process id and the test's name keep the folders of test processes running side by
        // side apart, since the destructor deletes the whole folder.
        folder =
            std::filesystem::temp_directory_path() / ("mulver-warmup-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "ui");
        std::ofstream(folder / "ui" / "badge.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><circle cx=\"32\" cy=\"32\" "
               "r=\"30\" fill=\"#e0a030\"/></svg>";
        sprites = std::make_unique<SpriteLibrary>(folder);
        renderer.createOffscreen(1024, 768);
        engine.addModule(renderer);
        SceneObject::create("UICamera").add<Camera>().projection = CameraProjection::Pixels;

        panel = &SceneObject::create("Panel", &root->object());
        picture = &widget<UISprite>("Picture", panel, {-100, 0}, {120, 120});
        picture->setSprite("ui/badge");
        caption = &widget<Label>("Caption", panel, {100, 0}, {300, 60});
        caption->text = "Upgrades";
        caption->fontSize = 30;
        panel->setActive(false);
    }
    ~WarmUp() override {
        // The renderer is a member here and is destroyed before the base part of the fixture, so
        // the engine has to let go of it first.
        engine.removeModule(renderer);
        std::filesystem::remove_all(folder);
    }
    std::size_t rasters() { return sprites->get("ui/badge").cachedSizes(); }
};

TEST_F(WarmUp, AHiddenPanelIsRasterisedAndLaidOutBeforeItsFirstShowing) {
    frames(2);
    EXPECT_EQ(rasters(), 0u) << "a hidden panel draws nothing";
    EXPECT_EQ(caption->renderCount(), 0);

    UIRoot::warmUp(*panel);
    EXPECT_EQ(UIRoot::widgetsToWarm(), 2u);
    frames(1);
    EXPECT_EQ(UIRoot::widgetsToWarm(), 0u);
    EXPECT_EQ(rasters(), 1u);
    EXPECT_EQ(caption->renderCount(), 1);
    EXPECT_FALSE(panel->activeInHierarchy()) << "warming shows nothing";

    panel->setActive(true);
    frames(2);
    EXPECT_EQ(rasters(), 1u) << "the first showing finds its picture at its size";
    EXPECT_EQ(caption->renderCount(), 1) << "and its text laid out";
}

TEST_F(WarmUp, WidgetsShownOrDestroyedBeforeTheirTurnAreLeftOut) {
    UIRoot::warmUp(*panel);
    // Both changes come before any frame has worked on the queue, so each widget drops out in its
    // own way: the caption is gone and the picture is drawn normally.
    caption->object().destroy();
    panel->setActive(true);
    frames(2);
    EXPECT_EQ(UIRoot::widgetsToWarm(), 0u);
    EXPECT_EQ(rasters(), 1u) << "the shown picture drew itself once, not again to warm up";
}

} // namespace
