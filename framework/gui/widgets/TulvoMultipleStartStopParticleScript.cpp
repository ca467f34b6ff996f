/*
 * Routes play, stop and activity queries by index to particle sets, each on its own object. An
 * index out of range and an empty reference both resolve to null in one lookup; the callers then
 * do nothing or answer false. Creation stops every set.
 */
#include "framework/gui/widgets/TulvoMultipleStartStopParticleScript.h"

#include "framework/facade/KVO.h"
#include "framework/threads/KVOThread.h"

MULVER_REGISTER_COMPONENT(TulvoMultipleStartStopParticleScript)

void TulvoMultipleStartStopParticleScript::describe(platform::Describe<TulvoMultipleStartStopParticleScript>& d) {
    d.field("particles", &TulvoMultipleStartStopParticleScript::particles);
}

TulvoStartStopParticleScript* TulvoMultipleStartStopParticleScript::set(int i) const {
    if (i < 0 || std::size_t(i) >= particles.size()) return nullptr;
    return particles[std::size_t(i)].get();
}

void TulvoMultipleStartStopParticleScript::playParticles(int i, OnEndParticleSystemDelegate del) {
    if (auto* effect = set(i)) {
        // The object goes on before the effect plays; stopping runs the other way round, with the
        // object switched off last.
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
    // Captures a reference instead of a bare `this`, because the component may be destroyed during
    // the delay.
    KVOThread::onPostStart(KVO::instance(), 200, [self = platform::Ref(this)] {
        if (self) self->stopParticles();
    });
}

bool TulvoMultipleStartStopParticleScript::isParticleActive(int id) const {
    auto* effect = set(id);
    return effect && effect->isActiveAndEnabled();
}
