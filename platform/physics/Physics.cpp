/*
 * Forwards queries to the current physics world, and answers with no hit when there is none, so
 * callers need not check for a world first.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

std::optional<LineCastHit> Physics::lineCast(Vec2 from, Vec2 to, std::uint32_t layerMask) {
    auto* world = PhysicsWorld::current();
    return world ? world->lineCast(from, to, layerMask) : std::nullopt;
}

Collider* Physics::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    auto* world = PhysicsWorld::current();
    return world ? world->overlapPoint(point, layerMask) : nullptr;
}

} // namespace platform
