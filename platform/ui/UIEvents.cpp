/*
 * Registers the component and, on awakening, makes a widget on its object receive events so that
 * pointers can hit it.
 */
#include "platform/ui/UIEvents.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(UIEvents)

void UIEvents::describe(Describe<UIEvents>& d) { d.field("onClick", &UIEvents::onClick); }

void UIEvents::onAwake() {
    if (auto* w = object().get<Widget>()) w->receivesEvents = true;
}

} // namespace platform
