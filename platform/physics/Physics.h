#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <optional>

namespace platform {

class Collider;

struct LineCastHit {
    Ref<Collider> collider;
    Vec2 point;
    /// The surface normal at the hit, facing the start; the reverse of the cast when it starts inside.
    Vec2 normal;
    /// How far along from `from` to `to`, 0..1.
    float fraction = 0;
};

/// Queries against the current physics world.
class Physics {
public:
    /// The first collider, triggers included, on a layer of `layerMask` that the segment meets. A collider that
    /// holds `from` is hit at fraction 0. Nothing without a world.
    static std::optional<LineCastHit> lineCast(Vec2 from, Vec2 to, std::uint32_t layerMask = Layers::defaultCastMask);
    /// The first collider on a layer of `layerMask` that holds the point.
    static Collider* overlapPoint(Vec2 point, std::uint32_t layerMask = Layers::defaultCastMask);
};

} // namespace platform
