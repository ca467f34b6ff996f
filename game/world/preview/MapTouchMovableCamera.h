#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// The map's camera, dragged with one finger and held inside the world: x from 0 to 130, y from the surface
/// down to the boss cave, and never more than about 200 units below the Mulver.
class MapTouchMovableCamera : public KVOBehaviour {
    MULVER_COMPONENT(MapTouchMovableCamera, KVOBehaviour)
public:
    static void describe(platform::Describe<MapTouchMovableCamera>& d);

    /// World units per dragged pixel; the map moves with the finger.
    static constexpr float DRAG_SCALE = 0.035f;
    static constexpr float MIN_X = 0, MAX_X = 130, MIN_Y = -12800, MAX_Y = 2;
    static constexpr float FAR_BELOW = 210, HELD_BELOW = 200;

    /// Unused by the drag; kept for content.
    float horizontalSpeed = 2;
    float verticalSpeed = 2;
    platform::Ref<platform::SceneObject> movableObject;

    /// One drag step with touch 0 at window pixel `p` in `phase`.
    void drag(platform::Vec2 p, bool began);
    /// Holds the camera inside the world and near the Mulver.
    void clamp();

    void onFrame() override;

private:
    platform::Vec2 startPos{-1, -1};
};
