#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/SpriteRenderer.h"

/// The sky picture: it follows the tracked object from just above the surface up to `topMaxHeight`,
/// darkening as it climbs, and hides deep underground.
class MovableSky : public KVOBehaviour {
    MULVER_COMPONENT(MovableSky, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableSky>& d);

    /// The sky never sinks below this height.
    static constexpr float LOWEST_Y = 10.39f;
    /// Below this height the sky keeps its start colour.
    static constexpr float DARKENS_FROM_Y = 10;
    /// Deeper than this the Mulver sees no sky.
    static constexpr float HIDDEN_BELOW_Y = -20;

    int topMaxHeight = 100;
    platform::Color startColor = platform::Color::white();
    platform::Color endColor = platform::Color::black();
    platform::Ref<platform::SceneObject> movableObjectPos;
    platform::Ref<platform::SceneObject> movableObjectPosSecond;

    /// The colour at height y.
    platform::Color colorAt(float y) const;

    void onStarted() override;
    void onLateFrame() override;

private:
    platform::SceneObject* movObj = nullptr;
    float distance = 100;
    platform::Ref<platform::SpriteRenderer> mSprite;
};
