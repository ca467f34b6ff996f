/*
 * Ties a collider's life to the current physics world: enabling adds it, disabling or destroying
 * removes it. Setters that change the shape go through a rebuild, while friction is written
 * straight to the live fixtures. Bounds and point tests read those fixtures, so they give nothing
 * while none are built.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

// Atomic, so colliders constructed on different threads still get distinct serials.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

} // namespace

MULVER_REGISTER_COMPONENT(Collider)

void Collider::describe(Describe<Collider>& d) {
    d.field("friction", &Collider::friction_)
        .field("isTrigger", &Collider::isTrigger_)
        .field("offset", &Collider::offset_);
}

Collider::Collider() : serial_(nextSerial()), state_(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
    // The world keeps raw pointers to registered colliders, so one still registered must leave
    // before its memory goes.
    if (state_->registered)
        if (auto* impl = currentWorldImpl()) impl->removeCollider(*this);
}

void Collider::onEnabled() {
    if (auto* impl = currentWorldImpl()) impl->addCollider(*this);
}

void Collider::onDisabled() {
    if (auto* impl = currentWorldImpl()) impl->removeCollider(*this);
}

void Collider::refresh() {
    // An unregistered collider needs no work here: it is built from its current fields when it is
    // added.
    if (state_->registered)
        if (auto* impl = currentWorldImpl()) impl->build(*this);
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    // Changed in place, so the fixtures and their contacts survive.
    for (b2Fixture* f : state_->fixtures) f->SetFriction(friction);
    // Contacts keep the friction they were made with.
    if (state_->body)
        for (b2ContactEdge* e = state_->body->GetContactList(); e; e = e->next) e->contact->ResetFriction();
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    refresh();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    refresh();
}

Rigidbody* Collider::attachedRigidbody() const { return state_->rigidbody; }

std::optional<Rect> Collider::bounds() const {
    if (!state_->body || state_->fixtures.empty()) return std::nullopt;
    b2AABB all{};
    bool first = true;
    for (const b2Fixture* f : state_->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, state_->body->GetTransform(), i);
            // The first box replaces the zeroed one; combining with that would stretch the bounds
            // to the world origin.
            if (first)
                all = box;
            else
                all.Combine(box);
            first = false;
        }
    if (first) return std::nullopt;
    return Rect{all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x,
                all.upperBound.y - all.lowerBound.y};
}

bool Collider::overlapsPoint(Vec2 world) const {
    return std::any_of(state_->fixtures.begin(), state_->fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(toB2(world)); });
}

} // namespace platform
