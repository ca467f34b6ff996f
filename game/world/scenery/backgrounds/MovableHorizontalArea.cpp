/*
 * Lays out clones one `width` apart at start, as siblings of this object, and moves them left by
 * `velocity` units a second while the game runs. A wrapped clone gets a fresh height, jittered
 * when `randHeight` is set.
 */
#include "game/world/scenery/backgrounds/MovableHorizontalArea.h"

#include "game/world/scenery/backgrounds/SceneryTracking.h"
#include "platform/core/Random.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(MovableHorizontalArea)

void MovableHorizontalArea::describe(platform::Describe<MovableHorizontalArea>& d) {
    d.field("whenToDissapear", &MovableHorizontalArea::whenToDissapear)
        .field("posY", &MovableHorizontalArea::posY)
        .field("width", &MovableHorizontalArea::width)
        .field("movableObjectToClone", &MovableHorizontalArea::movableObjectToClone)
        .field("countOfClones", &MovableHorizontalArea::countOfClones)
        .field("randHeight", &MovableHorizontalArea::randHeight)
        .field("velocity", &MovableHorizontalArea::velocity)
        .field("scaleChild", &MovableHorizontalArea::scaleChild);
}

// The result lies within 0.02 of zero.
float MovableHorizontalArea::groundRandomY() { return platform::Random::shared().range(-0.2f, 0.2f) * 0.1f; }

float MovableHorizontalArea::randomNewPosition() { return float(platform::Random::shared().range(-5, 5)) * 0.1f; }

void MovableHorizontalArea::onStarted() {
    if (!movableObjectToClone) return;
    for (int i = 0; i < countOfClones; ++i) {
        auto& copy = platform::clone(*movableObjectToClone, object().parent());
        copy.setLocalScale(scaleChild);
        copy.setPosition({whenToDissapear + width * float(i), rowY()});
        cloneArray.emplace_back(&copy);
    }
}

void MovableHorizontalArea::onFrame() {
    if (!SceneryTracking::isGameRunning()) return;
    const float step = platform::frameTime().deltaTime * velocity;
    for (auto& copy : cloneArray) {
        if (!copy) continue;
        platform::Vec2 at = copy->position() - platform::Vec2{step, 0};
        // Adding the whole row length keeps the overshoot, and so the spacing. With three clones
        // of width 1 and the limit at -2, one at -2.1 wraps to 0.9, one width right of the last at
        // -0.1. An emptied slot still counts towards the length, which leaves its gap in place.
        if (at.x < whenToDissapear) at = {at.x + width * float(cloneArray.size()), rowY()};
        copy->setPosition(at);
    }
}
