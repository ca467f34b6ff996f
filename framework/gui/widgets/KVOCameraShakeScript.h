#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"

/// Shakes a transform around where it stood, on game time; a shake of t seconds lasts t / `decreaseFactor`.
class KVOCameraShakeScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOCameraShakeScript, KVOBehaviour)
public:
    /// Its own object when not set.
    platform::Ref<platform::SceneObject> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1.5f;
    platform::Vec2 originalPos;
    bool canShake = false;

    static void describe(platform::Describe<KVOCameraShakeScript>& d);

    void startShaking(float shakeTimeNew);

    void onCreated() override;
    void onLateFrame() override;
};
