#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/pools/IMapMoveDirection.h"
#include "framework/pools/IReplacebleXYObject.h"
#include "framework/pools/PoolMath.h"

#include <cstdint>
#include <vector>

/// A fixed pool of `mapX` by `mapY` cell objects laid out around a watched transform. When the transform
/// crosses a cell boundary, the column or row that fell behind moves to the far side and every moved object
/// goes to `updateItem` with its new cell. Nothing is created or destroyed once the pool is filled.
///
/// The object at list index i + j * mapX sits in storage column i and storage row j; every storage column
/// stands for one cell column and every storage row for one cell row, in cyclic order.
/// Ticks 24 times a second of real time, 8 while the time scale is below 0.1.
class IMapXYReplaceable : public KVOBehaviour {
    MULVER_COMPONENT(IMapXYReplaceable, KVOBehaviour)
public:
    static void describe(platform::Describe<IMapXYReplaceable>& d);

    platform::Vec2 oneObjectSize{1.28f, 1.28f};
    int mapX = 70;
    int mapY = 50;
    platform::Ref<platform::SceneObject> movableObject;

    /// The owner adds exactly mapX * mapY objects before the first layout.
    void addObject(IReplacebleXYObject& newObject);
    /// The next frame ticks; lays the whole pool out now.
    void initReplacebleList();
    /// Lays the whole pool out around the watched transform. The previous cell is the owner's to set.
    void forceUpdateAll();

    /// The object standing for cell (x, y); null when the pool is not full or the cell is outside the window.
    IReplacebleXYObject* getFieldFor(int x, int y) const;
    /// The list index of cell (x, y) in a pool whose object 0 stands for (firstX, firstY).
    static int poolIndexFor(int x, int y, int firstX, int firstY, int mapX, int mapY);
    /// The object at storage column posX and row posY; out of range: a warning and null.
    IReplacebleXYObject* getObjectAt(int posX, int posY) const;
    IReplacebleXYObject* getUserPositionObject() const { return activeUserPositionObject.get(); }
    int getObjectsSize() const { return int(objectArray.size()); }

    IReplacebleXYObject* recountUserPosX(std::int64_t userPosition) const;
    IReplacebleXYObject* recountUserPosY(std::int64_t userPosition) const;
    IMapMoveDirection checkIfNeedToUpdateX(std::int64_t& difference);
    IMapMoveDirection checkIfNeedToUpdateY(std::int64_t& difference);
    void updateXFunction();
    void updateYFunction();

    std::vector<IReplacebleXYObject*> getLowestXObjectList() const;
    std::vector<IReplacebleXYObject*> getHighestXObjectList() const;
    std::vector<IReplacebleXYObject*> getLowestYObjectList() const;
    std::vector<IReplacebleXYObject*> getHighestYObjectList() const;

    /// After a full layout and on every fifth tick.
    virtual void onRefreshWorldItems() = 0;
    /// Refreshes one object for its cell; for subclasses, the pool never calls it.
    virtual void refreshReplacableField(IReplacebleXYObject& ro) = 0;
    virtual void updateActionForReplacableField(IReplacebleXYObject& ro) = 0;
    /// Per-object work of every tick, in list order.
    virtual void updateFieldActions();
    /// Every frame, before the throttle.
    virtual void onUpdate() {}
    virtual void customUpdate();
    /// Every object that got a new cell, after its position and cell were set.
    virtual void updateItem(IReplacebleXYObject& /*objectToUpdate*/, int /*newPosX*/, int /*newPosY*/) {}
    // The watched transform moved to a lower or higher column or row; the object may be null.
    virtual void updateUserDown(IReplacebleXYObject* /*objectToUpdate*/, int /*newPosition*/) {}
    virtual void updateUserUp(IReplacebleXYObject* /*objectToUpdate*/, int /*newPosition*/) {}
    /// For subclasses; the pool never calls it.
    virtual void updateItemWherePlayerIs(IReplacebleXYObject* /*objectToUpdate*/, int /*playerActivePos*/) {}
    /// The previous user-position object, before each move.
    virtual void updateItemWherePlayerWas(IReplacebleXYObject* /*objectToUpdate*/) {}
    virtual double getObjectWidth() const { return oneObjectSize.x; }
    virtual double getObjectHeight() const { return oneObjectSize.y; }
    /// The world position of a cell: its centre when cell c spans c * size to (c + 1) * size.
    virtual platform::Vec2 newPositionFor(int newPositionX, int newPositionY) const;

    void onFrame() override;

protected:
    std::vector<platform::Ref<IReplacebleXYObject>> objectArray;
    std::int64_t prevPositionX = poolMath::kUnsetPosition;
    std::int64_t prevPositionY = poolMath::kUnsetPosition;
    platform::Ref<IReplacebleXYObject> activeUserPositionObject;
    float timerWaiting = 0;
    float updateNumberPerSecond = 24;
    int frameNumber = 0;

private:
    IReplacebleXYObject* slot(std::size_t index) const {
        return index < objectArray.size() ? objectArray[index].get() : nullptr;
    }
    std::int64_t watchedColumn() const;
    std::int64_t watchedRow() const;
    /// Of `count` lines whose first slots lie `stride` apart, the first whose first object has the lowest (or
    /// highest) `cell`; -1 when none has an object.
    int extremeLine(int count, std::size_t stride, int IReplacebleXYObject::*cell, bool highest) const;
    int lowestColumn() const;
    int highestColumn() const;
    int lowestRow() const;
    int highestRow() const;
    void moveColumn(int storageColumn, int byColumns);
    void moveRow(int storageRow, int byRows);
    std::vector<IReplacebleXYObject*> column(int storageColumn) const;
    std::vector<IReplacebleXYObject*> row(int storageRow) const;

    std::int64_t differenceUpdateX = 0;
    std::int64_t differenceUpdateY = 0;
};
