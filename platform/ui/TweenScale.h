#pragma once

#include "platform/ui/Tween.h"

namespace platform {

/// Scales an object's local scale.
class TweenScale : public Tween {
    MULVER_COMPONENT(TweenScale, Tween)
public:
    Vec2 from = {1, 1};
    Vec2 to = {1, 1};

    static void describe(Describe<TweenScale>& d) { d.field("from", &TweenScale::from).field("to", &TweenScale::to); }
    /// Tweens an object's local scale from its present value to `to` over `duration` seconds, adding the tween if
    /// needed.
    static TweenScale& begin(SceneObject& object, float duration, Vec2 to);
    Vec2 current() const;

protected:
    void apply(float eased, bool finished) override;
};

} // namespace platform
