#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>

/// What the two-target camera needs of the orthographic camera beside it. Whoever wires the camera in fills it.
struct OrthographicLens {
    /// The screen's width and height in pixels.
    std::function<platform::Vec2()> screenPixels;
    std::function<void(float)> setOrthographicSize;
};

/// Keeps the camera between two targets and sizes its view so both stay in sight.
class KVOCamera2Players2DFollow : public KVOBehaviour {
    MULVER_COMPONENT(KVOCamera2Players2DFollow, KVOBehaviour)
public:
    static void describe(platform::Describe<KVOCamera2Players2DFollow>& d);

    platform::Ref<platform::SceneObject> player1;
    platform::Ref<platform::SceneObject> player2;
    float minSizeY = 4;
    float maxSizeY = 10;
    OrthographicLens mainCam;

    /// The orthographic size that shows both points with a margin of 1, between `minSizeY` + 1 and `maxSizeY`.
    static float sizeFor(platform::Vec2 a, platform::Vec2 b, platform::Vec2 screenPixels, float minSizeY,
                         float maxSizeY);

    void onFrame() override;
};
