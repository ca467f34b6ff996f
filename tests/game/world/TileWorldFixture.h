#pragma once

#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"

#include "tests/game/world/WorldFixture.h"

#include <stdexcept>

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

/// A game scene without screens: the facade with a slot of plain ground, the inactive scene controller, a
/// watched Mulver object and, once `makeGrid` runs, the tile grid built from the real tile template and sprites.
struct TileWorld : world_test::WorldFixture {
    StandInPlayer* player = nullptr;
    platform::SceneObject* mulver = nullptr;
    GameWorld* grid = nullptr;

    TileWorld() {
        player = &platform::SceneObject::create("Player").add<StandInPlayer>();
        makeInactiveController().playerObj = platform::Ref<Player>(player);
        mulver = &platform::SceneObject::create("Mulver");
    }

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
};

} // namespace tile_test
