/*
 * Moves the map camera by the first touch and then holds it within its limits. The clamp runs
 * every frame, touched or not, so the camera also obeys when the Mulver moves.
 */
#include "game/world/preview/MapTouchMovableCamera.h"

#include "platform/input/Input.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(MapTouchMovableCamera)

void MapTouchMovableCamera::describe(platform::Describe<MapTouchMovableCamera>& d) {
    d.field("horizontalSpeed", &MapTouchMovableCamera::horizontalSpeed)
        .field("verticalSpeed", &MapTouchMovableCamera::verticalSpeed)
        .field("movableObject", &MapTouchMovableCamera::movableObject);
}

void MapTouchMovableCamera::onFrame() {
    if (const platform::Input* input = platform::Input::current(); input && !input->touches().empty()) {
        const platform::Touch& touch = input->touches().front();
        if (touch.phase == platform::TouchPhase::Began || touch.phase == platform::TouchPhase::Moved)
            drag(touch.position, touch.phase == platform::TouchPhase::Began);
    }
    clamp();
}

// A drag must open with `began` true: that call only stores the start point, and without it the
// first step would be measured from an old one.
void MapTouchMovableCamera::drag(platform::Vec2 p, bool began) {
    if (!began) {
        // Window pixels grow downwards; the world's y grows upwards.
        const platform::Vec2 moved{(p.x - startPos.x) * -DRAG_SCALE, (p.y - startPos.y) * DRAG_SCALE};
        object().setPosition(object().position() + moved);
    }
    startPos = p;
}

void MapTouchMovableCamera::clamp() {
    platform::Vec2 at = object().position();
    at.x = std::clamp(at.x, MIN_X, MAX_X);
    at.y = std::clamp(at.y, MIN_Y, MAX_Y);
    if (movableObject) {
        const platform::Vec2 mulver = movableObject->position();
        const platform::Vec2 apart = at - mulver;
        // The test uses the full distance, x included, but only y is corrected: straight below a
        // Mulver at -280, a camera at -500 is 220 away and goes to -480.
        if (apart.length() > FAR_BELOW && at.y < mulver.y) at.y = mulver.y - HELD_BELOW;
    }
    object().setPosition(at);
}
