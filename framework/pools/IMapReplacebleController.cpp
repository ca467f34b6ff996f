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
    objectArray.outstanding = 0;
    oneObjectSize = {newSizeX, newSizeY};
    prevPosition = newStartPos;
    startUpdatePos = startUpdatePosNew == -1 ? objectArray.size() / 2 : startUpdatePosNew;
    forceUpdateAll();
    activeUserPositionObject = objectArray.standingFor(newStartPos);
}

platform::Vec2 IMapReplacebleController::newPositionFor(int newPosition) const {
    const double height = oneObjectSize.y;
    return {0, float((newPosition + 1.0) * height - 0.5 * height - 0.03 * (newPosition + 1.0))};
}

void IMapReplacebleController::forceUpdateAll() {
    for (int i = 0; i < objectArray.size(); ++i) {
        IReplacebleObject* item = objectArray.at(std::size_t(i));
        if (!item) continue;
        const int position = int(prevPosition + i);
        item->object().setPosition(newPositionFor(position));
        item->objectPosition = position;
        updateItem(*item, position);
    }
}

IMapMoveDirection IMapReplacebleController::checkIfNeedToUpdate() {
    if (!movableObject) return IMapMoveDirection::MoveNone;
    const std::int64_t now = poolMath::cellOf(movableObject->position().y, getObjectHeight());
    if (now == prevPosition) {
        updateItemWherePlayerIs(objectArray.standingFor(now), int(now));
        return IMapMoveDirection::MoveNone;
    }
    // Upward shifts are owed only for the rows past `startUpdatePos`; downward ones for every row.
    if (now > prevPosition)
        objectArray.outstanding +=
            std::max<std::int64_t>(0, now - std::max<std::int64_t>(prevPosition, startUpdatePos));
    else
        objectArray.outstanding += now - prevPosition;
    const bool up = now > prevPosition;
    updateItemWherePlayerWas(activeUserPositionObject.get());
    prevPosition = now;
    activeUserPositionObject = objectArray.standingFor(now);
    if (up)
        updateUserUp(activeUserPositionObject.get(), int(now));
    else
        updateUserDown(activeUserPositionObject.get(), int(now));
    return up ? IMapMoveDirection::MoveUp : IMapMoveDirection::MoveDown;
}

void IMapReplacebleController::updateFunction() {
    checkIfNeedToUpdate();
    objectArray.catchUpOne([this](IReplacebleObject& item, int position) {
        item.object().setPosition(newPositionFor(position));
        updateItem(item, position);
        item.objectPosition = position;
    });
}
