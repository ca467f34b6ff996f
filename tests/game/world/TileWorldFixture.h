#pragma once

#include "framework/logging/KVOConst.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/WorldPartsState.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"

#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tile_test {

/// The Mulver as the tiles see it: it records what hits it.
class StandInPlayer : public Player {
    MULVER_COMPONENT(StandInPlayer, Player)
public:
    std::vector<float> groundHits;
    int stoneHits = 0;
    void hitToGround(float damage) override { groundHits.push_back(damage); }
    void hitToStone(platform::SceneObject&) override { ++stoneHits; }
};

/// Content names only sprites of `library` while it is set.
void checkSpritesIn(platform::SpriteLibrary* library);

/// A game scene without screens: the facade with a slot of plain ground, the scene controller, a watched
/// Mulver object and, once `makeGrid` runs, the tile grid built from the real tile template and sprites.
struct TileWorld : testing::Test {
    platform::test::TemporaryFolder dataFolder;
    platform::Engine engine;
    platform::PhysicsWorld physics{engine};
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    RuvOruz* facade = nullptr;
    GameSaveData* slot = nullptr;
    std::shared_ptr<WorldPartsState> parts = std::make_shared<WorldPartsState>();
    GameController* controller = nullptr;
    StandInPlayer* player = nullptr;
    platform::SceneObject* mulver = nullptr;
    GameWorld* grid = nullptr;

    TileWorld() {
        KVOConst::isClosing = false;
        Player::playerSpeedY = 0;
        RuvOruz::blockControllAfterHit = false;
        checkSpritesIn(&sprites);
        KVO::setPersistentDataPath(dataFolder.path());
        KVOConst::gameSavePath = dataFolder.path() + "/";
        facade = &platform::SceneObject::create("Facade").add<RuvOruz>();
        slot = RuvOruz::game();
        // A living Mulver: the scene controller pauses a scene whose Mulver has no life or fuel.
        slot->activeProgressBars = std::vector<float>{100, 10};
        slot->activeFieldArray = WorldCells(100, CellColumn(10000, toCell(MineralType::mineralField)));
        parts->changed.assign(20, false);
        slot->worldParts = parts;
        auto& playerObject = platform::SceneObject::create("Player");
        player = &playerObject.add<StandInPlayer>();
        // The scene's controller stays inactive: its screens, start sequence and per-frame checks are not under
        // test; it only answers for the grid and the Mulver.
        auto& controllerObject = platform::SceneObject::create("GameController");
        controllerObject.setActive(false);
        controller = &controllerObject.add<GameController>();
        GameController::instance = controller;
        controller->playerObj = platform::Ref<Player>(player);
        mulver = &platform::SceneObject::create("Mulver");
    }
    ~TileWorld() override {
        checkSpritesIn(nullptr);
        if (GameController::instance == controller) GameController::instance = nullptr;
        KVOConst::gameSavePath.clear();
        KVO::setPersistentDataPath({});
    }

    void set(int x, int y, MineralType code) {
        (*(*slot->activeFieldArray)[std::size_t(x)])[std::size_t(y)] = toCell(code);
    }
    MineralType at(int x, int y) const { return GameWorldHelper::getWorld(x, y); }

    /// The Mulver's position for standing in cell (x, y).
    static platform::Vec2 cellPosition(int x, int y) { return GameWorld::getRecountedFieldPos(x, y); }

    /// Builds the grid around the Mulver at cell (x, y) and lays it out.
    GameWorld& makeGrid(int x, int y, int mapX = 8, int mapY = 14) {
        mulver->setPosition(cellPosition(x, y));
        auto& tiles = platform::SceneObject::create("Tiles");
        auto& tileTemplate = loader.instantiate("World/Field", &tiles);
        auto& gridObject = platform::SceneObject::create("Grid");
        gridObject.setActive(false);
        grid = &gridObject.add<GameWorld>();
        grid->mapX = mapX;
        grid->mapY = mapY;
        grid->movableObject = platform::Ref(mulver);
        grid->worldParentObj = platform::Ref(&tiles);
        grid->oneLineXObj = platform::Ref(tileTemplate.get<Field>());
        controller->gameWorldObj = platform::Ref(grid);
        gridObject.setActive(true);
        grid->repositionWorld();
        return *grid;
    }
    /// Destroys the grid and its tiles.
    void dropGrid() {
        grid->worldParentObj->destroy();
        grid->object().destroy();
        frame();
    }
    Field& tile(int x, int y) const {
        Field* found = grid->getField(x, y);
        if (!found) throw std::runtime_error("no tile shows that cell");
        return *found;
    }

    void frame(float seconds = 1.f / 60) { engine.runFrame(seconds); }
    void run(float seconds, float step = 1.f / 60) {
        for (float t = 0; t < seconds; t += step) frame(step);
    }
};

} // namespace tile_test
