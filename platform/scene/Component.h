#pragma once

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <cstdint>

namespace platform {

class SceneObject;
class Collider;
struct Collision;

/// A behaviour attached to a scene object. Hooks are virtual; a subclass's hook replaces its base's.
/// The default bodies of the per-frame hooks take the component off their frame list, so a class pays
/// only for the hooks it declares.
class Component : public Tracked {
public:
    static const ClassInfo& staticClassInfo();
    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }

    Component();
    ~Component() override;

    SceneObject& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool wasStarted() const { return started_; }

    /// Destroys this component (not its object): null to every `Ref` at once, freed at the end of the frame.
    void destroy();

    /// Runs the routine's first step now; later steps run in the frame's timer stage until it ends,
    /// this component is destroyed or its object deactivates. Never starts on an inactive host.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Engine hooks, in their order. Create runs at the first moment the object is active in the hierarchy.
    // Their names stay clear of the framework's own hook names, which its classes declare on top.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onPhysicsStep();
    virtual void onFrame();
    virtual void onLateFrame();
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onPaused(bool /*paused*/) {}
    virtual void onFocused(bool /*focused*/) {}
    virtual void onQuitting() {}

    // Physics messages, delivered after the step: exits before stays; stays every step.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Engine;

    enum Hook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // between its enable and disable hooks
    std::uint8_t hooks_ = FixedUpdate | Update | LateUpdate;
    std::uint8_t listed_ = 0; // the frame lists it is on
};

} // namespace platform
