/*
 * Follows a watched transform through overlapping rows and spreads the resulting moves over
 * several ticks. The objects have to be added before initReplacebleList, which links them and lays
 * them out from the start row. From then on a tick compares the watched row with the last one
 * seen, adds the shifts owed to objectArray and pays off at most one.
 */
#include "framework/pools/IMapReplacebleController.h"

#include "framework/pools/PoolMath.h"
#include "platform/core/Log.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(IMapReplacebleController)

void IMapReplacebleController::describe(platform::Describe<IMapReplacebleController>& d) {
    d.field("movableObject", &IMapReplacebleController::movableObject)
        .field("startUpdatePos", &IMapReplacebleController::startUpdatePos)
        .field("minY", &IMapReplacebleController::minY);
}

void IMapReplacebleController::initReplacebleList(float newSizeX, float newSizeY, int newStartPos,
                                                  int startUpdatePosNew) {
    updateNumberPerSecond = 6;
    if (const int missing = objectArray.link())
        platform::logWarning("IMapReplacebleController: " + std::to_string(missing) + " objects of " + object().name() +
                             " are gone and were not linked");
    objectArray.restart(newStartPos);
    oneObjectSize = {newSizeX, newSizeY};
    // -1 selects half the pool, rounded down: 9 objects give 4.
    startUpdatePos = startUpdatePosNew == -1 ? objectArray.size() / 2 : startUpdatePosNew;
    // Lays out from the row restart has just stored, and has to precede standingFor, which
    // searches by the cells assigned here.
    forceUpdateAll();
    objectArray.standing = objectArray.standingFor(newStartPos);
}

platform::Vec2 IMapReplacebleController::newPositionFor(int newPosition) const {
    const double height = oneObjectSize.y;
    // With height 1, row 0 lies at 0.47 and row 1 at 1.44; the step of 0.97 is the default
    // getObjectHeight, by which the watched row is computed.
    return {0, float((newPosition + 1.0) * height - 0.5 * height - 0.03 * (newPosition + 1.0))};
}

void IMapReplacebleController::forceUpdateAll() { objectArray.layOut(*this, objectArray.previous); }

IMapMoveDirection IMapReplacebleController::checkIfNeedToUpdate() {
    if (!movableObject) return IMapMoveDirection::MoveNone;
    const int moved =
        objectArray.follow(*this, poolMath::cellOf(movableObject->position().y, getObjectHeight()),
                           [this](std::int64_t previous, std::int64_t now) -> std::int64_t {
                               // Upward shifts are owed only for the rows past `startUpdatePos`;
                               // downward ones for every row.
                               if (now < previous) return now - previous;
                               // With startUpdatePos 5, a move from 3 to 7 owes 2 shifts and one
                               // from 3 to 4 owes none.
                               return std::max<std::int64_t>(0, now - std::max<std::int64_t>(previous, startUpdatePos));
                           });
    if (moved == 0) return IMapMoveDirection::MoveNone;
    return moved > 0 ? IMapMoveDirection::MoveUp : IMapMoveDirection::MoveDown;
}

void IMapReplacebleController::updateFunction() {
    checkIfNeedToUpdate();
    objectArray.catchUpOne(*this);
}
