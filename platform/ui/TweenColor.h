#pragma once

#include "platform/ui/Tween.h"

namespace platform {

/// Recolours the widgets on its object.
class TweenColor : public Tween {
    MULVER_COMPONENT(TweenColor, Tween)
public:
    Color from = Color::white();
    Color to = Color::white();

    static void describe(Describe<TweenColor>& d) { d.field("from", &TweenColor::from).field("to", &TweenColor::to); }
    /// Tweens an object's widget colour from its present value to `to` over `duration` seconds, adding the tween if
    /// needed.
    static TweenColor& begin(SceneObject& object, float duration, Color to);
    Color current() const;

protected:
    void apply(float eased, bool finished) override;
};

} // namespace platform
