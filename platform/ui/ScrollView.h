#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

#include <optional>

namespace platform {

class Widget;

enum class ScrollAxis { Horizontal, Vertical, Both };

/// Scrolls a content object inside the box of the widget on its own object, which clips it. The content
/// follows a dragging pointer, keeps its momentum after release, springs back when pulled past an end and
/// moves by the wheel. Drags and wheel turns over any row below reach it.
class ScrollView : public Component, public PointerHandler {
    MULVER_COMPONENT(ScrollView, Component)
public:
    ScrollAxis axis = ScrollAxis::Vertical;
    /// The object moved; this object's first child when not set.
    Ref<SceneObject> content;
    /// Per second, how fast momentum dies away.
    float momentumDamping = 6;
    /// Per second, how fast content pulled past an end returns.
    float springStrength = 13;
    /// UI units one wheel notch moves.
    float wheelStep = 80;
    /// Past an end, a drag moves the content only by this share of the pointer's movement.
    float overscrollResistance = 0.5f;
    /// Keep the content within the clip box.
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;

    /// After every change of the content's position.
    Signal<> onMoved;
    Signal<> onDragStarted;
    Signal<> onDragFinished;

    static void describe(Describe<ScrollView>& d);

    /// The clip panel: the widget on this object.
    Widget* panel() const;
    /// The clip box in this object's space.
    Rect clipRect() const;
    /// The bounds of the content's active widgets, in this object's space.
    Rect contentBounds() const;
    /// How far the content is from where it started, in this object's space: (0, 230) is scrolled down 230 units.
    Vec2 contentOffset() const;
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    /// What moving the content by it would bring it within the clip box.
    Vec2 constrainDelta() const;
    bool contentFits() const;

    /// Back to the start at once, momentum dropped.
    void resetPosition();
    /// Re-reads the content's bounds and brings it within the clip box at once.
    void updatePosition();
    /// Moves the content by an amount in this object's space, or in world units.
    void moveBy(Vec2 delta);
    void moveByWorld(Vec2 worldDelta);
    /// Moves the content to an offset from its start.
    void moveTo(Vec2 offset);
    void stopMomentum() { velocity_ = {}; }

    void onAwake() override;
    void onUpdate() override;

    bool wantsDrag() const override;
    void onPointerDragStart(const PointerEvent&) override;
    void onPointerDrag(const PointerEvent&) override;
    void onPointerDragEnd(const PointerEvent&) override;
    bool wantsScroll() const override { return true; }
    void onPointerScroll(float delta) override;

private:
    SceneObject* contentObject() const;
    Vec2 start() const;
    Vec2 onAxis(Vec2 v) const;

    mutable std::optional<Vec2> start_;
    Vec2 velocity_;
    Vec2 pendingDrag_;
    bool dragging_ = false;
};

} // namespace platform
