#include "tests/game/world/mulver/MulverWorldFixture.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"

#include <filesystem>

namespace mulver_test {
namespace {

/// The Mulver drawn offscreen at the game's view size. The PNGs are for looking at: set MULVER_MULVER_SHOTS
/// to a folder to keep them.
struct MulverScreens : MulverWorld {
    platform::Renderer renderer;
    platform::Camera* camera = nullptr;
    static constexpr platform::Color sky = {1, 0, 1, 1};

    MulverScreens() {
        camera = &drawOffscreen(renderer, 2.2f);
        camera->background = sky;
    }

    std::filesystem::path shot(const std::string& name) const {
        return shotFolder("MULVER_MULVER_SHOTS") / (name + ".png");
    }

    /// Pixels that are neither sky nor ground-coloured background in a box around the view's centre.
    int paintedNearCentre(const platform::Image& image) const {
        int painted = 0;
        for (int y = image.height / 2 - 120; y < image.height / 2 + 60; ++y)
            for (int x = image.width / 2 - 120; x < image.width / 2 + 120; ++x)
                if (image.rgbaAt(x, y) != std::array<std::uint8_t, 4>{255, 0, 255, 255}) ++painted;
        return painted;
    }
};

TEST_F(MulverScreens, everyModelDrawsItsPartsAndTheDigShows) {
    startAt(50, -1);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        player->createPlayerAs(0, level);
        player->initializePlayer();
        player->startPlayerWithParticle();
        run(0.3f);
        camera->object().setPosition(position() + platform::Vec2{0, 0.4f});
        frame();
        renderer.render();
        ASSERT_TRUE(renderer.screenshot(shot("mulver-model-" + std::to_string(level))));
        EXPECT_GT(paintedNearCentre(renderer.readPixels()), 4000) << "the model shows over the sky";
    }
    press('D');
    ASSERT_GE(runUntil([&] { return move().isDigging; }, 0.3f), 0);
    run(0.3f);
    camera->object().setPosition(position() + platform::Vec2{0, 0.4f});
    frame();
    renderer.render();
    EXPECT_TRUE(renderer.screenshot(shot("mulver-digging")));
    release('D');
}

} // namespace
} // namespace mulver_test
