/*
 * Keeps a body's settings and velocities in members and mirrors them into a Box2D body while one
 * exists. Enabling and disabling add it to and remove it from the current world. The setters for
 * settings and velocities store the value first and then pass it to the body. Reads of pose and
 * velocity prefer the live body and fall back to the transform or the member.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::describe(Describe<Rigidbody>& d) {
    d.field("bodyType", &Rigidbody::type_)
        .field("mass", &Rigidbody::mass_)
        .field("fixedRotation", &Rigidbody::fixedRotation_)
        .field("gravityScale", &Rigidbody::gravityScale_)
        .field("neverSleep", &Rigidbody::neverSleep_)
        .field("linearDrag", &Rigidbody::linearDrag_)
        .field("interpolate", &Rigidbody::interpolate_);
}

Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() {
    // Needs both a body and a current world, since the world may be gone before this component is.
    if (state_->body)
        if (auto* impl = currentWorldImpl()) impl->removeBody(*this);
}

void Rigidbody::onEnabled() {
    if (auto* impl = currentWorldImpl()) impl->addBody(*this);
}

void Rigidbody::onDisabled() {
    if (auto* impl = currentWorldImpl()) impl->removeBody(*this);
}

namespace {
template <class T>
void setAndApply(Rigidbody& rb, T& member, T value) {
    // applyBodySettings() receives only the component, so the member must hold the new value
    // before that call.
    member = value;
    if (rb.state()->body)
        if (auto* impl = currentWorldImpl()) impl->applyBodySettings(rb);
}
} // namespace

void Rigidbody::setBodyType(BodyType type) { setAndApply(*this, type_, type); }
void Rigidbody::setMass(float mass) { setAndApply(*this, mass_, mass); }
void Rigidbody::setFixedRotation(bool fixed) { setAndApply(*this, fixedRotation_, fixed); }
void Rigidbody::setGravityScale(float scale) { setAndApply(*this, gravityScale_, scale); }
void Rigidbody::setNeverSleep(bool neverSleep) { setAndApply(*this, neverSleep_, neverSleep); }
void Rigidbody::setLinearDrag(float drag) { setAndApply(*this, linearDrag_, drag); }

Vec2 Rigidbody::velocity() const { return state_->body ? fromB2(state_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (state_->body) state_->body->SetLinearVelocity(toB2(velocity));
}

float Rigidbody::angularVelocity() const {
    return state_->body ? state_->body->GetAngularVelocity() * degreesPerRadian : angularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D takes radians per second: 180 degrees per second becomes 180 / 57.2957795, about
    // 3.1416.
    if (state_->body) state_->body->SetAngularVelocity(degreesPerSecond / degreesPerRadian);
}

void Rigidbody::addForce(Vec2 force) {
    // Without a body the force is dropped, not queued; the final true wakes a sleeping body.
    if (state_->body) state_->body->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    if (state_->body) state_->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Only records the target, so position() is unchanged on return, and a second call before the
// target is used replaces the first.
void Rigidbody::movePosition(Vec2 target) { state_->moveTarget = target; }

Vec2 Rigidbody::position() const { return state_->body ? fromB2(state_->body->GetPosition()) : object().position(); }

void Rigidbody::setPosition(Vec2 world) {
    object().setPosition(world);
    if (b2Body* body = state_->body) {
        body->SetTransform(toB2(world), body->GetAngle());
        // Both poses get the new position, so drawing between steps does not blend from the old
        // place to the new one.
        state_->previousPosition = state_->currentPosition = body->GetPosition();
        // Must follow the write to the transform, or differsFromWritten() would take this teleport
        // for a move still to be picked up.
        state_->noteWritten(object());
        state_->drawnInterpolated = false;
    }
}

float Rigidbody::rotation() const {
    return state_->body ? state_->body->GetAngle() * degreesPerRadian : object().rotation();
}

} // namespace platform
