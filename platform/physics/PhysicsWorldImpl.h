#pragma once

// Internal to the physics folder: the Box2D side of the world, bodies and colliders.

#include "platform/core/Math.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform {

class Collider;
class Rigidbody;

struct BodyState {
    b2Body* body = nullptr;
    // The poses after the last two steps, for drawing in between.
    b2Vec2 previousPosition{0, 0};
    float previousAngle = 0;
    b2Vec2 currentPosition{0, 0};
    float currentAngle = 0;
    // What this body last wrote into its object's transform; anything else there was set by code.
    Vec2 writtenLocalPosition;
    float writtenLocalRotation = 0;
    /// Its object's transform has been written since the last step began (by code, or by this body).
    bool written = false;
    bool drawnInterpolated = false;
    std::optional<Vec2> moveTarget;
    std::optional<b2Vec2> velocityBeforeMove;
    // The velocities when the step began, before the solver ran.
    b2Vec2 velocityBefore{0, 0};
    float angularVelocityBefore = 0;

    void noteWritten(const SceneObject& o) {
        writtenLocalPosition = o.localPosition();
        writtenLocalRotation = o.localRotation();
    }
    bool differsFromWritten(const SceneObject& o) const {
        return o.localPosition() != writtenLocalPosition || o.localRotation() != writtenLocalRotation;
    }
};

struct ColliderState {
    bool registered = false;
    bool dirty = true;
    b2Body* body = nullptr;
    /// A static collider owns a body of its own at its object's pose.
    bool ownsBody = false;
    Rigidbody* rigidbody = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// The collider's local space in its body's frame, as its fixtures were built.
    Affine shapeTransform;
    Vec2 staticPosition;
    float staticRotation = 0;
    /// In the world's list to be compared with its fixtures, or rebuilt, before the next step.
    bool pending = false;
    /// Its place in the order of registration, which builds follow.
    std::uint64_t order = 0;
};

struct PhysicsWorldImpl : b2ContactFilter {
    struct PairKey {
        std::uint64_t a;
        std::uint64_t b;
        bool trigger;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        // Collisions only, as seen from a: the normal points from a to b; b's velocity minus a's.
        Vec2 normal;
        std::vector<Vec2> points;
        Vec2 relativeVelocity;
    };

    PhysicsWorldImpl();
    ~PhysicsWorldImpl() override;

    b2World world;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    /// Colliders to compare or rebuild before the next step: dirty, unbuilt, or under a written transform.
    std::vector<Collider*> pending;
    std::uint64_t registrations = 0;
    std::array<std::uint32_t, 32> collisionMatrix;
    bool rehomeNeeded = false;
    bool drawnThisFrame = false;
    std::map<PairKey, Pair> touching;

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void markDirty(Collider& collider);
    void markPending(Collider& collider);
    void noticeWrittenTransforms();
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    b2Body* ensureBody(Rigidbody& body);
    void applyBodySettings(Rigidbody& body);
    void applyMass(Rigidbody& body);
    void build(Collider& collider);
    void unbuild(Collider& collider);
    void detachAll();

    void step(float dt);
    void prepare(float dt);
    void finish();
    std::map<PairKey, Pair> currentPairs() const;
    void deliver(const std::map<PairKey, Pair>& previous);
    void syncForDraw(float alpha);
    void restoreAfterDraw();

    bool layersCollide(int a, int b) const;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    static Collider* colliderOf(const b2Fixture* fixture);
    static Rigidbody* ownerOf(const Collider& collider);
    static Affine shapeTransformOf(const Collider& collider, const Rigidbody* owner);
};

/// The simulation of the current physics world; null without one.
inline PhysicsWorldImpl* currentWorldImpl() {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? &world->impl() : nullptr;
}

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
constexpr float degreesPerRadian = 57.2957795f;

} // namespace platform
