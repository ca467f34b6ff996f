#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/ParticleSystem.h"

/// Keeps its object's particle effect moving at real-time speed while the game is paused.
class KVOUnscalledParticleSimulateScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOUnscalledParticleSimulateScript, KVOBehaviour)
public:
    platform::Ref<platform::ParticleSystem> particleSys;
    /// At a running time scale the effect moves on game time, as the engine steps it.
    bool playAlsoWithNormalTime = true;

    static void describe(platform::Describe<KVOUnscalledParticleSimulateScript>& d);

    void onCreated() override { particleSys = object().get<platform::ParticleSystem>(); }
    void onFrame() override;
};

class TulvoUnscalledParticleSimulateScript : public KVOUnscalledParticleSimulateScript {
    MULVER_COMPONENT(TulvoUnscalledParticleSimulateScript, KVOUnscalledParticleSimulateScript)
};
