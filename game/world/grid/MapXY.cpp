/*
 * Clones the template tile into a pool of mapX * mapY tiles and translates between pool cells,
 * scene positions and world cells. Creation fixes the tile size, lets the subclass choose the
 * pool's dimensions and only then builds the tiles. Later moves arrive through updateItem, while a
 * jump or a wider pool goes through repositionWorld for a full layout.
 */
#include "game/world/grid/MapXY.h"

#include "game/state/RuvOruz.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "platform/scene/Clone.h"

MULVER_REGISTER_COMPONENT(MapXY)

void MapXY::describe(platform::Describe<MapXY>& d) {
    d.field("worldParentObj", &MapXY::worldParentObj).field("oneLineXObj", &MapXY::oneLineXObj);
}

void MapXY::onCreated() {
    oneObjectSize = RuvOruz::worldBoxSize;
    // Has to run before createGameWorld, which multiplies the mapX and mapY that the subclass sets
    // here.
    onAwake();
    createGameWorld();
}

void MapXY::createGameWorld() {
    // The list is static and shared, so entries from an earlier grid are dropped before new tiles
    // are built.
    FieldActionsScript::activeTiles.clear();
    prevPositionX = prevPositionY = 0;
    updateNumberPerSecond = 1;
    if (!oneLineXObj) return;
    addTiles(mapX * mapY);
    oneLineXObj->object().setActive(false);
    initReplacebleList();
}

void MapXY::addTiles(int count) {
    platform::SceneObject& original = oneLineXObj->object();
    objectArray.reserve(objectArray.size() + std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        platform::SceneObject& copy = platform::clone(original, worldParentObj.get());
        Field* tile = copy.get<Field>();
        if (tile) {
            tile->initAsField(0, 0, false);
            addObject(*tile);
        } else {
            // A clone without a Field still takes a place, so the array grows by exactly `count`
            // entries' worth of clones.
            objectArray.emplace_back(nullptr);
        }
        copy.setLocalScale({1, 1});
        copy.setActive(true);
    }
}

void MapXY::addColumns(int columns) {
    if (columns <= 0 || !oneLineXObj) return;
    // Only the new columns are built: with 14 rows, widening 8 columns by 2 adds 28 tiles, and
    // mapX becomes 10.
    addTiles(columns * mapY);
    mapX += columns;
    // A full layout assigns every tile its cell by its index, whatever cells the tiles had.
    repositionWorld();
}

platform::Vec2 MapXY::newPositionFor(int newPositionX, int newPositionY) const {
    return {float(newPositionX * getObjectWidth()), float(newPositionY * getObjectHeight())};
}

void MapXY::updateItem(IReplacebleXYObject& objectToUpdate, int newPosX, int newPosY) {
    // The sign flips because world rows count downwards: pool row -3 shows world row 3.
    if (auto* tile = dynamic_cast<FieldInterface*>(&objectToUpdate)) tile->initAsField(newPosX, -newPosY, true);
}

void MapXY::repositionWorld() {
    if (!movableObject) return;
    const platform::Vec2 watched = movableObject->position();
    prevPositionX = poolMath::cellOf(watched.x, getObjectWidth());
    prevPositionY = poolMath::cellOf(watched.y, getObjectHeight());
    forceUpdateAll();
}
