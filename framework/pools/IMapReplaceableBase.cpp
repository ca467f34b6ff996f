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
    objectArray.outstanding = 0;
    oneObjectSize = {newSizeX, newSizeY};
    prevPosition = newStartPos;
    startUpdatePos = startUpdatePosNew == -1 ? objectArray.size() / 2 : startUpdatePosNew;
    recountNewPositionOfBoxs();
    activeUserPositionObject = objectArray.standingFor(newStartPos);
}

void IMapReplaceableBase::layOutFrom(std::int64_t first) {
    for (int i = 0; i < objectArray.size(); ++i) {
        IReplacebleObject* object = objectArray.at(std::size_t(i));
        if (!object) continue;
        const int position = int(first + i);
        object->object().setPosition(newPositionFor(position));
        object->objectPosition = position;
        updateItem(*object, position);
    }
}

void IMapReplaceableBase::forceUpdateAll() { layOutFrom(prevPosition); }

void IMapReplaceableBase::placeAlongRingFrom(std::int64_t first) {
    IReplacebleObject* object = objectArray.lowest();
    if (!object) return;
    int position = int(first);
    object->object().setPosition(newPositionFor(position));
    object->objectPosition = position;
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
    const std::int64_t now = poolMath::cellOf(coordinate, cellSize);
    if (now == prevPosition) {
        updateItemWherePlayerIs(objectArray.standingFor(now), int(now));
        return IMapMoveDirection::MoveNone;
    }
    // The sentinel of a previous cell never set is no place to have come from: nothing is owed for it.
    if (prevPosition != poolMath::kUnsetPosition) objectArray.outstanding += now - prevPosition;
    const bool up = now > prevPosition;
    updateItemWherePlayerWas(activeUserPositionObject.get());
    prevPosition = now;
    activeUserPositionObject = objectArray.standingFor(now);
    if (up)
        updateUserUp(activeUserPositionObject.get(), int(now));
    else
        updateUserDown(activeUserPositionObject.get(), int(now));
    return up ? higher : lower;
}

void IMapReplaceableBase::catchUpOne() {
    objectArray.catchUpOne([this](IReplacebleObject& object, int position) {
        object.object().setPosition(newPositionFor(position));
        updateItem(object, position);
        object.objectPosition = position;
    });
}

void IMapReplaceableBase::onFrame() {
    onUpdate();
    timerWaiting -= platform::frameTime().unscaledDeltaTime;
    if (timerWaiting > 0) return;
    ++frameNumber;
    timerWaiting = 1 / updateNumberPerSecond;
    customUpdate();
    if (frameNumber > 1000) frameNumber = 0;
}
