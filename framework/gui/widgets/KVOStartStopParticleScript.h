#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/ParticleSystem.h"

#include <functional>
#include <vector>

using OnEndParticleSystemDelegate = std::function<void()>;

/// Particle effects started and stopped as one. A play with a callback calls it once, when the first of
/// the effects has ended, and stops them all.
class KVOStartStopParticleScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOStartStopParticleScript, KVOBehaviour)
public:
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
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
