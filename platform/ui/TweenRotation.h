#pragma once

#include "platform/ui/Tween.h"

namespace platform {

/// Turns an object's local rotation, in degrees.
class TweenRotation : public Tween {
    MULVER_COMPONENT(TweenRotation, Tween)
public:
    float from = 0;
    float to = 0;

    static void describe(Describe<TweenRotation>& d) {
        d.field("from", &TweenRotation::from).field("to", &TweenRotation::to);
    }
    /// Tweens an object's local rotation (degrees) from its present value to `to` over `duration` seconds, adding the
    /// tween if needed.
    static TweenRotation& begin(SceneObject& object, float duration, float to);
    float current() const;

protected:
    void apply(float eased, bool finished) override;
};

} // namespace platform
