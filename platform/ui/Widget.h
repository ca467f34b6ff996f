#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"

namespace platform {

class UIRoot;
class UIDrawContext;

enum class AnchorTarget { None, Parent, Root };

/// Ties one edge of a widget to a point of its parent's or its root's box: `relative` 0 is the target's
/// left (bottom) edge, 0.5 its centre and 1 its right (top) edge; `absolute` is an offset in UI units.
struct Anchor {
    AnchorTarget target = AnchorTarget::None;
    float relative = 0;
    float absolute = 0;
    bool isSet() const { return target != AnchorTarget::None; }
    bool operator==(const Anchor&) const = default;
};

/// Content form: "parent 1 -20", "root 0.5 0" or "none".
template <>
struct FieldTraits<Anchor> {
    static void parse(Anchor& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const Anchor& from, Anchor& to, const CloneMap&) { to = from; }
};

/// A rectangle of the UI: size, pivot, depth (drawing order within its root), colour and an alpha that
/// multiplies down the hierarchy, anchors to the parent's or root's edges, and whether the pointer hits it.
class Widget : public Component {
    MULVER_COMPONENT(Widget, Component)
public:
    int depth = 0;
    Vec2 size = {100, 100};
    /// 0 the left (bottom) edge, 1 the right (top) edge.
    Vec2 pivot = {0.5f, 0.5f};
    Color color = Color::white();
    /// Multiplies this widget's and every widget's below it.
    float alpha = 1;
    /// The pointer hits this widget's box and its handlers hear the events.
    bool receivesEvents = false;
    /// The box swallows the pointer, whether or not anything on it handles events.
    bool blocksInput = false;
    /// Nothing drawn beneath this widget (in its root or lower roots) is hit while it is shown.
    bool modal = false;
    /// Children are drawn and hit only inside this widget's box.
    bool clipsChildren = false;
    Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    static void describe(Describe<Widget>& d);

    Vec2 getSize() const { return size; }
    void setSize(Vec2 newSize);
    /// The box in the widget's own space.
    Rect localRect() const;
    /// The box in the parent's space (position and scale applied, rotation ignored).
    Rect rectInParent() const;
    /// The box's bounds in world UI units.
    Rect worldRect() const;
    /// The product of this widget's alpha and its ancestors'.
    float worldAlpha() const;
    /// The colour to draw with: the widget's colour, its alpha times the hierarchy's.
    Color drawColor() const;
    UIRoot* root() const;

    bool hasAnchors() const;
    /// Places the widget from its anchors.
    void updateAnchors();
    /// Takes the anchors' offsets from where the widget is now, so that `updateAnchors` keeps it there.
    void resetAnchors();
    void setAnchors(Anchor left, Anchor right, Anchor bottom, Anchor top);

    /// Draws the widget; the plain widget draws nothing.
    virtual void draw(UIDrawContext&) {}

    void onEnable() override;
    void onStart() override;

protected:
    /// The size changed, by code or by anchors.
    virtual void onResize() {}

private:
    Rect anchorTargetRect(AnchorTarget target) const;
};

} // namespace platform
