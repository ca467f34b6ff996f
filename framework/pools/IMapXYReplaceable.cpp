/*
 * Keeps a window of reused objects around a watched transform in two dimensions. onFrame throttles
 * by real time and calls customUpdate, which handles columns first, then rows, then the per-object
 * work. A changed watched cell becomes a number of line moves, and each move carries the outermost
 * storage line across the whole window to the opposite side. Objects keep their list index and
 * change only their cell, so the window stays a cyclic shift of the storage grid, and the lookups
 * depend on that. prevPositionX and prevPositionY have to match the cell the window was laid out
 * for, because later moves are relative to them.
 */
#include "framework/pools/IMapXYReplaceable.h"

#include "framework/logging/KVOLogController.h"
#include "platform/scene/Engine.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(IMapXYReplaceable)

namespace {

/// The remainder of a floored division: 0..count-1 for any sign of `value`.
int wrap(std::int64_t value, int count) { return int(((value % count) + count) % count); }

} // namespace

void IMapXYReplaceable::describe(platform::Describe<IMapXYReplaceable>& d) {
    d.field("oneObjectSize", &IMapXYReplaceable::oneObjectSize)
        .field("mapX", &IMapXYReplaceable::mapX)
        .field("mapY", &IMapXYReplaceable::mapY)
        .field("movableObject", &IMapXYReplaceable::movableObject);
}

void IMapXYReplaceable::addObject(IReplacebleXYObject& newObject) {
    // Read before the append, so the ID equals the list index the object is about to get.
    newObject.objectID = int(objectArray.size());
    objectArray.emplace_back(&newObject);
}

void IMapXYReplaceable::initReplacebleList() {
    timerWaiting = 0;
    forceUpdateAll();
}

std::int64_t IMapXYReplaceable::watchedColumn() const {
    return poolMath::cellOf(movableObject->position().x, getObjectWidth());
}

std::int64_t IMapXYReplaceable::watchedRow() const {
    return poolMath::cellOf(movableObject->position().y, getObjectHeight());
}

platform::Vec2 IMapXYReplaceable::newPositionFor(int newPositionX, int newPositionY) const {
    const double width = getObjectWidth(), height = getObjectHeight();
    return {float((newPositionX + 1.0) * width - 0.5 * width), float((newPositionY + 1.0) * height - 0.5 * height)};
}

// Puts object i + j * mapX at cell (firstColumn + i, firstRow + j), which undoes any cyclic shift
// left by earlier moves. With mapX 70 and watched column 10 the columns run from -24 to 45.
void IMapXYReplaceable::forceUpdateAll() {
    if (objectArray.empty() || !movableObject) return;
    // Above row 0 the window stays where row 0 puts it.
    const auto firstColumn = int(watchedColumn() + 1 - mapX / 2);
    // With mapY 50, watched row 7 counts as 0 and gives rows -26 to 23, while row -10 gives rows
    // -36 to 13.
    const auto firstRow = int(std::min<std::int64_t>(watchedRow(), 0) - 1 - mapY / 2);
    for (int i = 0; i < mapX; ++i)
        for (int j = 0; j < mapY; ++j) {
            IReplacebleXYObject* item = slot(std::size_t(i) + std::size_t(j) * std::size_t(mapX));
            if (!item) continue;
            const int x = firstColumn + i, y = firstRow + j;
            // Runs while the object still holds its old cell and position; updateItem below
            // already sees the new ones.
            item->clearObject();
            item->object().setPosition(newPositionFor(x, y));
            item->objectPositionX = x;
            item->objectPositionY = y;
            updateItem(*item, x, y);
        }
    onRefreshWorldItems();
}

// Relies on the cyclic order of the storage lines. In a 4 by 3 pool whose object 0 stands for (10,
// -5), cell (9, -4) wraps to storage column 3 and storage row 1, so the index is 3 + 4 * 1 = 7.
int IMapXYReplaceable::poolIndexFor(int x, int y, int firstX, int firstY, int mapX, int mapY) {
    return wrap(std::int64_t(x) - firstX, mapX) + mapX * wrap(std::int64_t(y) - firstY, mapY);
}

IReplacebleXYObject* IMapXYReplaceable::getFieldFor(int x, int y) const {
    // The size checks also keep wrap from dividing by zero.
    if (mapX <= 0 || mapY <= 0 || objectArray.size() < std::size_t(mapX) * std::size_t(mapY)) return nullptr;
    const IReplacebleXYObject* first = slot(0);
    if (!first) return nullptr;
    IReplacebleXYObject* found =
        slot(std::size_t(poolIndexFor(x, y, first->objectPositionX, first->objectPositionY, mapX, mapY)));
    // Wrapping gives a valid index even for a cell outside the window, so the object's own cell
    // decides. With 4 columns starting at 10, column 14 wraps to storage column 0, whose object
    // stands for 10, and the answer is null.
    return found && found->objectPositionX == x && found->objectPositionY == y ? found : nullptr;
}

IReplacebleXYObject* IMapXYReplaceable::getObjectAt(int posX, int posY) const {
    // Widened before the multiplication, so large arguments cannot overflow int ahead of the range
    // check.
    const std::int64_t index = posX + std::int64_t(posY) * mapX;
    if (index < 0 || index >= std::int64_t(objectArray.size())) {
        KVOLogController::logw("WRONG ID: " + std::to_string(index) + " [" + std::to_string(posX) + " " +
                               std::to_string(posY) + "]");
        return nullptr;
    }
    return slot(std::size_t(index));
}

// Searches storage row 0 only, because the objects of a storage column share one cell column. The
// result therefore marks the column, not the watched row.
IReplacebleXYObject* IMapXYReplaceable::recountUserPosX(std::int64_t userPosition) const {
    for (int i = 0; i < mapX; ++i)
        if (auto* item = slot(std::size_t(i)); item && item->objectPositionX == userPosition) return item;
    return nullptr;
}

// The counterpart for rows: steps through storage column 0 with a stride of mapX.
IReplacebleXYObject* IMapXYReplaceable::recountUserPosY(std::int64_t userPosition) const {
    for (int j = 0; j < mapY; ++j)
        if (auto* item = slot(std::size_t(j) * std::size_t(mapX)); item && item->objectPositionY == userPosition)
            return item;
    return nullptr;
}

IMapMoveDirection IMapXYReplaceable::checkIfNeedToUpdateX(std::int64_t& difference) {
    difference = 0;
    if (!movableObject) return IMapMoveDirection::MoveNone;
    const std::int64_t now = watchedColumn();
    if (now == prevPositionX) return IMapMoveDirection::MoveNone;
    difference = now - prevPositionX;
    updateItemWherePlayerWas(activeUserPositionObject.get());
    prevPositionX = now;
    // The columns have not moved yet at this point, so a jump beyond the current window finds
    // nothing and the hooks below get null.
    activeUserPositionObject = recountUserPosX(now);
    if (difference > 0) {
        updateUserUp(activeUserPositionObject.get(), int(now));
        return IMapMoveDirection::MoveRight;
    }
    updateUserDown(activeUserPositionObject.get(), int(now));
    return IMapMoveDirection::MoveLeft;
}

IMapMoveDirection IMapXYReplaceable::checkIfNeedToUpdateY(std::int64_t& difference) {
    difference = 0;
    if (!movableObject) return IMapMoveDirection::MoveNone;
    const std::int64_t now = watchedRow();
    if (now == prevPositionY) return IMapMoveDirection::MoveNone;
    // Rows above 0 all keep the window of row 0, so only the part of a move at or below row 0 counts,
    // also when one tick jumps across row 0.
    difference = std::min<std::int64_t>(now, 0) - std::min<std::int64_t>(prevPositionY, 0);
    // Compares the unclamped rows, so the hooks also hear moves above row 0. Going from 2 to 5
    // reports MoveUp with difference 0; going from 3 to -2 reports MoveDown with difference -2.
    const bool up = now > prevPositionY;
    updateItemWherePlayerWas(activeUserPositionObject.get());
    prevPositionY = now;
    activeUserPositionObject = recountUserPosY(now);
    if (up) {
        updateUserUp(activeUserPositionObject.get(), int(now));
        return IMapMoveDirection::MoveUp;
    }
    updateUserDown(activeUserPositionObject.get(), int(now));
    return IMapMoveDirection::MoveDown;
}

int IMapXYReplaceable::extremeLine(int count, std::size_t stride, int IReplacebleXYObject::*cell, bool highest) const {
    int found = -1;
    int foundCell = 0;
    for (int line = 0; line < count; ++line) {
        const IReplacebleXYObject* item = slot(std::size_t(line) * stride);
        if (!item) continue;
        const int at = item->*cell;
        // The first object found is taken whatever its cell, so the initial foundCell is never
        // compared. The strict comparisons keep the earlier line on a tie.
        if (found < 0 || (highest ? at > foundCell : at < foundCell)) {
            found = line;
            foundCell = at;
        }
    }
    return found;
}

int IMapXYReplaceable::lowestColumn() const {
    return extremeLine(mapX, 1, &IReplacebleXYObject::objectPositionX, false);
}

int IMapXYReplaceable::highestColumn() const {
    return extremeLine(mapX, 1, &IReplacebleXYObject::objectPositionX, true);
}

int IMapXYReplaceable::lowestRow() const {
    return extremeLine(mapY, std::size_t(mapX), &IReplacebleXYObject::objectPositionY, false);
}

int IMapXYReplaceable::highestRow() const {
    return extremeLine(mapY, std::size_t(mapX), &IReplacebleXYObject::objectPositionY, true);
}

// The callers pass plus or minus mapX, which keeps the window contiguous: with 70 columns from -24
// to 45, the one at -24 goes to 46. A storage column of -1, meaning extremeLine found no object,
// is ignored.
void IMapXYReplaceable::moveColumn(int storageColumn, int byColumns) {
    if (storageColumn < 0) return;
    for (int j = 0; j < mapY; ++j) {
        IReplacebleXYObject* item = slot(std::size_t(storageColumn) + std::size_t(j) * std::size_t(mapX));
        if (!item) continue;
        const int x = item->objectPositionX + byColumns;
        item->object().setPosition(newPositionFor(x, item->objectPositionY));
        item->objectPositionX = x;
        updateItem(*item, x, item->objectPositionY);
    }
}

// Works like moveColumn along the other axis: with 50 rows from -26 to 23, a move down takes row
// 23 to -27.
void IMapXYReplaceable::moveRow(int storageRow, int byRows) {
    if (storageRow < 0) return;
    for (int i = 0; i < mapX; ++i) {
        IReplacebleXYObject* item = slot(std::size_t(i) + std::size_t(storageRow) * std::size_t(mapX));
        if (!item) continue;
        const int y = item->objectPositionY + byRows;
        item->object().setPosition(newPositionFor(item->objectPositionX, y));
        item->objectPositionY = y;
        updateItem(*item, item->objectPositionX, y);
    }
}

// Catches up with the whole jump in one tick. The outermost column is searched again for each
// step, because the column just moved is now at the other end.
void IMapXYReplaceable::updateXFunction() {
    const auto direction = checkIfNeedToUpdateX(differenceUpdateX);
    if (direction == IMapMoveDirection::MoveRight && differenceUpdateX > 0)
        for (std::int64_t k = 0; k < differenceUpdateX; ++k) moveColumn(lowestColumn(), mapX);
    else if (direction == IMapMoveDirection::MoveLeft && differenceUpdateX < 0)
        for (std::int64_t k = 0; k < -differenceUpdateX; ++k) moveColumn(highestColumn(), -mapX);
}

void IMapXYReplaceable::updateYFunction() {
    const auto direction = checkIfNeedToUpdateY(differenceUpdateY);
    // The sign test matters here: a move above row 0 has a direction but a difference of 0, and
    // then no row moves.
    if (direction == IMapMoveDirection::MoveUp && differenceUpdateY > 0)
        for (std::int64_t k = 0; k < differenceUpdateY; ++k) moveRow(lowestRow(), mapY);
    else if (direction == IMapMoveDirection::MoveDown && differenceUpdateY < 0)
        for (std::int64_t k = 0; k < -differenceUpdateY; ++k) moveRow(highestRow(), -mapY);
}

// Lists the objects in storage order, which is a rotation of the cell order once rows have moved.
// Entries whose object is gone stay in the list as null, and a storage column of -1 gives an empty
// list.
std::vector<IReplacebleXYObject*> IMapXYReplaceable::column(int storageColumn) const {
    std::vector<IReplacebleXYObject*> found;
    if (storageColumn < 0) return found;
    for (int j = 0; j < mapY; ++j) found.push_back(getObjectAt(storageColumn, j));
    return found;
}

std::vector<IReplacebleXYObject*> IMapXYReplaceable::row(int storageRow) const {
    std::vector<IReplacebleXYObject*> found;
    if (storageRow < 0) return found;
    for (int i = 0; i < mapX; ++i) found.push_back(getObjectAt(i, storageRow));
    return found;
}

std::vector<IReplacebleXYObject*> IMapXYReplaceable::getLowestXObjectList() const { return column(lowestColumn()); }
std::vector<IReplacebleXYObject*> IMapXYReplaceable::getHighestXObjectList() const { return column(highestColumn()); }
std::vector<IReplacebleXYObject*> IMapXYReplaceable::getLowestYObjectList() const { return row(lowestRow()); }
std::vector<IReplacebleXYObject*> IMapXYReplaceable::getHighestYObjectList() const { return row(highestRow()); }

void IMapXYReplaceable::updateFieldActions() {
    for (auto& ref : objectArray)
        if (auto* item = ref.get()) updateActionForReplacableField(*item);
}

void IMapXYReplaceable::customUpdate() {
    // A pool ticking before its owner set the previous cell would count a jump of a million cells:
    // it is laid out anew around the watched cell instead.
    if (movableObject && (prevPositionX == poolMath::kUnsetPosition || prevPositionY == poolMath::kUnsetPosition)) {
        // Both axes are set even when only one was unset, and to the cell the new layout is built
        // around, so the update calls below start without a difference of a million cells.
        prevPositionX = watchedColumn();
        prevPositionY = watchedRow();
        forceUpdateAll();
    }
    updateXFunction();
    updateYFunction();
    updateFieldActions();
    // onFrame raises frameNumber before the call, so the first refresh from here comes on tick 5,
    // not on the first tick.
    if (frameNumber % 5 == 0) onRefreshWorldItems();
}

void IMapXYReplaceable::onFrame() {
    const auto& time = platform::frameTime();
    // Set anew each frame, so a value assigned elsewhere does not last.
    updateNumberPerSecond = time.timeScale < 0.1f ? 8.f : 24.f;
    onUpdate();
    // Unscaled time keeps the pool ticking while the game is slowed or paused.
    timerWaiting -= time.unscaledDeltaTime;
    if (timerWaiting > 0) return;
    ++frameNumber;
    // Restarts the full period instead of adding to the remainder, so a long frame causes one tick
    // and no burst: after half a second at 24 a second, customUpdate still runs once.
    timerWaiting = 1 / updateNumberPerSecond;
    customUpdate();
    if (frameNumber > 1000) frameNumber = 0;
}
