#include "platform/ui/TweenColor.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenColor)

TweenColor& TweenColor::begin(SceneObject& object, float duration, Color to) {
    TweenColor* tween = object.get<TweenColor>();
    if (!tween) tween = &object.add<TweenColor>();
    tween->from = tween->current();
    tween->to = to;
    tween->duration = duration;
    tween->playForward();
    tween->resetToBeginning();
    return *tween;
}

Color TweenColor::current() const {
    auto* widget = object().get<Widget>();
    return widget ? widget->color : Color::white();
}

void TweenColor::apply(float eased, bool) {
    Color c{lerp(from.r, to.r, eased), lerp(from.g, to.g, eased), lerp(from.b, to.b, eased), lerp(from.a, to.a, eased)};
    for (Widget* widget : object().getAll<Widget>()) widget->color = c;
}

} // namespace platform
