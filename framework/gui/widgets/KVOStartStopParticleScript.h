#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/widgets/ParticleRef.h"

#include <functional>
#include <vector>

using OnEndParticleSystemDelegate = std::function<void()>;

/// Particle effects started and stopped as one. A play with a callback calls it once, when the first of
/// the effects has ended, and stops them all.
class KVOStartStopParticleScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOStartStopParticleScript, KVOBehaviour)
public:
    std::vector<ParticleRef> particles;
    /// Pending end callback; empty when none.
    OnEndParticleSystemDelegate endDelegate;

    static void describe(platform::Describe<KVOStartStopParticleScript>& d);

    void playParticles(OnEndParticleSystemDelegate del = {});
    /// Stops every effect; a pending callback stays.
    void stopParticles();

    /// The effects wait for a play: they are stopped, and those not created yet will not start by themselves.
    void onCreated() override;
    void onFrame() override;
};

class TulvoStartStopParticleScript : public KVOStartStopParticleScript {
    MULVER_COMPONENT(TulvoStartStopParticleScript, KVOStartStopParticleScript)
};

/// Particle sets, each on its own object, played and stopped by index.
class TulvoMultipleStartStopParticleScript : public platform::Component {
    MULVER_COMPONENT(TulvoMultipleStartStopParticleScript, platform::Component)
public:
    std::vector<platform::Ref<TulvoStartStopParticleScript>> particles;

    static void describe(platform::Describe<TulvoMultipleStartStopParticleScript>& d);

    /// Switches set i on and plays it. An index without a set does nothing.
    void playParticles(int i, OnEndParticleSystemDelegate del);
    void playParticles(int i) { playParticles(i, {}); }
    void stopParticle(int i);
    void stopParticles();
    /// Stops every set 200 ms of real time later, if this component still exists then.
    void delayStopParticles();
    bool isParticleActive(int id) const;

    void onCreated() override { stopParticles(); }

private:
    TulvoStartStopParticleScript* set(int i) const;
};

/// Keeps its object's particle effect moving at real-time speed while the game is paused.
class KVOUnscalledParticleSimulateScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOUnscalledParticleSimulateScript, KVOBehaviour)
public:
    ParticleRef particleSys;
    /// At a running time scale the effect moves on game time, as the engine steps it.
    bool playAlsoWithNormalTime = true;

    static void describe(platform::Describe<KVOUnscalledParticleSimulateScript>& d);

    void onCreated() override { particleSys = object().get<platform::ParticleSystem>(); }
    void onFrame() override;
};

class TulvoUnscalledParticleSimulateScript : public KVOUnscalledParticleSimulateScript {
    MULVER_COMPONENT(TulvoUnscalledParticleSimulateScript, KVOUnscalledParticleSimulateScript)
};
