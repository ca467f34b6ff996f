#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>
#include <vector>

namespace platform {
class ParticleSystem;
}

using OnEndParticleSystemDelegate = std::function<void()>;

/// A tile's four particle effects: 0 lava and the blast, 1 gas and the small blast, 2 water, 3 thunder.
class FieldParticleEmiterScript : public KVOBehaviour {
    MULVER_COMPONENT(FieldParticleEmiterScript, KVOBehaviour)
public:
    static void describe(platform::Describe<FieldParticleEmiterScript>& d);

    /// The effects' objects, each with its particle system.
    std::vector<platform::Ref<platform::SceneObject>> particles;

    /// Stops every effect, then starts effect i; `del` runs once, when that effect has ended.
    void playParticles(int i, OnEndParticleSystemDelegate del = {});
    void stopParticles();
    /// Stops every effect 200 ms later, if the emitter still exists.
    void delayStopParticles();
    bool isParticleActive(int id) const;

    void onCreated() override;
    void onFrame() override;

private:
    platform::ParticleSystem* effect(int id) const;

    OnEndParticleSystemDelegate endDelegate;
    int playing = -1;
};
