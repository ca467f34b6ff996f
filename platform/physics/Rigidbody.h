#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>

namespace platform {

struct BodyState;

enum class BodyType { Dynamic, Kinematic };

/// Puts its object under the physics world: the colliders on it and below it move as one body. After each step
/// the body's pose is written to the transform; a transform moved by code teleports the body before the next step.
/// With `interpolate`, the pose drawn between steps is blended from the last two steps and put back after drawing.
class Rigidbody : public Component {
    MULVER_COMPONENT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    BodyType bodyType() const { return type_; }
    /// A kinematic body ignores gravity and forces and moves only by its velocity or `movePosition`.
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    float mass() const { return mass_; }
    void setMass(float mass);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool neverSleep() const { return neverSleep_; }
    void setNeverSleep(bool neverSleep);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool interpolate) { interpolate_ = interpolate; }

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Acts through the next step only.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);
    /// Moves the body to `target` over the next step (sweeping through what lies between) instead of teleporting;
    /// a step moves at most 2 units, so a longer way takes more steps.
    void movePosition(Vec2 target);
    /// The physics pose, which the transform shows outside drawing.
    Vec2 position() const;
    /// Teleports body and object.
    void setPosition(Vec2 world);
    float rotation() const;

    void onEnabled() override;
    void onDisabled() override;

    static void describe(Describe<Rigidbody>& d);

    BodyState* state() const { return state_.get(); }

private:
    friend struct PhysicsWorldImpl;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    bool fixedRotation_ = false;
    float gravityScale_ = 1;
    bool neverSleep_ = false;
    float linearDrag_ = 0;
    bool interpolate_ = false;
    // Kept until the body exists.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    std::unique_ptr<BodyState> state_;
};

} // namespace platform
