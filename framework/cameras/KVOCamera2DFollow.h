#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Follows one target smoothly on scaled time, looking ahead in the direction it moves sideways and keeping a
/// fixed offset; it never rises above `maxY` and can be held at x = 0. It steps in the frame and again after it.
class KVOCamera2DFollow : public KVOBehaviour {
    MULVER_COMPONENT(KVOCamera2DFollow, KVOBehaviour)
public:
    static void describe(platform::Describe<KVOCamera2DFollow>& d);

    platform::Ref<platform::SceneObject> target;
    /// Smoothing time in seconds.
    float damping = 0.1f;
    float lookAheadFactor = 3;
    /// Units a second at which the look-ahead returns to zero.
    float lookAheadReturnSpeed = 0.5f;
    /// A sideways move per step above this renews the look-ahead.
    float lookAheadMoveThreshold = 0.1f;
    platform::Vec2 offset{0, 7.5f};
    bool lockX = false;
    float maxY = 10;

    /// Puts the camera on the target at once.
    void showPlayerPosRightNow();
    platform::Vec2 lookAhead() const { return m_LookAheadPos; }

    void onStarted() override;
    void onFrame() override { step(); }
    void onLateFrame() override { step(); }

private:
    void step();

    platform::Vec2 m_LastTargetPosition;
    platform::Vec2 m_CurrentVelocity;
    platform::Vec2 m_LookAheadPos;
};
