#pragma once

#include "platform/ui/ValueTween.h"

namespace platform {

/// Turns an object's local rotation, in degrees.
class TweenRotation : public ValueTween<TweenRotation, float> {
    MULVER_COMPONENT(TweenRotation, Tween)
public:
    float from = 0;
    float to = 0;

    float current() const;
    void set(float value);
};

} // namespace platform
