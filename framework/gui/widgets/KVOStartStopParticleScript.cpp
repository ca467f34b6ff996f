/*
 * Plays and stops a list of particle effects together and, while a callback is pending, checks
 * each frame whether one of them has ended.
 */
#include "framework/gui/widgets/KVOStartStopParticleScript.h"

#include <utility>

MULVER_REGISTER_COMPONENT(KVOStartStopParticleScript)
MULVER_REGISTER_COMPONENT(TulvoStartStopParticleScript)

void KVOStartStopParticleScript::describe(platform::Describe<KVOStartStopParticleScript>& d) {
    d.field("particles", &KVOStartStopParticleScript::particles);
}

void KVOStartStopParticleScript::onCreated() {
    for (auto& system : particles)
        if (system) system->playOnAwake = false;
    stopParticles();
}

void KVOStartStopParticleScript::playParticles(OnEndParticleSystemDelegate del) {
    // Replaces a pending callback without calling it; a play without an argument clears it.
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
        // An empty reference counts as ended, while an empty list never leads to the call. With
        // effects of 1 and 3 seconds, the callback comes after 1.
        if (system && system->isAlive()) continue;
        // Stopped and cleared before the call, so that the callback may play the set again.
        auto ended = std::exchange(endDelegate, {});
        stopParticles();
        ended();
        return;
    }
}
