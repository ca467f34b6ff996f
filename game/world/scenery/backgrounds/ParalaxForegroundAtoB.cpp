/*
 * Adds one step of drift at creation and in each frame, along the chosen axis.
 */
#include "game/world/scenery/backgrounds/ParalaxForegroundAtoB.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(ParalaxForegroundAtoB)

void ParalaxForegroundAtoB::describe(platform::Describe<ParalaxForegroundAtoB>& d) {
    d.field("startPos", &ParalaxForegroundAtoB::startPos)
        .field("endPos", &ParalaxForegroundAtoB::endPos)
        .field("scrollSpeed", &ParalaxForegroundAtoB::scrollSpeed)
        .field("isHorizontal", &ParalaxForegroundAtoB::isHorizontal);
}

void ParalaxForegroundAtoB::checkMinMax() {
    if (scrollSpeed == 0) return;
    platform::Vec2 at = object().position();
    float& coordinate = isHorizontal ? at.x : at.y;
    const float v = coordinate + platform::frameTime().deltaTime * scrollSpeed;
    // A wrap lands exactly on the other end: in a range of 0 to 10, 10.3 becomes 0. `startPos` has
    // to be the smaller value.
    coordinate = v > endPos ? startPos : v < startPos ? endPos : v;
    object().setPosition(at);
}
