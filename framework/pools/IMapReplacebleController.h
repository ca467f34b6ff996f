#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "framework/pools/IMapMoveDirection.h"
#include "framework/pools/RecyclingLine.h"

#include <cstdint>

/// A vertical one-dimensional pool on the throttled base: rows overlap their neighbours by 0.03, and the line
/// moves upwards only once the watched row is past `startUpdatePos`. Moves at most one object a tick.
class IMapReplacebleController : public KVOCustomTimeRefreshScript, public RecyclingLineHooks {
    MULVER_COMPONENT(IMapReplacebleController, KVOCustomTimeRefreshScript)
public:
    static void describe(platform::Describe<IMapReplacebleController>& d);

    platform::Ref<platform::SceneObject> movableObject;
    int startUpdatePos = -1;
    /// Kept for content; the pool does not read it.
    int minY = 0;

    IMapReplacebleController() {
        updateNumberPerSecond = 4;
        objectArray.previous = -999;
    }

    void addObject(IReplacebleObject& newObject) { objectArray.add(newObject); }
    /// Links the ring and lays the line out from `newStartPos`; ticks 6 times a second from then on.
    void initReplacebleList(float newSizeX, float newSizeY, int newStartPos, int startUpdatePosNew);
    /// Object i goes to the previous row + i.
    void forceUpdateAll();
    IReplacebleObject* getUserPositionObject() const { return objectArray.standing.get(); }
    int getObjectsSize() const { return objectArray.size(); }
    std::int64_t getPrevPos() const { return objectArray.previous; }
    IReplacebleObject* getLowestObject() const { return objectArray.lowest(); }
    IReplacebleObject* getHighestObject() const { return objectArray.highest(); }
    IMapMoveDirection checkIfNeedToUpdate();
    void updateFunction();

    void customUpdate() override { updateFunction(); }
    /// Rows sit 0.03 closer than their height.
    platform::Vec2 newPositionFor(int newPosition) const override;
    virtual double getObjectHeight() const { return double(oneObjectSize.y) - 0.03; }

protected:
    RecyclingLine objectArray;
    platform::Vec2 oneObjectSize{1, 1};
};
