#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Two grass tiles side by side that step a tile width along x to stay under the tracked object.
class MovableGrass : public KVOBehaviour {
    MULVER_COMPONENT(MovableGrass, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableGrass>& d);

    platform::Vec2 objectSize;
    platform::Ref<platform::SceneObject> movableObjectPos;
    platform::Ref<platform::SceneObject> movableObjectPosSecond;
    platform::Ref<platform::SceneObject> leftTop;
    platform::Ref<platform::SceneObject> rightTop;
    /// Optional: ground tiles that take the grass tiles' x.
    platform::Ref<platform::SceneObject> groundLeftTop;
    platform::Ref<platform::SceneObject> groundRightTop;

    void moveLeftRight();
    void onLateFrame() override;

private:
    platform::SceneObject* movObj = nullptr;
    platform::Vec2 ltVec;
    platform::Vec2 rtVec;
};
