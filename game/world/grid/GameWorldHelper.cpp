/*
 * Turns world coordinates into a byte of the active slot's column arrays, and keeps the save marks
 * and the visible tile in step with that byte. Game code that changes a cell goes through
 * updateWorld, which tests protection and hands over to reinitFieldFor: store and mark under the
 * facade's lock, then unlock, then refresh the tile and the colliders. setWorld takes a shorter
 * path that ends with the stored byte and its marks.
 */
#include "game/world/grid/GameWorldHelper.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/tiles/Field.h"

#include <mutex>

MineralType GameWorldHelper::getWorld(int x, int y) {
    const GameSaveData* slot = RuvOruz::game();
    const WorldCells* cells = slot && slot->activeFieldArray ? &*slot->activeFieldArray : nullptr;
    return WorldLogic::readField(cells, x, y, slot ? slot->isBossDead : 0);
}

bool GameWorldHelper::isEmptyInWorld(int x, int y) { return WorldLogic::isEmptyField(getWorld(x, y)); }

bool GameWorldHelper::isEmptyForStones(int x, int y) { return WorldLogic::isEmptyForStones(getWorld(x, y)); }

// The array is indexed by column first, and a column may itself be null, so both levels are
// tested. The pointer leads straight into the slot's data: writing through it changes what gets
// saved.
std::uint8_t* GameWorldHelper::storedCell(int x, int y) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot || !slot->activeFieldArray || x < 0 || y < 0) return nullptr;
    auto& cells = *slot->activeFieldArray;
    if (std::size_t(x) >= cells.size() || !cells[std::size_t(x)]) return nullptr;
    auto& column = *cells[std::size_t(x)];
    return std::size_t(y) < column.size() ? &column[std::size_t(y)] : nullptr;
}

std::uint8_t GameWorldHelper::getFromArray(int x, int y) {
    const std::uint8_t* cell = storedCell(x, y);
    return cell ? *cell : toCell(MineralType::mineralImmortal);
}

// Protection is judged on the raw stored byte, while getWorld also feeds the boss-dead flag into
// its answer.
bool GameWorldHelper::updateWorld(MineralType newValue, int x, int y) {
    if (!WorldLogic::isInsideWorld(x, y) || WorldLogic::isProtectedField(getFromArray(x, y))) return false;
    reinitFieldFor(newValue, x, y);
    return true;
}

void GameWorldHelper::reinitFieldFor(MineralType newValue, int x, int y) {
    bool changed = false;
    // An equal value skips the lock and the marks but still reaches the tile check below, which
    // lets updateActualStatus bring a stale tile up to date.
    if (getFromArray(x, y) != toCell(newValue)) {
        std::uint8_t* cell = storedCell(x, y);
        RuvOruz* facade = RuvOruz::get();
        if (!cell || !facade) return;
        std::lock_guard guard(facade->lockThis);
        *cell = toCell(newValue);
        RuvOruz::game()->markFieldChanged(y);
        facade->markDigProgress();
        changed = true;
    }
    // The lock is released: a tile clearing a stale state writes again.
    GameWorld* world = GameController::getGameWorld();
    if (!world) return;
    // getField gives null for a cell that no tile shows at the moment; the stored byte is then the
    // whole change.
    if (Field* tile = world->getField(x, y); tile && tile->fieldType != newValue) tile->refreshField();
    if (changed) world->updateCollidersAround(x, y);
}

bool GameWorldHelper::setWorld(int x, int y, MineralType newValue) {
    if (!WorldLogic::isInsideWorld(x, y)) return false;
    RuvOruz* facade = RuvOruz::get();
    std::uint8_t* cell = storedCell(x, y);
    if (!facade || !cell) return false;
    try {
        std::lock_guard guard(facade->lockThis);
        if (*cell != toCell(newValue)) {
            *cell = toCell(newValue);
            RuvOruz::game()->markFieldChanged(y);
            facade->markDigProgress();
        }
        return true;
    } catch (const std::exception& e) {
        KVOLogController::logexc(e, "Error in setWorld");
        return false;
    }
}

// Takes the value that getWorld reports, so where this differs from the stored byte, the byte is
// rewritten as well.
void GameWorldHelper::updateActualStatus(int x, int y) {
    if (WorldLogic::isInsideWorld(x, y)) reinitFieldFor(getWorld(x, y), x, y);
}
