#pragma once

#include "framework/gui/widgets/KVOStartStopParticleScript.h"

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
