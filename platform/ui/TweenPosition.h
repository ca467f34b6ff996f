#pragma once

#include "platform/ui/ValueTween.h"

namespace platform {

/// Moves an object's local position.
class TweenPosition : public ValueTween<TweenPosition, Vec2> {
    MULVER_COMPONENT(TweenPosition, Tween)
public:
    Vec2 from = {};
    Vec2 to = {};

    Vec2 current() const;
    void set(Vec2 value);
};

} // namespace platform
