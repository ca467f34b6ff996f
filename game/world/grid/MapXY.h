#pragma once

#include "framework/pools/IMapXYReplaceable.h"

class Field;

/// The recycling pool over world cells: builds its tiles from a template tile and hands every tile the pool
/// moves to its new cell. Pool rows grow upwards: pool cell (px, py) shows world cell (px, -py), and its tile
/// is centred on (1.28 px, 1.28 py).
class MapXY : public IMapXYReplaceable {
    MULVER_COMPONENT(MapXY, IMapXYReplaceable)
public:
    static void describe(platform::Describe<MapXY>& d);

    /// The parent of every tile: hiding it hides the grid.
    platform::Ref<platform::SceneObject> worldParentObj;
    /// The template tile; cloned mapX * mapY times, then hidden.
    platform::Ref<Field> oneLineXObj;

    void createGameWorld();
    /// Widens the pool by `columns` columns of new tiles and lays it out again.
    void addColumns(int columns);
    /// Re-centres on the watched transform after a jump: the next tick finds no crossing.
    void repositionWorld();

    platform::Vec2 newPositionFor(int newPositionX, int newPositionY) const override;
    void updateItem(IReplacebleXYObject& objectToUpdate, int newPosX, int newPosY) override;
    /// Sizes the pool before the tiles are built.
    virtual void onAwake() = 0;

    void onCreated() override;

private:
    void addTiles(int count);
};
