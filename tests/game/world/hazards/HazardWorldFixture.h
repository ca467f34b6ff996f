#pragma once

#include "framework/facade/KVOPrefs.h"
#include "framework/logging/KVOConst.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/WorldPartsState.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/MulverMove.h"
#include "game/world/mulver/Player.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"

#include "tests/game/world/TileWorldFixture.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace hazard_test {

/// A game scene without its start sequence: the facade with a slot of plain ground and content to load
/// screens from, the scene controller (created, never started, so time runs), and the Mulver's player
/// object with a model as its movement sees it, left inactive: only the model's cell lookups are used.
struct HazardWorld : testing::Test {
    platform::test::TemporaryFolder dataFolder;
    platform::Engine engine;
    platform::PhysicsWorld physics{engine};
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    GameSaveData* slot = nullptr;
    std::shared_ptr<WorldPartsState> parts = std::make_shared<WorldPartsState>();
    GameController* controller = nullptr;
    Player* player = nullptr;

    HazardWorld() {
        KVOConst::isClosing = false;
        RuvOruz::isUserFrozen = false;
        tile_test::checkSpritesIn(&sprites);
        KVO::setPersistentDataPath(dataFolder.path());
        KVOConst::gameSavePath = dataFolder.path() + "/";
        KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
        KVO::setContentLoader(&loader);
        platform::SceneObject::create("Facade").add<RuvOruz>();
        slot = RuvOruz::game();
        slot->activeFieldArray = WorldCells(100, CellColumn(10000, toCell(MineralType::mineralField)));
        parts->changed.assign(20, false);
        slot->worldParts = parts;
        slot->activeProgressBars = std::vector<float>{100, 100};
        player = &platform::SceneObject::create("Player").add<tile_test::StandInPlayer>();
        auto& model = platform::SceneObject::create("Model");
        model.setActive(false);
        auto& move = model.add<MulverMove>();
        move.playerObj = platform::Ref(player);
        player->playerMove = platform::Ref(&move);
        controller = &platform::SceneObject::create("GameController").add<GameController>();
        controller->setEnabled(false);
        controller->playerObj = platform::Ref(player);
        engine.setTimeScale(1);
    }
    ~HazardWorld() override {
        RuvOruz::isUserFrozen = false;
        RuvOruz::isBossMode = false;
        tile_test::checkSpritesIn(nullptr);
        KVO::setContentLoader(nullptr);
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
    }

    void set(int x, int y, MineralType code) {
        (*(*slot->activeFieldArray)[std::size_t(x)])[std::size_t(y)] = toCell(code);
    }
    MineralType at(int x, int y) const { return GameWorldHelper::getWorld(x, y); }
    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void run(float seconds, float step = 1.f / 60) {
        for (float t = 0; t < seconds; t += step) frame(step);
    }
};

} // namespace hazard_test
