#pragma once

#include "platform/ui/Tween.h"

namespace platform {

/// Fades the widgets on its object and, through their alpha, everything below them.
class TweenAlpha : public Tween {
    MULVER_COMPONENT(TweenAlpha, Tween)
public:
    float from = 1;
    float to = 1;

    static void describe(Describe<TweenAlpha>& d) { d.field("from", &TweenAlpha::from).field("to", &TweenAlpha::to); }
    /// Tweens an object's widget alpha (which multiplies down the hierarchy) from its present value to `to` over
    /// `duration` seconds, adding the tween if needed.
    static TweenAlpha& begin(SceneObject& object, float duration, float to);
    float current() const;

protected:
    void apply(float eased, bool finished) override;
};

} // namespace platform
