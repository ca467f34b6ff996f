/*
 * Reads the colour of one widget but writes it to all on the object; without any it reads white.
 */
#include "platform/ui/TweenColor.h"

#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenColor)

Color TweenColor::current() const {
    auto* widget = object().get<Widget>();
    return widget ? widget->color : Color::white();
}

void TweenColor::set(Color value) {
    for (Widget* widget : object().getAll<Widget>()) widget->color = value;
}

} // namespace platform
