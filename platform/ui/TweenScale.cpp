#include "platform/ui/TweenScale.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenScale)

TweenScale& TweenScale::begin(SceneObject& object, float duration, Vec2 to) {
    TweenScale* tween = object.get<TweenScale>();
    if (!tween) tween = &object.add<TweenScale>();
    tween->from = tween->current();
    tween->to = to;
    tween->duration = duration;
    tween->playForward();
    tween->resetToBeginning();
    return *tween;
}

Vec2 TweenScale::current() const { return object().localScale(); }

void TweenScale::apply(float eased, bool) { object().setLocalScale(from + (to - from) * eased); }

} // namespace platform
