/*
 * Carries out what a component does to itself: switching on and off, destruction and routines. The
 * owning object performs the activation and deactivation, while the engine runs the routines and
 * takes over destroyed components. A default frame hook clears its own bit in `hooks_`, so it is
 * the first call that shows a class has no override for that stage.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

const ClassInfo& Component::staticClassInfo() {
    static const ClassInfo info = [] {
        ClassInfo built;
        built.name = "Component";
        return built;
    }();
    return info;
}

Component::Component() = default;
Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return isAlive() && enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an active object the new flag is only stored.
    if (!object_ || !isAlive() || !object_->activeInHierarchy()) return;
    if (enabled)
        object_->activateComponent(*this);
    else
        object_->deactivateComponent(*this);
}

void Component::destroy() {
    if (!isAlive() || !object_) return;
    SceneObject& owner = *object_;
    if (live_) owner.deactivateComponent(*this);
    Engine::current().stopRoutinesOf(*this);
    if (awoken_) {
        // The hook runs before the component is marked dead, and an exception from it is reported
        // here so that the removal below still takes place.
        try {
            onDestroyed();
        } catch (...) { Engine::reportHookError("onDestroyed", this, std::current_exception()); }
    }
    markDead();
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Ownership passes to the engine's queue instead of ending here, because this method
            // is still running on the component.
            auto owned = std::move(*it);
            list.erase(it);
            Engine::current().queueFree(std::move(owned));
            return;
        }
    }
}

RoutineId Component::startRoutine(Routine routine) { return Engine::current().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { Engine::current().stopRoutine(id); }
void Component::stopAllRoutines() { Engine::current().stopRoutinesOf(*this); }

void Component::onPhysicsStep() { hooks_ &= ~FixedUpdate; }
void Component::onFrame() { hooks_ &= ~Update; }
void Component::onLateFrame() { hooks_ &= ~LateUpdate; }

} // namespace platform
