#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Keeps this object's x on the player's; its y stays.
class MovableHorizontal : public KVOBehaviour {
    MULVER_COMPONENT(MovableHorizontal, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableHorizontal>& d);

    platform::Ref<platform::SceneObject> playerPos;

    void onStarted() override { follow(); }
    void onLateFrame() override { follow(); }

private:
    void follow();
};
