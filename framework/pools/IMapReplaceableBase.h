#pragma once

#include "framework/pools/IMapMoveDirection.h"
#include "framework/pools/IReplacebleObject.h"
#include "framework/pools/PoolMath.h"
#include "framework/pools/RecyclingLine.h"

#include <cstdint>

/// A pool that recycles one line of objects along one axis around a watched transform. It moves at most one
/// object a tick, catching up a longer move over the following ticks. Ticks `updateNumberPerSecond` times a
/// second of real time.
class IMapReplaceableBase : public IReplacebleObject, public RecyclingLineHooks {
    MULVER_COMPONENT(IMapReplaceableBase, IReplacebleObject)
public:
    static void describe(platform::Describe<IMapReplaceableBase>& d);

    platform::Vec2 oneObjectSize{1, 1};
    platform::Ref<platform::SceneObject> movableObject;
    int startUpdatePos = -1;
    /// The fixed coordinate on the other axis.
    float offsetStatic = 0;

    void addObject(IReplacebleObject& newObject) { objectArray.add(newObject); }
    /// Links the ring, then lays the line out around the watched transform. `startUpdatePosNew` -1 means half
    /// the count. The line needs at least 2 objects.
    void initReplacebleList(float newSizeX, float newSizeY, int newStartPos, int startUpdatePosNew);
    /// Object i goes to the previous cell + i.
    void forceUpdateAll();
    IReplacebleObject* getUserPositionObject() const { return objectArray.standing.get(); }
    int getObjectsSize() const { return objectArray.size(); }
    std::int64_t getPrevPos() const { return objectArray.previous; }
    IReplacebleObject* getLowestObject() const { return objectArray.lowest(); }
    IReplacebleObject* getHighestObject() const { return objectArray.highest(); }

    /// Follows the watched transform, then moves one object of what the line owes.
    virtual void updateFunction();
    virtual IMapMoveDirection checkIfNeedToUpdate() = 0;
    /// Re-places the line from the lowest object along the ring, without `updateItem`.
    virtual void forceUpdateOnlyPosition();
    /// Lays every object out anew around the watched cell.
    virtual void recountNewPositionOfBoxs();
    virtual void onUpdate() {}
    virtual void initAsLine(std::int64_t /*newLine*/) {}
    virtual void customUpdate() { updateFunction(); }
    virtual double getObjectWidth() const { return oneObjectSize.x; }
    virtual double getObjectHeight() const { return oneObjectSize.y; }

    void onFrame() override;

protected:
    /// The cell of the watched transform along the pool's axis; called only with a watched transform.
    virtual std::int64_t watchedCell() const = 0;
    /// The check on one axis: the watched cell against the previous one; a move is owed to the line.
    IMapMoveDirection checkAlong(double coordinate, double cellSize, IMapMoveDirection higher, IMapMoveDirection lower);
    /// The lowest object goes to `first`, the next ones along the ring one cell further each.
    void placeAlongRingFrom(std::int64_t first);

    RecyclingLine objectArray;
    float timerWaiting = 0;
    float updateNumberPerSecond = 4;
    int frameNumber = 0;
};
