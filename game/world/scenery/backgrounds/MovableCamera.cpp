/*
 * Puts the camera on the player at creation, at start and twice a frame, in the frame and
 * late-frame steps. While digging, startDigging moves the camera instead, yet follow still sets
 * the background and the side objects from the player's y.
 */
#include "game/world/scenery/backgrounds/MovableCamera.h"

#include "framework/cameras/SmoothDamp.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(MovableCamera)

void MovableCamera::describe(platform::Describe<MovableCamera>& d) {
    d.field("skyColor", &MovableCamera::skyColor)
        .field("fieldColor", &MovableCamera::fieldColor)
        .field("minRange", &MovableCamera::minRange)
        .field("maxRange", &MovableCamera::maxRange)
        .field("player", &MovableCamera::player)
        .field("leftSite", &MovableCamera::leftSite)
        .field("rightSite", &MovableCamera::rightSite);
}

void MovableCamera::onCreated() {
    mCamColor = platform::Ref(object().get<platform::Camera>());
    follow();
}

void MovableCamera::onStarted() { follow(); }
void MovableCamera::onFrame() { follow(); }
void MovableCamera::onLateFrame() { follow(); }

void MovableCamera::follow() {
    if (!player) return;
    const platform::Vec2 at = player->position();
    // The comparison is strict: y = -20 still gives sky, -20.5 gives earth.
    if (mCamColor) mCamColor->background = at.y < EARTH_BELOW_Y ? fieldColor : skyColor;
    if (!isDiggableCamera) object().setPosition(at);
    for (const auto* site : {&leftSite, &rightSite})
        if (*site) (*site)->setPosition({(*site)->position().x, at.y});
}

void MovableCamera::startDigging(float posX, float posY, float time) {
    // Each call is one smoothing step, so the caller repeats it every frame. The target and time
    // of the first call hold until stopDigging, and `velocity` carries the speed from step to
    // step.
    if (!isDiggableCamera) {
        sDestination = {posX, posY};
        sTime = time;
    }
    isDiggableCamera = true;
    object().setPosition(
        smoothDamp(object().position(), sDestination, velocity, sTime, platform::frameTime().deltaTime));
}

void MovableCamera::stopDigging() { isDiggableCamera = false; }
