#pragma once

#include "platform/ui/Tween.h"

namespace platform {

/// Moves an object's local position.
class TweenPosition : public Tween {
    MULVER_COMPONENT(TweenPosition, Tween)
public:
    Vec2 from = {};
    Vec2 to = {};

    static void describe(Describe<TweenPosition>& d) {
        d.field("from", &TweenPosition::from).field("to", &TweenPosition::to);
    }
    /// Tweens an object's local position from its present value to `to` over `duration` seconds, adding the tween if
    /// needed.
    static TweenPosition& begin(SceneObject& object, float duration, Vec2 to);
    Vec2 current() const;

protected:
    void apply(float eased, bool finished) override;
};

} // namespace platform
