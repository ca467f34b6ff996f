/*
 * Derives the offset from the time since start instead of adding up steps, so no error builds up.
 */
#include "game/world/scenery/backgrounds/ParalaxForeground.h"

#include "platform/scene/Engine.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(ParalaxForeground)

void ParalaxForeground::describe(platform::Describe<ParalaxForeground>& d) {
    d.field("scrollSpeed", &ParalaxForeground::scrollSpeed);
}

void ParalaxForeground::onStarted() {
    startPosition = object().position();
    startedAt = platform::frameTime().time;
}

void ParalaxForeground::onPhysicsStep() {
    float r = std::fmod((platform::frameTime().time - startedAt) * scrollSpeed, WRAP);
    // fmod keeps the sign: at speed -1, five seconds give -5, which becomes 15.
    if (r < 0) r += WRAP;
    object().setPosition(startPosition + platform::Vec2{-r, 0});
}
