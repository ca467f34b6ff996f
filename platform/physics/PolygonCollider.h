#pragma once

#include "platform/physics/Collider.h"

#include <span>

namespace platform {

/// A closed outline through `points` (in order, either winding, convex or not), moved by the offset.
class PolygonCollider : public Collider {
    MULVER_COMPONENT(PolygonCollider, Collider)
public:
    std::span<const Vec2> points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(Describe<PolygonCollider>& d);

private:
    std::vector<Vec2> points_;
};

} // namespace platform
