#pragma once

#include "platform/physics/Collider.h"

#include <optional>
#include <span>

namespace platform {

/// One-sided edges through `points`: bodies collide only from the right of the walk from point to point, so a
/// solid outlined counter-clockwise is solid inside. Ghost vertices name the neighbouring edges' far ends, so that
/// a body sliding across a seam between two colliders meets no corner; without one the line runs on straight.
class EdgeCollider : public Collider {
    MULVER_COMPONENT(EdgeCollider, Collider)
public:
    std::span<const Vec2> points() const { return points_; }
    void setPoints(std::vector<Vec2> points, std::optional<Vec2> prevGhost = {}, std::optional<Vec2> nextGhost = {});
    /// Closes the outline: the last point joins the first, and the ghosts are not used.
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(Describe<EdgeCollider>& d);

private:
    std::vector<Vec2> points_;
    Vec2 prevGhost_;
    Vec2 nextGhost_;
    bool hasPrevGhost_ = false;
    bool hasNextGhost_ = false;
    bool loop_ = false;
};

} // namespace platform
