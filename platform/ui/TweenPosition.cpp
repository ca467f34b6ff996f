#include "platform/ui/TweenPosition.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenPosition)

TweenPosition& TweenPosition::begin(SceneObject& object, float duration, Vec2 to) {
    TweenPosition* tween = object.get<TweenPosition>();
    if (!tween) tween = &object.add<TweenPosition>();
    tween->from = tween->current();
    tween->to = to;
    tween->duration = duration;
    tween->playForward();
    tween->resetToBeginning();
    return *tween;
}

Vec2 TweenPosition::current() const { return object().localPosition(); }

void TweenPosition::apply(float eased, bool) { object().setLocalPosition(from + (to - from) * eased); }

} // namespace platform
