#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// A 2 x 2 block of ground tiles that steps a tile at a time to keep the tracked object inside it, never
/// rising above `maxTop`. A jump of more than `REBUILD_DISTANCE` rebuilds the block around the object.
class MovableGround : public KVOBehaviour {
    MULVER_COMPONENT(MovableGround, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableGround>& d);

    static constexpr float REBUILD_DISTANCE = 30;

    platform::Vec2 objectSize;
    platform::Ref<platform::SceneObject> backgroundObject;
    platform::Ref<platform::SceneObject> movableObjectPos;
    platform::Ref<platform::SceneObject> movableObjectPosSecond;
    float maxTop = 0;

    /// A rebuild leaves the bottom-left tile within reach of the point only for tiles small enough; larger
    /// ones rebuild in every frame (a warning at start says so).
    static bool fitsRebuild(platform::Vec2 tileSize);

    /// Rebuilds the block around (x, y) and steps it once more, without a second rebuild.
    void forceRepositioning(float x, float y);
    void moveUpDown();
    void moveLeftRight();
    void checkMaxTop();

    platform::SceneObject* tile(int index) const;
    bool clampedAtTop() const { return isMaxTop; }

    void onStarted() override;
    void onLateFrame() override;

private:
    void step(bool mayRebuild);
    void read();
    void write();

    platform::SceneObject* movObj = nullptr;
    platform::Ref<platform::SceneObject> leftTop;
    platform::Ref<platform::SceneObject> rightTop;
    platform::Ref<platform::SceneObject> rightBottom;
    platform::Ref<platform::SceneObject> leftBottom;
    bool isMaxTop = false;
    platform::Vec2 ltVec;
    platform::Vec2 rtVec;
    platform::Vec2 lbVec;
    platform::Vec2 rbVec;
};
