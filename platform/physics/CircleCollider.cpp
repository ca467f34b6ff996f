/*
 * Supplies one circle from the offset and radius, and rebuilds it when the radius is set.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(CircleCollider)

void CircleCollider::describe(Describe<CircleCollider>& d) { d.field("radius", &CircleCollider::radius_); }

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    refresh();
}

void CircleCollider::shapes(std::vector<ColliderShape>& out) const {
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = offset_;
    // Still unscaled; the physics world applies the scale when it builds, and adds no fixture for
    // a radius of 0.
    circle.radius = radius_;
    out.push_back(std::move(circle));
}

} // namespace platform
