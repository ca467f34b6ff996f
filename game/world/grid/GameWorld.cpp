/*
 * Ties the pooled tile grid to the screen and to the tiles' own updates. The column count is
 * computed from the camera at wake-up, and later screen changes can only widen the pool. Cell rows
 * grow downwards while world y falls, so lookups and positions negate y. Per-tile actions run
 * either through the base class or over a snapshot of the active-tile registry.
 */
#include "game/world/grid/GameWorld.h"

#include "framework/cameras/KVOCamera2DFollow.h"
#include "game/state/RuvOruz.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldActionsScript.h"
#include "platform/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

MULVER_REGISTER_COMPONENT(GameWorld)

Field* GameWorld::getField(int x, int y) const {
    // The pool is keyed by negated rows: cell (3, 5) is looked up as (3, -5).
    IReplacebleXYObject* found = getFieldFor(x, -y);
    if (!found) return nullptr;
    auto* tile = dynamic_cast<Field*>(found);
    if (!tile) throw std::logic_error("GameWorld: a pooled object is not a Field");
    return tile;
}

platform::Vec2 GameWorld::getRecountedFieldPos(int x, int y) {
    return {RuvOruz::worldBoxSize.x * float(x), -(RuvOruz::worldBoxSize.y * float(y))};
}

// Never returns less than `current`, so a wider layout survives a narrower screen.
int GameWorld::columnsFor(platform::Vec2 screenPixels, float visibleHeight, int current, float lead) {
    int columns = current;
    const float ratio = screenPixels.x > 0 ? screenPixels.y / screenPixels.x : 0;
    // A 4:3 screen takes at least 12; more from content stay, or the look-ahead would run off the tiles.
    if (ratio > 0.74f && ratio < 0.76f) columns = std::max(columns, 12);
    const float aspect = screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.7777778f;
    // The lead counts twice because the camera can run ahead to either side.
    const float across = visibleHeight * aspect + 2 * std::abs(lead);
    // Partial tiles round up, then four spare columns are added: 12.4 tiles across gives 13, then
    // 17, and the next step makes it an even 18.
    int needed = int(std::ceil(across / RuvOruz::worldBoxSize.x)) + 4;
    if (needed % 2 != 0) ++needed;
    return needed > columns ? needed : columns;
}

// An orthographic size is half the view height, hence the doubling; without such a main camera the
// height falls back to 7.
float GameWorld::visibleHeight() {
    const platform::Camera* camera = platform::Camera::main();
    return camera && camera->projection == platform::CameraProjection::Orthographic ? 2 * camera->orthographicSize : 7;
}

float GameWorld::cameraLead() {
    const platform::Camera* camera = platform::Camera::main();
    const KVOCamera2DFollow* follow = camera ? camera->object().get<KVOCamera2DFollow>() : nullptr;
    return follow ? std::abs(follow->lookAheadFactor) + std::abs(follow->offset.x) : 0;
}

void GameWorld::onAwake() {
    laidOutFor = platform::Camera::outputSize();
    mapX = columnsFor(laidOutFor, visibleHeight(), mapX, cameraLead());
}

void GameWorld::onUpdate() {
    const platform::Vec2 screen = platform::Camera::outputSize();
    if (screen == laidOutFor) return;
    laidOutFor = screen;
    // Only a whole pool may widen: the layout needs mapX * mapY tiles.
    if (getObjectsSize() != mapX * mapY) return;
    const int needed = columnsFor(screen, visibleHeight(), mapX, cameraLead());
    if (needed > mapX) addColumns(needed - mapX);
}

void GameWorld::pauseResumeGameWorld(bool isPause) {
    if (worldParentObj) worldParentObj->setActive(!isPause);
}

// Refreshes the eight neighbours but not (x, y) itself; cells with no pooled tile are skipped.
void GameWorld::updateCollidersAround(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                if (Field* tile = getField(x + dx, y + dy)) tile->updateColliders();
}

void GameWorld::refreshReplacableField(IReplacebleXYObject& ro) {
    if (auto* tile = dynamic_cast<Field*>(&ro)) tile->refreshField();
}

void GameWorld::updateActionForReplacableField(IReplacebleXYObject& ro) {
    if (auto* tile = dynamic_cast<Field*>(&ro)) tile->updateFieldActions();
}

void GameWorld::updateFieldActions() {
    if (!FieldActionsScript::useActiveTileRegistry) {
        IMapXYReplaceable::updateFieldActions();
        return;
    }
    // Pruning comes first so the snapshot starts without dead entries.
    FieldActionsScript::pruneDestroyedTiles();
    FieldActionsScript::activeTiles.snapshotTo(tilesToTick);
    // Components attach, detach and change cells during the walk; a tile that joins now ticks next time.
    for (const auto& entry : tilesToTick) {
        // A tile destroyed earlier in this walk yields null here, and one that has lost its
        // component type is passed over.
        FieldActionsScript* host = entry.get();
        if (!host || !host->hasComponentType()) continue;
        if (Field* tile = host->getParent()) tile->updateFieldActions();
    }
}
