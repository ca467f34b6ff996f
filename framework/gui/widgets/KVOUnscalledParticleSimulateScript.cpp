#include "framework/gui/widgets/KVOUnscalledParticleSimulateScript.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOUnscalledParticleSimulateScript)
MULVER_REGISTER_COMPONENT(TulvoUnscalledParticleSimulateScript)

void KVOUnscalledParticleSimulateScript::describe(platform::Describe<KVOUnscalledParticleSimulateScript>& d) {
    d.field("playAlsoWithNormalTime", &KVOUnscalledParticleSimulateScript::playAlsoWithNormalTime);
}

void KVOUnscalledParticleSimulateScript::onFrame() {
    auto* system = particleSys.get();
    if (!system || system->useUnscaledTime) return;
    // At a running time scale the engine already steps the effect on game time; stepping it here too would
    // play it twice as fast.
    const auto& time = platform::frameTime();
    if (time.timeScale < 0.01f) system->simulate(time.unscaledDeltaTime);
}
