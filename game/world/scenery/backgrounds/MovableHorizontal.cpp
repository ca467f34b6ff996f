/*
 * Copies the player's x onto this object at start and in each late frame; without a player it
 * stays put.
 */
#include "game/world/scenery/backgrounds/MovableHorizontal.h"

MULVER_REGISTER_COMPONENT(MovableHorizontal)

void MovableHorizontal::describe(platform::Describe<MovableHorizontal>& d) {
    d.field("playerPos", &MovableHorizontal::playerPos);
}

void MovableHorizontal::follow() {
    if (playerPos) object().setPosition({playerPos->position().x, object().position().y});
}
