#include "game/world/cells/WorldGenerator.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "tests/game/world/TileWorldFixture.h"

#include <filesystem>

using namespace tile_test;

namespace {

/// Screens of each world's tiles drawn offscreen at the game's orthographic size. The written PNGs are for
/// looking at: set MULVER_TILE_SHOTS to a folder to keep them.
struct TileScreens : TileWorld {
    platform::Renderer renderer;
    platform::Camera* camera = nullptr;
    static constexpr platform::Color hole = {1, 0, 1, 1};

    TileScreens() {
        camera = &drawOffscreen(renderer, 3.5f);
        camera->background = hole;
    }
};

TEST_F(TileScreens, EveryWorldDrawsWithoutSeamsAtTheSurfaceAndDeepDown) {
    const char* worlds[] = {"grass", "ice", "cloud"};
    for (int world = 0; world < 3; ++world) {
        platform::Random random;
        random.seed(1234 + std::uint64_t(world));
        slot->activeFieldArray = WorldGenerator::createWorld(false, world, random);
        slot->worldTypeID = std::uint8_t(world);
        for (const int row : {2, 4000}) {
            SCOPED_TRACE(std::string(worlds[world]) + " row " + std::to_string(row));
            // A dug tunnel for the Mulver's row, so that the walls behind show too.
            for (int x = 20; x <= 26; ++x) set(x, row, MineralType::mineralNone);
            makeGrid(24, row);
            camera->object().setPosition(mulver->position() + platform::Vec2{0, 0.5f});
            frame();
            renderer.render();
            const auto file = shotFolder("MULVER_TILE_SHOTS") /
                              ("mulver-tiles-" + std::string(worlds[world]) + "-" + std::to_string(row) + ".png");
            ASSERT_TRUE(renderer.screenshot(file));
            const platform::Image image = renderer.readPixels();
            // Below the surface every pixel is a tile's: the background never shows through a seam.
            const int firstRow = row < 10 ? image.height * 2 / 3 : 0;
            int holes = 0;
            for (int y = firstRow; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    if (image.rgbaAt(x, y) == std::array<std::uint8_t, 4>{255, 0, 255, 255}) ++holes;
            EXPECT_EQ(holes, 0);
            dropGrid();
        }
    }
}

} // namespace
