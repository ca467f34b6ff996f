#include "framework/gui/widgets/KVOStartStopParticleScript.h"

#include "framework/facade/KVO.h"
#include "framework/threads/KVOThread.h"
#include "platform/scene/Engine.h"

#include <utility>

MULVER_REGISTER_COMPONENT(KVOStartStopParticleScript)
MULVER_REGISTER_COMPONENT(TulvoStartStopParticleScript)
MULVER_REGISTER_COMPONENT(TulvoMultipleStartStopParticleScript)
MULVER_REGISTER_COMPONENT(KVOUnscalledParticleSimulateScript)
MULVER_REGISTER_COMPONENT(TulvoUnscalledParticleSimulateScript)

void KVOStartStopParticleScript::describe(platform::Describe<KVOStartStopParticleScript>& d) {
    d.field("particles", &KVOStartStopParticleScript::particles);
}

void KVOStartStopParticleScript::onCreated() {
    for (auto& system : particles)
        if (system) system->playOnAwake = false;
    stopParticles();
}

void KVOStartStopParticleScript::playParticles(OnEndParticleSystemDelegate del) {
    endDelegate = std::move(del);
    for (auto& system : particles)
        if (system) system->play();
}

void KVOStartStopParticleScript::stopParticles() {
    for (auto& system : particles)
        if (system) system->stop();
}

void KVOStartStopParticleScript::onFrame() {
    if (!endDelegate) return;
    for (auto& system : particles) {
        if (system && system->isAlive()) continue;
        // Stopped and cleared before the call, so that the callback may play the set again.
        auto ended = std::exchange(endDelegate, {});
        stopParticles();
        ended();
        return;
    }
}

void TulvoMultipleStartStopParticleScript::describe(platform::Describe<TulvoMultipleStartStopParticleScript>& d) {
    d.field("particles", &TulvoMultipleStartStopParticleScript::particles);
}

TulvoStartStopParticleScript* TulvoMultipleStartStopParticleScript::set(int i) const {
    if (i < 0 || std::size_t(i) >= particles.size()) return nullptr;
    return particles[std::size_t(i)].get();
}

void TulvoMultipleStartStopParticleScript::playParticles(int i, OnEndParticleSystemDelegate del) {
    if (auto* effect = set(i)) {
        effect->object().setActive(true);
        effect->playParticles(std::move(del));
    }
}

void TulvoMultipleStartStopParticleScript::stopParticle(int i) {
    if (auto* effect = set(i)) {
        effect->stopParticles();
        effect->object().setActive(false);
    }
}

void TulvoMultipleStartStopParticleScript::stopParticles() {
    for (std::size_t i = 0; i < particles.size(); ++i) stopParticle(int(i));
}

void TulvoMultipleStartStopParticleScript::delayStopParticles() {
    KVOThread::onPostStart(KVO::instance(), 200, [self = platform::Ref(this)] {
        if (self) self->stopParticles();
    });
}

bool TulvoMultipleStartStopParticleScript::isParticleActive(int id) const {
    auto* effect = set(id);
    return effect && effect->isActiveAndEnabled();
}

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
