#include "framework/facade/KVOPrefs.h"
#include "game/world/bases/BuildBaseScript.h"
#include "game/world/boss/BossController.h"
#include "game/world/boss/CageController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/storage/PosixFileSystem.h"

#include "tests/game/world/TileWorldFixture.h"

#include <filesystem>

using tile_test::TileWorld;

namespace {

/// The boss cave and a base site drawn offscreen at the game's orthographic size. The PNGs are for looking
/// at: set MULVER_TILE_SHOTS to a folder to keep them.
struct WorldLooks : TileWorld {
    platform::Renderer renderer;
    platform::Camera* camera = nullptr;

    WorldLooks() {
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        camera = &drawOffscreen(renderer, 3.5f);
    }
    std::filesystem::path shot(const std::string& name) const { return shotFolder("MULVER_TILE_SHOTS") / name; }
    /// Pixels of the picture that differ from an empty cave drawn the same way, from pixel row `fromRow` down.
    static int changedPixels(const platform::Image& a, const platform::Image& b, int fromRow = 0) {
        int changed = 0;
        for (int y = fromRow; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) changed += a.rgbaAt(x, y) != b.rgbaAt(x, y);
        return changed;
    }
};

} // namespace

TEST_F(WorldLooks, TheBossStandsOnTheCaveFloorInEachOfItsStates) {
    auto& cave = loader.instantiate("World/BossCave");
    BossController& boss = *cave.get<CageController>()->bossObject;
    makeGrid(15, 10005);
    camera->object().setPosition({17, BossController::START_POSITION.y + 2.4f});
    frame();
    renderer.render();
    const platform::Image empty = renderer.readPixels();

    boss.object().setActive(true);
    boss.object().setPosition(BossController::START_POSITION);
    // The cave floor (the bottom of row 10007) in pixels, a little below for the outlines of the feet.
    const float pixelsPerUnit = 720 / (2 * 3.5f);
    const int belowFloor = int(360 + (2.4f + 0.02f + 0.15f) * pixelsPerUnit);
    for (const char* state : {"Idle", "Attack", "Jump", "Win", "Dead"}) {
        boss.animDevil->play(state);
        // Long enough for the one-shot states to settle in their last pose.
        for (int i = 0; i < 90; ++i) frame();
        renderer.render();
        ASSERT_TRUE(renderer.screenshot(shot(std::string("mulver-boss-") + state + ".png")));
        const platform::Image drawn = renderer.readPixels();
        // A boss of about 2.5 by 3 units covers a good share of a 7-unit-high view.
        EXPECT_GT(changedPixels(empty, drawn), 1280 * 720 / 20) << state;
        EXPECT_LT(changedPixels(empty, drawn, belowFloor), 1280 * 2) << state << " sinks into the floor";
    }
}

TEST_F(WorldLooks, ARuinedAndABuiltBaseStandOnTheirFloor) {
    makeGrid(20, 100);
    camera->object().setPosition({1.28f * 20, -1.28f * 100 + 0.5f});
    frame();
    renderer.render();
    const platform::Image empty = renderer.readPixels();
    auto& ruin = loader.instantiate("World/BaseSite");
    ruin.get<BuildBaseScript>()->createBase({17, 100}, 0);
    auto& built = loader.instantiate("World/BaseSite");
    built.get<BuildBaseScript>()->isAlreadyBuild = true;
    built.get<BuildBaseScript>()->createBase({23, 100}, 1);
    // The sites write their cells without refreshing tiles: the scene lays the grid out after them.
    grid->repositionWorld();
    frame();
    renderer.render();
    ASSERT_TRUE(renderer.screenshot(shot("mulver-bases.png")));
    EXPECT_GT(changedPixels(empty, renderer.readPixels()), 1280 * 720 / 20);
}
