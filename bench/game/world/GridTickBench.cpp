/*
 * Measures one tick of the tile behaviours on a 3,500-tile grid, once over the registry of active
 * tiles and once over the whole pool. Both benchmarks build the same GridScene outside the timed
 * loop and differ only in the static switch FieldActionsScript::useActiveTileRegistry. Since that
 * switch is shared by the process, each sets it before its loop.
 */
#include "framework/facade/KVO.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace {

/// A grid of 70 x 50 tiles from the real tile template over plain ground with a few dozen hazards in view.
struct GridScene {
    // The engine is declared first because the members below it are initialised in order, and the
    // physics world takes a reference to it.
    platform::Engine engine;
    platform::PhysicsWorld physics{engine};
    platform::SpriteLibrary sprites{MULVER_SOURCE_CONTENT_DIR "/sprites"};
    platform::ContentLoader loader{MULVER_SOURCE_CONTENT_DIR};
    GameWorld* grid = nullptr;

    GridScene() {
        platform::SceneObject::create("Facade").add<RuvOruz>();
        GameSaveData* slot = RuvOruz::game();
        // The world is 100 columns of 10,000 cells, all plain mineral field. Every second column
        // from 20 to 78 then gets one lava cell at row 520, which makes 30 hazards.
        slot->activeFieldArray = WorldCells(100, CellColumn(10000, toCell(MineralType::mineralField)));
        for (int x = 20; x < 80; x += 2)
            (*(*slot->activeFieldArray)[std::size_t(x)])[520] = toCell(MineralType::mineral_lawa_0);
        auto& controller = platform::SceneObject::create("GameController").add<GameController>();
        auto& mulver = platform::SceneObject::create("Mulver");
        // Column 50, row 520 in tiles of 1.28 units, so (64, -665.6). The hazards lie at most 30
        // columns away, within half the grid's width of 35.
        mulver.setPosition({1.28f * 50, -1.28f * 520});
        auto& tiles = platform::SceneObject::create("Tiles");
        auto& tileTemplate = loader.instantiate("World/Field", &tiles);
        auto& gridObject = platform::SceneObject::create("Grid");
        // The grid component is added while its object is inactive, so its size and references are
        // all in place before activation.
        gridObject.setActive(false);
        grid = &gridObject.add<GameWorld>();
        grid->mapX = 70;
        grid->mapY = 50;
        grid->movableObject = platform::Ref(&mulver);
        grid->worldParentObj = platform::Ref(&tiles);
        grid->oneLineXObj = platform::Ref(tileTemplate.get<Field>());
        controller.gameWorldObj = platform::Ref(grid);
        gridObject.setActive(true);
        grid->repositionWorld();
    }
};

/// One tick of the tile behaviours over the registry of active tiles (about 30 of 3,500).
void gridTickActiveTiles(benchmark::State& state) {
    GridScene scene;
    FieldActionsScript::useActiveTileRegistry = true;
    for (auto _ : state) scene.grid->updateFieldActions();
    state.counters["active"] = double(FieldActionsScript::activeTiles.Count());
}

/// The baseline: the same tick walking every pooled tile.
void gridTickEveryTile(benchmark::State& state) {
    GridScene scene;
    FieldActionsScript::useActiveTileRegistry = false;
    for (auto _ : state) scene.grid->updateFieldActions();
    // Puts the switch back to the registry for whatever runs later in the same process.
    FieldActionsScript::useActiveTileRegistry = true;
    state.counters["tiles"] = double(scene.grid->getObjectsSize());
}

} // namespace

BENCHMARK(gridTickActiveTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(gridTickEveryTile)->Unit(benchmark::kMicrosecond);
