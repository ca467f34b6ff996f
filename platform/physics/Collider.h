#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Rigidbody;
struct ColliderState;

/// A piece of outline in the object's local space, before its transform and scale apply.
struct ColliderShape {
    enum class Kind { Polygon, Chain, Circle };
    Kind kind = Kind::Polygon;
    /// Polygon: the outline in order (convex or not). Chain: the vertices, solid on their left.
    std::vector<Vec2> points;
    /// Chain only: the neighbours' vertices before the first and after the last point, which smooth the seams.
    Vec2 prevGhost;
    Vec2 nextGhost;
    bool loop = false;
    Vec2 center;
    float radius = 0;
};

/// A shape that collides or, as a trigger, only reports overlaps. It belongs to the nearest `Rigidbody` on its
/// object or above; without one it is static and follows its object's transform. Its shape follows the object's
/// scale; a negative scale mirrors it. Tag and layer are its object's.
class Collider : public Component {
    MULVER_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    float friction() const { return friction_; }
    void setFriction(float friction);
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The body this collider belongs to; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The world bounds of its current shape; empty while it is not in the world.
    std::optional<Rect> bounds() const;
    /// Whether the world point lies inside its shape (chains have no inside).
    bool overlapsPoint(Vec2 world) const;
    /// Rebuilds the shape from its fields, for code that changed them in place.
    void refresh();

    /// The local outline; subclasses describe their shape.
    virtual void shapes(std::vector<ColliderShape>& out) const = 0;

    void onEnabled() override;
    void onDisabled() override;

    static void describe(Describe<Collider>& d);

    /// Unique for the life of the process; pairs of colliders are keyed by it.
    std::uint64_t serial() const { return serial_; }
    ColliderState* state() const { return state_.get(); }

protected:
    float friction_ = 0.4f;
    bool isTrigger_ = false;
    Vec2 offset_;

private:
    friend struct PhysicsWorldImpl;
    std::uint64_t serial_;
    std::unique_ptr<ColliderState> state_;
};

} // namespace platform
