/*
 * Computes widget boxes in local, parent and world space and places widgets from their anchors. An
 * anchor resolves to a coordinate in the parent's space; `updateAnchors` turns up to four of these
 * into a local position and size, and `resetAnchors` runs the same sum backwards to find the
 * offsets. Parents must be placed first, because a child reads its parent's current box.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>

namespace platform {

MULVER_REGISTER_COMPONENT(Widget)

void FieldTraits<Anchor>::parse(Anchor& value, std::string_view text, FieldReader& reader, Component&) {
    auto words = fields::split(text, ' ');
    // Repeated spaces yield empty words, which would otherwise shift the numbers. Left-out numbers
    // become 0, so "parent 1" means the far edge with no offset.
    std::erase_if(words, [](std::string_view w) { return w.empty(); });
    if (words.empty() || words[0] == "none") {
        value = {};
        return;
    }
    if (words[0] == "parent")
        value.target = AnchorTarget::Parent;
    else if (words[0] == "root")
        value.target = AnchorTarget::Root;
    else
        reader.fail("an anchor names \"parent\", \"root\" or \"none\", not \"" + std::string(words[0]) + "\"");
    value.relative = words.size() > 1 ? fields::parseNumberAs<float>(words[1], reader) : 0;
    value.absolute = words.size() > 2 ? fields::parseNumberAs<float>(words[2], reader) : 0;
}

void Widget::describe(Describe<Widget>& d) {
    d.field("depth", &Widget::depth)
        .field("size", &Widget::size)
        .field("pivot", &Widget::pivot)
        .field("color", &Widget::color)
        .field("alpha", &Widget::alpha)
        .field("receivesEvents", &Widget::receivesEvents)
        .field("blocksInput", &Widget::blocksInput)
        .field("modal", &Widget::modal)
        .field("clipsChildren", &Widget::clipsChildren)
        .field("leftAnchor", &Widget::leftAnchor)
        .field("rightAnchor", &Widget::rightAnchor)
        .field("bottomAnchor", &Widget::bottomAnchor)
        .field("topAnchor", &Widget::topAnchor);
}

void Widget::setSize(Vec2 newSize) {
    // `onResize` runs only on a real change; writing `size` directly bypasses it.
    if (newSize == size) return;
    size = newSize;
    onResize();
}

// The pivot is the origin: size 100 by 40 with pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
Rect Widget::localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Rect Widget::rectInParent() const {
    Rect r = localRect();
    Vec2 s = object().localScale(), p = object().localPosition();
    float x0 = p.x + r.x * s.x, x1 = p.x + r.xMax() * s.x;
    float y0 = p.y + r.y * s.y, y1 = p.y + r.yMax() * s.y;
    // A negative scale swaps the edges, hence the minimum and the absolute extent.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect Widget::worldRect() const {
    Rect r = localRect();
    Affine m = object().localToWorld();
    // All four corners are needed, since under rotation any of them can be the outermost.
    return Rect::around(
        {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.x, r.yMax()}), m.apply({r.xMax(), r.yMax()})});
}

float Widget::worldAlpha() const {
    float product = 1;
    // The walk runs to the top of the hierarchy and counts every widget on each object, including
    // siblings on this one, without checking whether they are enabled.
    for (const SceneObject* o = &object(); o; o = o->parent())
        for (Widget* w : o->getAll<Widget>()) product *= w->alpha;
    return product;
}

Color Widget::drawColor() const { return color.withAlpha(color.a * worldAlpha()); }

UIRoot* Widget::root() const { return UIRoot::of(object()); }

bool Widget::hasAnchors() const {
    return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

void Widget::setAnchors(Anchor left, Anchor right, Anchor bottom, Anchor top) {
    leftAnchor = left;
    rightAnchor = right;
    bottomAnchor = bottom;
    topAnchor = top;
    updateAnchors();
}

Rect Widget::anchorTargetRect(AnchorTarget target) const {
    SceneObject* parent = object().parent();
    // A parent with neither a widget nor a root falls through to the root's box, so a parent
    // anchor then acts like a root anchor.
    if (target == AnchorTarget::Parent && parent) {
        if (auto* parentWidget = parent->get<Widget>()) return parentWidget->localRect();
        if (auto* parentRoot = parent->get<UIRoot>()) return parentRoot->rect();
    }
    UIRoot* ui = root();
    if (!ui) return {};
    Rect r = ui->rect();
    // With the root as direct parent, its box is already in the parent's space; deeper down it has
    // to be converted.
    if (!parent || &ui->object() == parent) return r;
    Affine toParent = parent->worldToLocal() * ui->object().localToWorld();
    Vec2 a = toParent.apply({r.x, r.y}), b = toParent.apply({r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {

struct AxisPlacement {
    float position;
    float size;
};

/// Places one axis from its low and high edges' anchors; an edge without an anchor keeps the size.
AxisPlacement placeAxis(float position, float size, float scale, float pivot, std::optional<float> low,
                        std::optional<float> high) {
    // A zero scale would divide by zero when both edges are anchored.
    if (scale == 0) scale = 1;
    // Both edges set the size, divided by scale because size is unscaled: edges 10 and 210 with
    // pivot 0.5 and scale 2 give position 110 and size 100.
    if (low && high) {
        float extent = *high - *low;
        return {*low + pivot * extent, extent / scale};
    }
    // One edge moves the widget and keeps its size: a low edge at 20 with size 100, pivot 0.5 and
    // scale 1 gives position 70.
    if (low) return {*low + pivot * size * scale, size};
    if (high) return {*high - (1 - pivot) * size * scale, size};
    return {position, size};
}

} // namespace

void Widget::updateAnchors() {
    if (!hasAnchors()) return;
    auto edge = [&](const Anchor& a, bool horizontal) -> std::optional<float> {
        if (!a.isSet()) return std::nullopt;
        Rect t = anchorTargetRect(a.target);
        // On a root 1024 wide, relative 1 and absolute -20 give -512 + 1024 - 20 = 492.
        return horizontal ? t.x + a.relative * t.width + a.absolute : t.y + a.relative * t.height + a.absolute;
    };
    Vec2 position = object().localPosition(), scale = object().localScale();
    auto x = placeAxis(position.x, size.x, scale.x, pivot.x, edge(leftAnchor, true), edge(rightAnchor, true));
    auto y = placeAxis(position.y, size.y, scale.y, pivot.y, edge(bottomAnchor, false), edge(topAnchor, false));
    // The position is set before the size, so `onResize` already sees the new place.
    object().setLocalPosition({x.position, y.position});
    setSize({x.size, y.size});
}

void Widget::resetAnchors() {
    Rect mine = rectInParent();
    auto capture = [&](Anchor& a, float edgeValue, bool horizontal) {
        if (!a.isSet()) return;
        Rect t = anchorTargetRect(a.target);
        // Target and relative part stay; only the offset is solved for. An edge at 30 tied to the
        // right side of a box from -50 to 50 gets -20.
        a.absolute = edgeValue - (horizontal ? t.x + a.relative * t.width : t.y + a.relative * t.height);
    };
    capture(leftAnchor, mine.x, true);
    capture(rightAnchor, mine.xMax(), true);
    capture(bottomAnchor, mine.y, false);
    capture(topAnchor, mine.yMax(), false);
}

void Widget::onEnabled() { updateAnchors(); }

// Anchors set up after the widget was added take effect at its first frame.
void Widget::onStarted() { updateAnchors(); }

} // namespace platform
