#include "platform/ui/TweenAlpha.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenAlpha)

TweenAlpha& TweenAlpha::begin(SceneObject& object, float duration, float to) {
    TweenAlpha* tween = object.get<TweenAlpha>();
    if (!tween) tween = &object.add<TweenAlpha>();
    tween->from = tween->current();
    tween->to = to;
    tween->duration = duration;
    tween->playForward();
    tween->resetToBeginning();
    return *tween;
}

float TweenAlpha::current() const {
    auto* widget = object().get<Widget>();
    return widget ? widget->alpha : 1.f;
}

void TweenAlpha::apply(float eased, bool) {
    for (Widget* widget : object().getAll<Widget>()) widget->alpha = lerp(from, to, eased);
}

} // namespace platform
