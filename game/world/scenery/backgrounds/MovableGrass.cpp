/*
 * Keeps the tracked object between the x positions of two tiles by moving the pair one tile width
 * whenever it passes either one. It works in the late frame, on the object that SceneryTracking
 * picks for play or map.
 */
#include "game/world/scenery/backgrounds/MovableGrass.h"

#include "game/world/scenery/backgrounds/SceneryTracking.h"

MULVER_REGISTER_COMPONENT(MovableGrass)

void MovableGrass::describe(platform::Describe<MovableGrass>& d) {
    d.field("objectSize", &MovableGrass::objectSize)
        .field("movableObjectPos", &MovableGrass::movableObjectPos)
        .field("movableObjectPosSecond", &MovableGrass::movableObjectPosSecond)
        .field("leftTop", &MovableGrass::leftTop)
        .field("rightTop", &MovableGrass::rightTop)
        .field("groundLeftTop", &MovableGrass::groundLeftTop)
        .field("groundRightTop", &MovableGrass::groundRightTop);
}

void MovableGrass::onLateFrame() {
    movObj = SceneryTracking::tracked(movableObjectPos, movableObjectPosSecond);
    if (!movObj || !leftTop || !rightTop) return;
    moveLeftRight();
}

void MovableGrass::moveLeftRight() {
    ltVec = leftTop->position();
    rtVec = rightTop->position();
    const float x = movObj->position().x;
    const float w = objectSize.x;
    // With width 10 and tiles at 0 and 10, x = 10.5 moves them to 10 and 20. One call moves one
    // width at most, so a longer jump takes several frames to catch up.
    if (x > rtVec.x) {
        ltVec.x += w;
        rtVec.x += w;
    } else if (x < ltVec.x) {
        ltVec.x -= w;
        rtVec.x -= w;
    }
    leftTop->setPosition(ltVec);
    rightTop->setPosition(rtVec);
    if (groundLeftTop) {
        // Ground tiles take the new x but keep their own height.
        groundLeftTop->setPosition({ltVec.x, groundLeftTop->position().y});
        if (groundRightTop) groundRightTop->setPosition({rtVec.x, groundRightTop->position().y});
    }
}
