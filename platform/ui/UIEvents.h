/*
 * Passes pointer callbacks on to listeners: clicks run a callback list that content can also fill,
 * and the other events go out as signals for code to subscribe to. For drag-over and drag-out, the
 * signal carries the object that was pressed.
 */
#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

namespace platform {

/// Lets code listen to the pointer events of an object that has no control of its own.
class UIEvents : public Component, public PointerHandler {
    MULVER_COMPONENT(UIEvents, Component)
public:
    CallbackList onClick;
    Signal<bool> onPress;
    Signal<bool> onHover;
    Signal<bool> onSelect;
    Signal<SceneObject&> onDragOver;
    Signal<SceneObject&> onDragOut;

    static void describe(Describe<UIEvents>& d);

    void onAwake() override;
    void onPointerPress(bool pressed, const PointerEvent&) override { onPress.emit(pressed); }
    void onPointerClick(const PointerEvent&) override { onClick.invoke(); }
    void onPointerHover(bool over) override { onHover.emit(over); }
    void onPointerSelect(bool selected) override { onSelect.emit(selected); }
    void onPointerDragOver(SceneObject& pressed) override { onDragOver.emit(pressed); }
    void onPointerDragOut(SceneObject& pressed) override { onDragOut.emit(pressed); }
    // Only click callbacks count here; an object with listeners on its signals alone does not
    // report itself clickable.
    bool isClickable() const override { return !onClick.empty(); }
};

} // namespace platform
