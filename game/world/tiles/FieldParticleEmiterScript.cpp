/*
 * Plays one of a tile's particle effects at a time and reports when it has ended. playParticles
 * stops everything, starts the chosen effect and stores the callback; onFrame polls that effect
 * and fires the callback once it is no longer alive. The index in playing links the two, with -1
 * meaning that nothing is watched.
 */
#include "game/world/tiles/FieldParticleEmiterScript.h"

#include "framework/threads/KVOSyncThread.h"
#include "platform/graphics/ParticleSystem.h"

#include <utility>

MULVER_REGISTER_COMPONENT(FieldParticleEmiterScript)

namespace {
constexpr int STOP_DELAY_MS = 200;
}

void FieldParticleEmiterScript::describe(platform::Describe<FieldParticleEmiterScript>& d) {
    d.field("particles", &FieldParticleEmiterScript::particles);
}

// Null for an index out of range, an empty slot or an object without a particle system; callers
// treat all three as no effect.
platform::ParticleSystem* FieldParticleEmiterScript::effect(int id) const {
    if (id < 0 || id >= int(particles.size())) return nullptr;
    platform::SceneObject* holder = particles[std::size_t(id)].get();
    return holder ? holder->get<platform::ParticleSystem>() : nullptr;
}

void FieldParticleEmiterScript::onCreated() { stopParticles(); }

// The callback of an effect cut short is not run: stopParticles sets playing to -1, and the next
// successful play overwrites it. If effect i is missing, everything stays stopped and del is
// dropped.
void FieldParticleEmiterScript::playParticles(int i, OnEndParticleSystemDelegate del) {
    stopParticles();
    platform::ParticleSystem* played = effect(i);
    if (!played) return;
    played->object().setActive(true);
    played->play();
    playing = i;
    endDelegate = std::move(del);
}

void FieldParticleEmiterScript::stopParticles() {
    playing = -1;
    for (int i = 0; i < int(particles.size()); ++i)
        if (platform::ParticleSystem* stopped = effect(i)) {
            stopped->stop(true);
            if (stopped->object().activeSelf()) stopped->object().setActive(false);
        }
}

void FieldParticleEmiterScript::delayStopParticles() {
    KVOSyncThread::onPostStart(STOP_DELAY_MS, [self = platform::Ref(this)] {
        if (FieldParticleEmiterScript* alive = self.get()) alive->stopParticles();
    });
}

bool FieldParticleEmiterScript::isParticleActive(int id) const {
    const platform::ParticleSystem* shown = effect(id);
    return shown && shown->object().activeInHierarchy() && shown->enabled() && shown->isAlive();
}

void FieldParticleEmiterScript::onFrame() {
    if (playing < 0 || !endDelegate) return;
    if (const platform::ParticleSystem* shown = effect(playing); shown && shown->isAlive()) return;
    // The callback may play again, which stores a new one.
    auto done = std::exchange(endDelegate, {});
    // Must precede done(): if the callback plays effect 2, a reset afterwards would wipe that 2
    // and its own callback would not fire.
    playing = -1;
    done();
}
