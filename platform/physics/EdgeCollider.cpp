/*
 * Turns a list of points into one chain outline, with a ghost vertex at either end. Setting the
 * points replaces the ghosts as well, then rebuilds the shape.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(EdgeCollider)

void EdgeCollider::describe(Describe<EdgeCollider>& d) {
    d.field("points", &EdgeCollider::points_)
        .field("prevGhost", &EdgeCollider::prevGhost_)
        .field("nextGhost", &EdgeCollider::nextGhost_)
        .field("hasPrevGhost", &EdgeCollider::hasPrevGhost_)
        .field("hasNextGhost", &EdgeCollider::hasNextGhost_)
        .field("loop", &EdgeCollider::loop_);
}

void EdgeCollider::setPoints(std::vector<Vec2> points, std::optional<Vec2> prevGhost, std::optional<Vec2> nextGhost) {
    points_ = std::move(points);
    // Presence is kept apart from the value, because (0, 0) is a valid ghost position.
    hasPrevGhost_ = prevGhost.has_value();
    hasNextGhost_ = nextGhost.has_value();
    prevGhost_ = prevGhost.value_or(Vec2{});
    nextGhost_ = nextGhost.value_or(Vec2{});
    refresh();
}

void EdgeCollider::setLoop(bool loop) {
    loop_ = loop;
    refresh();
}

void EdgeCollider::shapes(std::vector<ColliderShape>& out) const {
    const std::size_t n = points_.size();
    // An edge needs two points and a closed outline three; with fewer, the collider has no shape.
    if (n < 2 || (loop_ && n < 3)) return;
    ColliderShape chain;
    chain.kind = ColliderShape::Kind::Chain;
    chain.loop = loop_;
    for (Vec2 p : points_) chain.points.push_back(p + offset_);
    const auto& pts = chain.points;
    // A missing ghost mirrors the neighbouring point across the end: points (0, 0), (1, 0) give
    // ghosts (-1, 0) and (2, 0).
    chain.prevGhost = hasPrevGhost_ ? prevGhost_ + offset_ : pts[0] + (pts[0] - pts[1]);
    chain.nextGhost = hasNextGhost_ ? nextGhost_ + offset_ : pts[n - 1] + (pts[n - 1] - pts[n - 2]);
    out.push_back(std::move(chain));
}

} // namespace platform
