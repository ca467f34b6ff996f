#pragma once

#include "platform/ui/ValueTween.h"

namespace platform {

/// Fades the widgets on its object and, through their alpha, everything below them.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
    MULVER_COMPONENT(TweenAlpha, Tween)
public:
    float from = 1;
    float to = 1;

    float current() const;
    void set(float value);
};

} // namespace platform
