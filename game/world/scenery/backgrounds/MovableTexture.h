#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/SpriteRenderer.h"

/// A picture that follows the tracked object but keeps its edges between `maxBottom` and `maxTop`.
class MovableTexture : public KVOBehaviour {
    MULVER_COMPONENT(MovableTexture, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableTexture>& d);

    platform::Ref<platform::SceneObject> movableObjectPos;
    float maxTop = 0;
    float maxBottom = 0;

    void checkMaxTop();

    void onCreated() override;
    void onFrame() override { checkMaxTop(); }

private:
    float heightSize = 0;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
};
