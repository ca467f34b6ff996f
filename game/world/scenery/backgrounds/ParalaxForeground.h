#pragma once

#include "framework/behaviours/KVOBehaviour.h"

/// Slides left from its start with game time and jumps back every 20 units.
class ParalaxForeground : public KVOBehaviour {
    MULVER_COMPONENT(ParalaxForeground, KVOBehaviour)
public:
    static void describe(platform::Describe<ParalaxForeground>& d);

    static constexpr float WRAP = 20;

    float scrollSpeed = 0;

    void onStarted() override;
    void onPhysicsStep() override;

private:
    platform::Vec2 startPosition;
    float startedAt = 0;
};
