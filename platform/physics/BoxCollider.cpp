/*
 * Supplies a box's four corners as one polygon, and rebuilds the shape when the size is set.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::describe(Describe<BoxCollider>& d) { d.field("size", &BoxCollider::size_); }

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    refresh();
}

void BoxCollider::shapes(std::vector<ColliderShape>& out) const {
    const Vec2 h = size_ * 0.5f;
    const Vec2 c = offset_;
    ColliderShape box;
    // Counter-clockwise from the lower left for a positive size: 2 by 1 at offset (3, 0) spans x
    // 2..4, y -0.5..0.5.
    box.points = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    out.push_back(std::move(box));
}

} // namespace platform
