#pragma once

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tween.h"

namespace platform {

/// What the tweens of one value share. The subclass holds `from` and `to` (with its own resting defaults), reads
/// the value it moves with `current()` and shows one with `set(value)`.
template <class Self, class Value>
class ValueTween : public Tween {
public:
    static void describe(Describe<Self>& d) { d.field("from", &Self::from).field("to", &Self::to); }

    /// Tweens the object's value from where it is now to `to` over `duration` seconds, adding the tween if needed.
    static Self& begin(SceneObject& object, float duration, Value to) {
        Self* tween = object.get<Self>();
        if (!tween) tween = &object.add<Self>();
        tween->from = tween->current();
        tween->to = to;
        tween->duration = duration;
        tween->playForward();
        tween->resetToBeginning();
        return *tween;
    }

protected:
    void apply(float eased, bool) override {
        Self& self = static_cast<Self&>(*this);
        self.set(mix(self.from, self.to, eased));
    }

private:
    static float mix(float a, float b, float t) { return lerp(a, b, t); }
    static Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Color mix(Color a, Color b, float t) {
        return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
    }
};

} // namespace platform
