/*
 * Keeps a line of recycled objects around a watched transform. `initReplacebleList` must come
 * first, as it links the ring and lays it out; from then on `onFrame` runs `customUpdate` at a
 * limited rate, which by default records how far the transform has moved and lets the line catch
 * up by one object. Derived classes supply the axis through `watchedCell` and
 * `checkIfNeedToUpdate`, while the line itself holds the ring and the previous cell.
 */
#include "framework/pools/IMapReplaceableBase.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(IMapReplaceableBase)

void IMapReplaceableBase::describe(platform::Describe<IMapReplaceableBase>& d) {
    d.field("oneObjectSize", &IMapReplaceableBase::oneObjectSize)
        .field("movableObject", &IMapReplaceableBase::movableObject)
        .field("startUpdatePos", &IMapReplaceableBase::startUpdatePos)
        .field("offsetStatic", &IMapReplaceableBase::offsetStatic);
}

void IMapReplaceableBase::initReplacebleList(float newSizeX, float newSizeY, int newStartPos, int startUpdatePosNew) {
    timerWaiting = 0;
    objectArray.link();
    objectArray.restart(newStartPos);
    oneObjectSize = {newSizeX, newSizeY};
    // The half is rounded down, so 7 objects give 3. It is set before the recount below, which
    // subtracts it from the watched cell.
    startUpdatePos = startUpdatePosNew == -1 ? objectArray.size() / 2 : startUpdatePosNew;
    recountNewPositionOfBoxs();
    objectArray.standing = objectArray.standingFor(newStartPos);
}

void IMapReplaceableBase::forceUpdateAll() { objectArray.layOut(*this, objectArray.previous); }

void IMapReplaceableBase::updateFunction() {
    // Checking first means a move noticed in this tick is already owed when the line catches up. A
    // jump of 3 cells is spread over 3 ticks.
    checkIfNeedToUpdate();
    objectArray.catchUpOne(*this);
}

void IMapReplaceableBase::forceUpdateOnlyPosition() {
    if (objectArray.empty() || !movableObject) return;
    // With 7 objects, an offset of 3 and the watched cell 10, the line covers cells 7 to 13.
    placeAlongRingFrom(watchedCell() - startUpdatePos);
}

void IMapReplaceableBase::recountNewPositionOfBoxs() {
    if (objectArray.empty() || !movableObject) return;
    objectArray.layOut(*this, watchedCell() - startUpdatePos - 1);
}

void IMapReplaceableBase::placeAlongRingFrom(std::int64_t first) {
    IReplacebleObject* object = objectArray.lowest();
    if (!object) return;
    int position = int(first);
    object->object().setPosition(newPositionFor(position));
    object->objectPosition = position;
    // Counts objects instead of looking for an end, because the links form a ring. A missing link
    // stops the walk and leaves the remaining objects where they were.
    for (int placed = 1; placed < objectArray.size(); ++placed) {
        object = object->nextEight.get();
        if (!object) return;
        ++position;
        object->object().setPosition(newPositionFor(position));
        object->objectPosition = position;
    }
}

IMapMoveDirection IMapReplaceableBase::checkAlong(double coordinate, double cellSize, IMapMoveDirection higher,
                                                  IMapMoveDirection lower) {
    const int moved = objectArray.follow(*this, poolMath::cellOf(coordinate, cellSize),
                                         [](std::int64_t previous, std::int64_t now) -> std::int64_t {
                                             // The sentinel of a previous cell never set is no place to have come from:
                                             // nothing is owed for it.
                                             return previous == poolMath::kUnsetPosition ? 0 : now - previous;
                                         });
    // Only the sign matters from here on: going from cell 5 to 8 the difference is 3 and `higher`
    // is returned, from 8 to 5 it is -3 and gives `lower`.
    if (moved == 0) return IMapMoveDirection::MoveNone;
    return moved > 0 ? higher : lower;
}

void IMapReplaceableBase::onFrame() {
    onUpdate();
    // Unscaled time keeps the ticks coming when game time is slowed or paused.
    timerWaiting -= platform::frameTime().unscaledDeltaTime;
    if (timerWaiting > 0) return;
    ++frameNumber;
    // At 4 ticks a second this is 0.25 s. The timer is set afresh, not added to, so one long frame
    // causes a single tick and no burst.
    timerWaiting = 1 / updateNumberPerSecond;
    customUpdate();
    // This counts ticks, not frames. The reset comes after `customUpdate`, which therefore sees
    // the values 1 to 1001.
    if (frameNumber > 1000) frameNumber = 0;
}
