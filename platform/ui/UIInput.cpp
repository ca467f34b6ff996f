/*
 * Turns raw pointer positions into hover, selection, press, drag, click and scroll callbacks on
 * scene objects. A hit test walks the placed widgets from front to back, and the object found
 * receives events through its handler components. Between press and release, a record for each
 * pointer holds the pressed object, the drag target and the object now underneath. Pointer 0 also
 * drives hovering and supplies the position for the wheel. Lookups of clickable objects use the
 * same hit test, so they report only what a pointer could really reach.
 */
#include "platform/ui/UIInput.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace platform {

namespace {

// The current input is the one constructed last; each instance remembers its predecessor and puts
// it back when destroyed while current.
UIInput*& currentInput() {
    static UIInput* current = nullptr;
    return current;
}

/// The handler components of an object, as references, so that a handler may destroy others.
std::vector<Ref<Component>> handlersOf(const SceneObject* object) {
    std::vector<Ref<Component>> found;
    if (!object || !object->isAlive()) return found;
    for (auto& c : object->components())
        if (c->isAlive() && dynamic_cast<PointerHandler*>(c.get())) found.emplace_back(c.get());
    return found;
}

// References are collected before the first call, and each is checked again just before its own,
// since an earlier handler may have destroyed or disabled it. The flag lets closing events such as
// hover end and release reach inactive handlers, so they can undo their state.
template <class F>
void send(const SceneObject* object, F&& call, bool evenIfInactive = false) {
    for (auto& ref : handlersOf(object)) {
        Component* c = ref.get();
        if (!c || (!evenIfInactive && !c->isActiveAndEnabled())) continue;
        call(*dynamic_cast<PointerHandler*>(c));
    }
}

// Climbs from the object through its parents, so a drag or scroll begun on a child can be taken by
// an enclosing object. A null start gives null.
template <class Want>
SceneObject* nearestWanting(SceneObject* from, Want&& want) {
    for (SceneObject* o = from; o; o = o->parent())
        for (auto& ref : handlersOf(o))
            if (ref->isActiveAndEnabled() && want(*dynamic_cast<PointerHandler*>(ref.get()))) return o;
    return nullptr;
}

bool takesClicks(const SceneObject& object) {
    for (auto& ref : handlersOf(&object))
        if (ref->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(ref.get())->isClickable()) return true;
    return false;
}

bool hittable(const Widget& w) { return w.receivesEvents || w.blocksInput || w.modal; }

// Centre of the part left after clipping: a box from x = 0 to 100 clipped to 60..200 gives x = 80,
// not 50. The box and clip must overlap, which callers check first.
Vec2 visibleCentre(const PlacedWidget& p) {
    Rect r = p.pixelRect;
    if (p.pixelClip) {
        float x0 = std::max(r.x, p.pixelClip->x), y0 = std::max(r.y, p.pixelClip->y);
        float x1 = std::min(r.xMax(), p.pixelClip->xMax()), y1 = std::min(r.yMax(), p.pixelClip->yMax());
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r.center();
}

/// Walks the placed widgets of the enabled roots from the front, until `visit` answers true.
template <class Visit>
void frontToBack(Visit&& visit) {
    // Both the roots and the widgets within each are in draw order, so walking them backwards
    // meets the topmost first.
    auto roots = UIRoot::inDrawOrder();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!(*root)->isActiveAndEnabled()) continue;
        auto placed = (*root)->placedWidgets();
        for (auto p = placed.rbegin(); p != placed.rend(); ++p)
            if (visit(*p)) return;
    }
}

} // namespace

UIInput::UIInput() : previous_(currentInput()) { currentInput() = this; }

UIInput::~UIInput() {
    if (currentInput() == this) currentInput() = previous_;
}

UIInput* UIInput::current() { return currentInput(); }

SceneObject* UIInput::pressed(int pointer) const {
    auto it = pointers_.find(pointer);
    return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

SceneObject* UIInput::hitTest(Vec2 pixel) const {
    SceneObject* found = nullptr;
    frontToBack([&](const PlacedWidget& p) {
        const Widget& w = *p.widget;
        if (!hittable(w)) return false;
        // Being inside the box is not enough; a point in a clipped-off part goes through to what
        // lies behind.
        if (p.pixelRect.contains(pixel) && (!p.pixelClip || p.pixelClip->contains(pixel))) {
            found = &w.object();
            return true;
        }
        // A modal widget takes the pointer everywhere: nothing behind it is hit.
        return w.modal;
    });
    return found;
}

PointerEvent UIInput::eventFor(int pointer, Vec2 pixel, Vec2 from, const SceneObject* context) const {
    PointerEvent e{pointer, pixel, pixel - from, {}};
    UIRoot* root = context ? UIRoot::of(*context) : nullptr;
    // An object without a root falls back to the last root; with no root at all, the UI delta
    // stays zero.
    if (!root) root = UIRoot::last();
    if (root) e.uiDelta = root->pixelToWorld(pixel) - root->pixelToWorld(from);
    return e;
}

void UIInput::updateHover(SceneObject* now) {
    SceneObject* before = hovered_.get();
    if (before == now) return;
    // Stored before the handlers run, so one that asks for a hover update sees the new state.
    hovered_ = Ref<SceneObject>(now);
    send(
        before, [](PointerHandler& h) { h.onPointerHover(false); }, true);
    send(now, [](PointerHandler& h) { h.onPointerHover(true); });
}

void UIInput::pointerDown(Vec2 pixel, int pointer) {
    Pointer& p = pointers_[pointer];
    // Discards whatever an earlier press of this pointer left behind.
    p = Pointer{};
    p.down = true;
    p.position = p.downPosition = pixel;
    SceneObject* hit = hitTest(pixel);
    if (pointer == 0) {
        mouse_ = pixel;
        updateHover(hit);
    }
    p.pressed = Ref<SceneObject>(hit);
    // The pressed object counts as already under the pointer, so no drag-over is sent for it at
    // the start.
    p.under = Ref<SceneObject>(hit);
    // A press on nothing leaves the selection as it was.
    if (!hit) return;
    if (SceneObject* before = selected_.get(); before != hit) {
        selected_ = Ref<SceneObject>(hit);
        send(
            before, [](PointerHandler& h) { h.onPointerSelect(false); }, true);
        send(hit, [](PointerHandler& h) { h.onPointerSelect(true); });
    }
    PointerEvent e = eventFor(pointer, pixel, pixel, hit);
    send(hit, [&](PointerHandler& h) { h.onPointerPress(true, e); });
}

void UIInput::pointerMove(Vec2 pixel, int pointer) {
    if (pointer == 0) mouse_ = pixel;
    auto it = pointers_.find(pointer);
    // Without a press, only pointer 0 has an effect, namely hovering. While it is down, hover
    // stays as it was until release.
    if (it == pointers_.end() || !it->second.down) {
        if (pointer == 0) updateHover(hitTest(pixel));
        return;
    }
    Pointer& p = it->second;
    Vec2 from = p.position;
    p.position = pixel;
    if (!p.dragging && (pixel - p.downPosition).length() > dragThreshold) {
        p.dragging = true;
        // The target is chosen once, when the threshold is crossed, and then kept for the whole
        // drag even if the pointer leaves it.
        p.dragTarget =
            Ref<SceneObject>(nearestWanting(p.pressed.get(), [](PointerHandler& h) { return h.wantsDrag(); }));
        if (SceneObject* target = p.dragTarget.get()) {
            send(target, [&](PointerHandler& h) { h.onPointerDragStart(eventFor(pointer, pixel, pixel, target)); });
            // The first drag event covers the whole way from the press, so the distance spent
            // reaching the threshold is not lost: pressed at x = 10 and now at 25, it reports 15.
            from = p.downPosition;
        }
    }
    if (SceneObject* target = p.dragTarget.get()) {
        PointerEvent e = eventFor(pointer, pixel, from, target);
        send(target, [&](PointerHandler& h) { h.onPointerDrag(e); });
    }
    SceneObject* hit = hitTest(pixel);
    SceneObject* pressedObject = p.pressed.get();
    if (pressedObject && hit != p.under.get()) {
        Ref<SceneObject> left = p.under;
        p.under = Ref<SceneObject>(hit);
        send(
            left.get(), [&](PointerHandler& h) { h.onPointerDragOut(*pressedObject); }, true);
        send(hit, [&](PointerHandler& h) { h.onPointerDragOver(*pressedObject); });
    }
}

void UIInput::pointerUp(Vec2 pixel, int pointer) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end() || !it->second.down) return;
    // A release at a new position is first handled as a move, so the drag and the object
    // underneath are up to date.
    if (it->second.position != pixel) pointerMove(pixel, pointer);
    // The record is taken out before the release handlers run; to them the pointer is already up,
    // and pressed() returns null for it.
    Pointer p = std::move(pointers_[pointer]);
    pointers_.erase(pointer);
    SceneObject* hit = hitTest(pixel);
    if (pointer == 0) updateHover(hit);
    // Noted before the drag-end handlers, which might destroy the target. Moving far over
    // something that does not want drags leaves this false, so a click remains possible.
    bool dragged = p.dragging && p.dragTarget;
    if (SceneObject* target = p.dragTarget.get()) {
        PointerEvent e = eventFor(pointer, pixel, pixel, target);
        send(target, [&](PointerHandler& h) { h.onPointerDragEnd(e); });
    }
    SceneObject* pressedObject = p.pressed.get();
    if (!pressedObject) return;
    PointerEvent e = eventFor(pointer, pixel, pixel, pressedObject);
    // The release reaches the pressed object even when it was hidden or disabled since the press.
    send(
        pressedObject, [&](PointerHandler& h) { h.onPointerPress(false, e); }, true);
    // A click needs a release over the object that was pressed. The reference is read again
    // because the release handlers may have destroyed or hidden that object.
    if (!dragged && p.pressed && p.pressed->activeInHierarchy() && hit == p.pressed.get())
        send(p.pressed.get(), [&](PointerHandler& h) { h.onPointerClick(e); });
}

void UIInput::wheel(float delta) {
    SceneObject* under = mouse_ ? hitTest(*mouse_) : hovered_.get();
    SceneObject* target = nearestWanting(under, [](PointerHandler& h) { return h.wantsScroll(); });
    send(target, [&](PointerHandler& h) { h.onPointerScroll(delta); });
}

void UIInput::onInput() {
    auto mouse = pointers_.find(0);
    bool mouseDown = mouse != pointers_.end() && mouse->second.down;
    // Widgets can move or appear beneath a resting mouse, so hover is worked out again without a
    // pointer event.
    if (mouse_ && !mouseDown) updateHover(hitTest(*mouse_));
}

std::vector<UIInput::Clickable> UIInput::visibleClickables() const {
    std::vector<Clickable> found;
    frontToBack([&](const PlacedWidget& p) {
        SceneObject& o = p.widget->object();
        if (!p.widget->receivesEvents || p.isClippedAway() || p.widget->worldAlpha() <= 0 || !takesClicks(o))
            return false;
        Vec2 centre = visibleCentre(p);
        // The object counts only if a press at its visible centre would hit it, which leaves out
        // those covered there by something in front.
        if (hitTest(centre) == &o) found.push_back({Ref<SceneObject>(&o), centre});
        return false;
    });
    return found;
}

std::optional<Vec2> UIInput::centreOf(std::string_view objectName) const {
    std::optional<Vec2> found;
    frontToBack([&](const PlacedWidget& p) {
        SceneObject& o = p.widget->object();
        // Several objects may share the name; the walk goes on past hidden or covered ones to the
        // first that can be hit.
        if (o.name() != objectName || !hittable(*p.widget) || p.isClippedAway()) return false;
        Vec2 centre = visibleCentre(p);
        if (hitTest(centre) == &o) found = centre;
        return found.has_value();
    });
    return found;
}

// Runs the full press and release sequence at the object's centre. True means the object was
// reachable, not that a handler took the click.
bool UIInput::click(std::string_view objectName) {
    auto centre = centreOf(objectName);
    if (!centre) return false;
    pointerDown(*centre);
    pointerUp(*centre);
    return true;
}

} // namespace platform
