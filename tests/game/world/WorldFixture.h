#pragma once

#include "framework/logging/KVOConst.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/WorldPartsState.h"
#include "game/world/grid/GameWorldHelper.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include <cmath>

#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace world_test {

/// A game scene without its start sequence: the facade with a slot of plain ground and a living Mulver's bars,
/// the real sprites and content, with every sprite that content names checked against the sprites.
struct WorldFixture : testing::Test {
    platform::test::TemporaryFolder dataFolder;
    platform::Engine engine;
    platform::PhysicsWorld physics{engine};
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    RuvOruz* facade = nullptr;
    GameSaveData* slot = nullptr;
    std::shared_ptr<WorldPartsState> parts = std::make_shared<WorldPartsState>();
    GameController* controller = nullptr;

    /// Whether the facade gets preferences in the data folder and content to load screens from.
    enum class Screens { none, loadable };
    explicit WorldFixture(Screens screens = Screens::none);
    ~WorldFixture() override;

    /// The scene's controller, left inactive: its start sequence, screens and per-frame checks are not under
    /// test; it only answers for the grid and the Mulver.
    GameController& makeInactiveController();
    /// Draws the scene offscreen at 1280 x 720 through a main camera of the given orthographic size.
    platform::Camera& drawOffscreen(platform::Renderer& renderer, float orthographicSize);
    /// Where pictures go: the folder that the environment variable `keep` names, else the temporary folder.
    static std::filesystem::path shotFolder(const char* keep);

    void set(int x, int y, MineralType code) {
        (*(*slot->activeFieldArray)[std::size_t(x)])[std::size_t(y)] = toCell(code);
    }
    MineralType at(int x, int y) const { return GameWorldHelper::getWorld(x, y); }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void run(float seconds, float step = 1.f / 60) {
        const int frames = int(std::ceil(seconds / step - 1e-3f));
        for (int i = 0; i < frames; ++i) frame(step);
    }
};

} // namespace world_test
