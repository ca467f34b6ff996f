#include "platform/ui/TweenRotation.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenRotation)

TweenRotation& TweenRotation::begin(SceneObject& object, float duration, float to) {
    TweenRotation* tween = object.get<TweenRotation>();
    if (!tween) tween = &object.add<TweenRotation>();
    tween->from = tween->current();
    tween->to = to;
    tween->duration = duration;
    tween->playForward();
    tween->resetToBeginning();
    return *tween;
}

float TweenRotation::current() const { return object().localRotation(); }

void TweenRotation::apply(float eased, bool) { object().setLocalRotation(lerp(from, to, eased)); }

} // namespace platform
