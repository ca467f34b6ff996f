#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <memory>

namespace platform {

struct PhysicsWorldImpl;

/// The physics of one engine: bodies, colliders, the fixed step, contact messages and queries. Create it after the
/// engine and before any collider; it registers itself as the engine's module and is `current()` while it lives.
/// Register it before the renderer, or have the renderer call `syncForDraw` first.
class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current();

    static constexpr float standardGravity = 9.81f;
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    /// Whether colliders on the two layers touch; by default every pair does.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    std::optional<LineCastHit> lineCast(Vec2 from, Vec2 to, std::uint32_t layerMask) const;
    Collider* overlapPoint(Vec2 point, std::uint32_t layerMask) const;

    /// Writes the interpolated poses into the transforms for this frame's drawing; once per frame.
    void syncForDraw(float alpha);

    void onPhysicsStep(float step) override;
    void onDraw(float alpha) override;
    void onEndOfFrame() override;

    PhysicsWorldImpl& impl() const { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

} // namespace platform
