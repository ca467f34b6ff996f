#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A circle around the offset; a non-uniform scale takes the larger axis.
class CircleCollider : public Collider {
    MULVER_COMPONENT(CircleCollider, Collider)
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(Describe<CircleCollider>& d);

private:
    float radius_ = 0.5f;
};

} // namespace platform
