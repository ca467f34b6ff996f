/*
 * Reads alpha from one widget but writes it to all on the object; without a widget it reads 1.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenAlpha)

float TweenAlpha::current() const {
    auto* widget = object().get<Widget>();
    return widget ? widget->alpha : 1.f;
}

void TweenAlpha::set(float value) {
    for (Widget* widget : object().getAll<Widget>()) widget->alpha = value;
}

} // namespace platform
