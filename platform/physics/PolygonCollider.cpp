/*
 * Stores an outline and hands it on as a single shape, calling refresh() whenever setPoints()
 * replaces the outline.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(PolygonCollider)

void PolygonCollider::describe(Describe<PolygonCollider>& d) { d.field("points", &PolygonCollider::points_); }

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    refresh();
}

void PolygonCollider::shapes(std::vector<ColliderShape>& out) const {
    // Fewer than three points enclose no area, so the collider then adds no shape.
    if (points_.size() < 3) return;
    ColliderShape polygon;
    polygon.points.reserve(points_.size());
    for (Vec2 p : points_) polygon.points.push_back(p + offset_);
    out.push_back(std::move(polygon));
}

} // namespace platform
