/*
 * Moves a transform to a random offset each late frame until the shake time runs out, then puts it
 * back. `startShaking` stores the resting position and the time, and `onLateFrame` does the rest
 * while `canShake` is set.
 */
#include "framework/gui/widgets/KVOCameraShakeScript.h"

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOCameraShakeScript)

namespace {

/// A point inside the unit sphere, seen from the front.
platform::Vec2 insideUnitSphere() {
    auto& random = platform::Random::shared();
    while (true) {
        // Draws from the enclosing cube until a point falls inside the sphere, then drops z, so
        // the offset is at most 1 long.
        const float x = random.range(-1.f, 1.f), y = random.range(-1.f, 1.f), z = random.range(-1.f, 1.f);
        if (x * x + y * y + z * z <= 1) return {x, y};
    }
}

} // namespace

void KVOCameraShakeScript::describe(platform::Describe<KVOCameraShakeScript>& d) {
    d.field("camTransform", &KVOCameraShakeScript::camTransform)
        .field("shakeAmount", &KVOCameraShakeScript::shakeAmount)
        .field("decreaseFactor", &KVOCameraShakeScript::decreaseFactor);
}

void KVOCameraShakeScript::onCreated() {
    // `startShaking` uses `camTransform` without checking it, so it must be set by then.
    if (!camTransform) camTransform = &object();
}

void KVOCameraShakeScript::startShaking(float shakeTimeNew) {
    originalPos = camTransform->localPosition();
    canShake = true;
    shakeDuration = shakeTimeNew;
}

void KVOCameraShakeScript::onLateFrame() {
    const auto& time = platform::frameTime();
    // Below a tenth of normal speed the shake freezes and its remaining time is kept.
    if (!canShake || time.timeScale < 0.1f) return;
    if (shakeDuration > 0) {
        const platform::Vec2 offset = insideUnitSphere();
        // Offsets start from the stored position, not the current one, so they do not add up to a
        // drift.
        camTransform->setLocalPosition(
            {originalPos.x + offset.x * shakeAmount, originalPos.y + offset.y * shakeAmount});
        // At the default factor of 1.5, a shake of 3 seconds ends after 2.
        shakeDuration -= time.deltaTime * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
        canShake = false;
    }
}
