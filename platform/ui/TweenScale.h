#pragma once

#include "platform/ui/ValueTween.h"

namespace platform {

/// Scales an object's local scale.
class TweenScale : public ValueTween<TweenScale, Vec2> {
    MULVER_COMPONENT(TweenScale, Tween)
public:
    Vec2 from = {1, 1};
    Vec2 to = {1, 1};

    Vec2 current() const;
    void set(Vec2 value);
};

} // namespace platform
