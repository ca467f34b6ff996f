#pragma once

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

/// One pointer's event. Touch 0 is the mouse.
struct PointerEvent {
    int pointer = 0;
    /// Window pixels, y down.
    Vec2 pixel;
    Vec2 pixelDelta;
    /// The movement in the UI root's units, y up.
    Vec2 uiDelta;
};

/// What a component on a UI object hears from the pointer. Press, release, click, hover and the drag
/// events are separate; a release reaches the pressed object even when it was hidden meanwhile.
/// Drags and wheel turns go to the nearest object, from the one under the pointer up, that wants them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerPress(bool /*pressed*/, const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerHover(bool /*over*/) {}
    virtual void onPointerSelect(bool /*selected*/) {}
    /// While a pointer is held, it moved onto (over) or off (out) this object; `pressed` is what it pressed.
    virtual void onPointerDragOver(SceneObject& /*pressed*/) {}
    virtual void onPointerDragOut(SceneObject& /*pressed*/) {}

    virtual bool wantsDrag() const { return false; }
    virtual void onPointerDragStart(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerDragEnd(const PointerEvent&) {}

    virtual bool wantsScroll() const { return false; }
    /// A click here does something now: for the lists of what a player could click.
    virtual bool isClickable() const { return false; }
    virtual void onPointerScroll(float /*delta*/) {}
};

} // namespace platform
