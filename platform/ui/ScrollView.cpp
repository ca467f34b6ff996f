/*
 * Moves a content object under a clip box by drag, wheel, momentum and spring. Pointer drags move
 * the content at once and add up in pendingDrag_, which onUpdate turns into velocity_ and, after
 * release, into momentum. constrainDelta measures how far the content is out of place; it moves
 * nothing itself, and callers pass its result to moveBy. Offsets count from start_, which must be
 * taken before the first move.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(ScrollView)

namespace {

// In units per second; slower momentum is dropped, as exponential decay alone would never reach
// zero.
constexpr float restingSpeed = 5;
// In units; a spring this close to its goal finishes in one move.
constexpr float snapDistance = 0.25f;

// An empty optional means nothing gathered yet, so the origin is not drawn into the first union.
Rect unite(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::min(a->x, b.x), y0 = std::min(a->y, b.y);
    return {x0, y0, std::max(a->xMax(), b.xMax()) - x0, std::max(a->yMax(), b.yMax()) - y0};
}

/// The move along one axis that brings [low, high] of the content within [clipLow, clipHigh]; content
/// smaller than the clip keeps its `lowFirst` edge (left, or top) on the clip's.
float constrainAxis(float low, float high, float clipLow, float clipHigh, bool alignLow) {
    // Content from 0 to 50 in a clip from 0 to 100 moves by 0 when aligned low and by 50 when
    // aligned high.
    if (high - low <= clipHigh - clipLow) return alignLow ? clipLow - low : clipHigh - high;
    // For larger content at most one end can leave a gap: 20 to 220 in a clip from 0 to 100 moves
    // by -20, and -150 to 50 moves by 50.
    if (low > clipLow) return clipLow - low;
    if (high < clipHigh) return clipHigh - high;
    return 0;
}

} // namespace

void ScrollView::describe(Describe<ScrollView>& d) {
    d.field("axis", &ScrollView::axis)
        .field("content", &ScrollView::content)
        .field("momentumDamping", &ScrollView::momentumDamping)
        .field("springStrength", &ScrollView::springStrength)
        .field("wheelStep", &ScrollView::wheelStep)
        .field("overscrollResistance", &ScrollView::overscrollResistance)
        .field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .field("disableDragIfFits", &ScrollView::disableDragIfFits);
}

Widget* ScrollView::panel() const { return object().get<Widget>(); }

SceneObject* ScrollView::contentObject() const {
    if (SceneObject* c = content.get()) return c;
    return object().childCount() > 0 ? &object().child(0) : nullptr;
}

// The content's position at the first call becomes offset zero. Without content nothing is stored,
// so content that appears later still gets its own start.
Vec2 ScrollView::start() const {
    if (!start_)
        if (SceneObject* c = contentObject()) start_ = c->localPosition();
    return start_.value_or(Vec2{});
}

Vec2 ScrollView::onAxis(Vec2 v) const {
    if (axis == ScrollAxis::Horizontal) return {v.x, 0};
    if (axis == ScrollAxis::Vertical) return {0, v.y};
    return v;
}

Rect ScrollView::clipRect() const {
    Widget* w = panel();
    return w ? w->localRect() : Rect{};
}

Rect ScrollView::contentBounds() const {
    SceneObject* c = contentObject();
    if (!c) return {};
    std::optional<Rect> bounds;
    Affine toMine = object().worldToLocal();
    c->visit(false, [&](const SceneObject& o) {
        for (Widget* w : o.getAll<Widget>()) {
            if (!w->enabled()) continue;
            Rect r = w->localRect();
            Affine m = toMine * o.localToWorld();
            Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.xMax(), r.yMax()});
            // Minimum and absolute value keep the box upright when a mirrored scale swaps the
            // corners.
            bounds = unite(bounds, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        return true;
    });
    // Content without enabled widgets counts as an empty box at its own position.
    if (!bounds) {
        Vec2 p = c->localPosition();
        return {p.x, p.y, 0, 0};
    }
    return *bounds;
}

Vec2 ScrollView::contentOffset() const {
    SceneObject* c = contentObject();
    return c ? c->localPosition() - start() : Vec2{};
}

// The y axis points up, so small content is held to the left on x and to the top on y.
Vec2 ScrollView::constrainDelta() const {
    Rect b = contentBounds(), clip = clipRect();
    Vec2 d{constrainAxis(b.x, b.xMax(), clip.x, clip.xMax(), true),
           constrainAxis(b.y, b.yMax(), clip.y, clip.yMax(), false)};
    return onAxis(d);
}

bool ScrollView::contentFits() const {
    Rect b = contentBounds(), clip = clipRect();
    bool fitsX = b.width <= clip.width, fitsY = b.height <= clip.height;
    if (axis == ScrollAxis::Horizontal) return fitsX;
    if (axis == ScrollAxis::Vertical) return fitsY;
    return fitsX && fitsY;
}

void ScrollView::moveBy(Vec2 delta) {
    SceneObject* c = contentObject();
    if (!c) return;
    // Records the start before the content leaves it, for moves made ahead of onAwake.
    start();
    delta = onAxis(delta);
    // No move, no signal, so callers can pass a zero correction freely.
    if (delta == Vec2{}) return;
    c->setLocalPosition(c->localPosition() + delta);
    onMoved.emit();
}

void ScrollView::moveByWorld(Vec2 worldDelta) { moveBy(object().worldToLocal().applyVector(worldDelta)); }

// Only the difference to the present offset is moved, along the scroll axis, and the result is not
// held within the clip.
void ScrollView::moveTo(Vec2 offset) { moveBy(offset - contentOffset()); }

void ScrollView::resetPosition() {
    velocity_ = {};
    pendingDrag_ = {};
    if (SceneObject* c = contentObject()) {
        // Set directly and not through moveBy, so both axes return whatever `axis` says. The
        // correction below may emit onMoved a second time.
        c->setLocalPosition(start());
        onMoved.emit();
    }
    if (restrictWithinPanel) moveBy(constrainDelta());
}

void ScrollView::updatePosition() {
    // Skipped during a drag, which may hold the content past an end.
    if (restrictWithinPanel && !dragging_) moveBy(constrainDelta());
}

void ScrollView::onAwake() {
    start();
    if (Widget* w = panel()) {
        w->clipsChildren = true;
        w->receivesEvents = true;
    }
}

bool ScrollView::wantsDrag() const { return !(disableDragIfFits && contentFits()); }

void ScrollView::onPointerDragStart(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
    pendingDrag_ = {};
    onDragStarted.emit();
}

void ScrollView::onPointerDrag(const PointerEvent& e) {
    if (!dragging_) return;
    Vec2 delta = onAxis(object().worldToLocal().applyVector(e.uiDelta));
    if (restrictWithinPanel) {
        // Past an end, or heading further past it, the content lags behind the pointer.
        Vec2 off = constrainDelta();
        // The correction and the drag having opposite signs means a pull further out: with off.x
        // 30 and resistance 0.5, a drag of -10 moves -5. Dragging back in keeps full speed.
        if ((off.x > 0 && delta.x < 0) || (off.x < 0 && delta.x > 0)) delta.x *= overscrollResistance;
        if ((off.y > 0 && delta.y < 0) || (off.y < 0 && delta.y > 0)) delta.y *= overscrollResistance;
    }
    // Added after the resistance, so momentum follows the content's speed and not the pointer's.
    pendingDrag_ += delta;
    moveBy(delta);
}

void ScrollView::onPointerDragEnd(const PointerEvent&) {
    if (!dragging_) return;
    // pendingDrag_ is kept, so the next update still counts the last movement before release.
    dragging_ = false;
    onDragFinished.emit();
}

void ScrollView::onPointerScroll(float delta) {
    velocity_ = {};
    // A delta of 1 at the default step moves content by -80 on y, or by +80 on x for a horizontal
    // view; Both scrolls vertically.
    Vec2 move = axis == ScrollAxis::Horizontal ? Vec2{delta * wheelStep, 0} : Vec2{0, -delta * wheelStep};
    moveBy(move);
    if (restrictWithinPanel) moveBy(constrainDelta());
}

void ScrollView::onUpdate() {
    float dt = frameTime().unscaledDeltaTime;
    // The speed below divides by dt.
    if (dt <= 0) return;
    if (dragging_ || pendingDrag_ != Vec2{}) {
        // The last frames' pointer speed, smoothed, becomes the momentum at release.
        Vec2 speed = pendingDrag_ / dt;
        // Half the gap closes each frame: a steady 800 gives 400, then 600. Holding the pointer
        // still halves the velocity, so a pause before release leaves little momentum.
        velocity_ = velocity_ + (speed - velocity_) * 0.5f;
        pendingDrag_ = {};
        if (dragging_) return;
    }
    Vec2 off = restrictWithinPanel ? constrainDelta() : Vec2{};
    if (velocity_ != Vec2{}) {
        moveBy(velocity_ * dt);
        // Past an end momentum dies four times as fast, so that the spring soon takes over.
        float damping = momentumDamping * (off == Vec2{} ? 1.f : 4.f);
        velocity_ = velocity_ * std::exp(-damping * dt);
        if (velocity_.length() < restingSpeed) velocity_ = {};
        // Measured again, because the momentum step has just moved the content.
        off = restrictWithinPanel ? constrainDelta() : Vec2{};
    }
    if (off != Vec2{}) {
        if (off.length() < snapDistance) {
            moveBy(off);
            velocity_ = {};
        } else {
            // The exponential makes the return depend on time and not frame rate: strength 13 at
            // 1/60 second covers about 19 percent of the distance.
            moveBy(off * (1 - std::exp(-springStrength * dt)));
        }
    }
}

} // namespace platform
