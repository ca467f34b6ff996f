#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {

class Collider;
class Rigidbody;

/// What one side of a touching pair learns of the contact, as seen from its own collider.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> other;
    /// The other collider's body; null for a static collider.
    Ref<Rigidbody> otherRigidbody;
    /// Points from the other collider towards this one; zero on exit.
    Vec2 normal;
    /// World contact points (one or two); none on exit.
    std::vector<Vec2> points;
    /// The other side's velocity minus this side's, at the contact, before the step's solver ran.
    Vec2 relativeVelocity;
    /// The vertical closing speed before solving when this side rests on the other (the normal points up); else 0.
    float landingSpeed = 0;
};

} // namespace platform
