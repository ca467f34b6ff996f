#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "framework/pools/IMapMoveDirection.h"
#include "framework/pools/RecyclingLine.h"

#include <cstdint>

/// A vertical one-dimensional pool on the throttled base: rows overlap their neighbours by 0.03, and the line
/// moves upwards only once the watched row is past `startUpdatePos`. Moves at most one object a tick.
class IMapReplacebleController : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(IMapReplacebleController, KVOCustomTimeRefreshScript)
public:
    static void describe(platform::Describe<IMapReplacebleController>& d);

    platform::Ref<platform::SceneObject> movableObject;
    int startUpdatePos = -1;
    /// Kept for content; the pool does not read it.
    int minY = 0;

    IMapReplacebleController() { updateNumberPerSecond = 4; }

    void addObject(IReplacebleObject& newObject) { objectArray.add(newObject); }
    /// Links the ring and lays the line out from `newStartPos`; ticks 6 times a second from then on.
    void initReplacebleList(float newSizeX, float newSizeY, int newStartPos, int startUpdatePosNew);
    /// Object i goes to the previous row + i.
    void forceUpdateAll();
    IReplacebleObject* getUserPositionObject() const { return activeUserPositionObject.get(); }
    int getObjectsSize() const { return objectArray.size(); }
    std::int64_t getPrevPos() const { return prevPosition; }
    IReplacebleObject* getLowestObject() const { return objectArray.lowest(); }
    IReplacebleObject* getHighestObject() const { return objectArray.highest(); }
    IMapMoveDirection checkIfNeedToUpdate();
    void updateFunction();

    void customUpdate() override { updateFunction(); }
    virtual void updateItem(IReplacebleObject& /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateUserDown(IReplacebleObject* /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateUserUp(IReplacebleObject* /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateItemWherePlayerIs(IReplacebleObject* /*objectToUpdate*/, int /*playerActivePos*/) {}
    virtual void updateItemWherePlayerWas(IReplacebleObject* /*objectToUpdate*/) {}
    /// Rows sit 0.03 closer than their height.
    virtual platform::Vec2 newPositionFor(int newPosition) const;
    virtual double getObjectHeight() const { return double(oneObjectSize.y) - 0.03; }

protected:
    RecyclingLine objectArray;
    std::int64_t prevPosition = -999;
    platform::Vec2 oneObjectSize{1, 1};
    platform::Ref<IReplacebleObject> activeUserPositionObject;
};
