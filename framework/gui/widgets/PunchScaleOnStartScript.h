#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"

/// Gives its object a short punch of scale when it starts, on game time.
class PunchScaleOnStartScript : public KVOBehaviour {
    MULVER_COMPONENT(PunchScaleOnStartScript, KVOBehaviour)
public:
    static constexpr platform::Vec2 amount = {1.2f, 1.2f};
    static constexpr float time = 0.3f;

    void onStarted() override;
};
