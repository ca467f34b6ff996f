#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/graphics/Camera.h"

/// Keeps the camera on the Mulver with a background of sky above the surface and of earth below it, and the
/// two side objects at its height. Dig mode eases the camera towards a point instead.
class MovableCamera : public KVOBehaviour {
    MULVER_COMPONENT(MovableCamera, KVOBehaviour)
public:
    static void describe(platform::Describe<MovableCamera>& d);

    /// The player's y below which the background is earth.
    static constexpr float EARTH_BELOW_Y = -20;

    platform::Color skyColor;
    platform::Color fieldColor;
    /// Kept for content; nothing reads them.
    platform::Vec2 minRange;
    platform::Vec2 maxRange;
    platform::Ref<platform::SceneObject> player;
    platform::Ref<platform::SceneObject> leftSite;
    platform::Ref<platform::SceneObject> rightSite;

    /// Enters dig mode towards (posX, posY) over `time` seconds and takes one step; while in dig mode the
    /// first target and time hold.
    void startDigging(float posX, float posY, float time);
    /// Leaves dig mode: the next follow step snaps back onto the player.
    void stopDigging();
    bool isDigging() const { return isDiggableCamera; }

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    void follow();

    platform::Vec2 velocity;
    bool isDiggableCamera = false;
    platform::Ref<platform::Camera> mCamColor;
    float sTime = 0;
    platform::Vec2 sDestination;
};
