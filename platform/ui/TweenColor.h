#pragma once

#include "platform/ui/ValueTween.h"

namespace platform {

/// Recolours the widgets on its object.
class TweenColor : public ValueTween<TweenColor, Color> {
    MULVER_COMPONENT(TweenColor, Tween)
public:
    Color from = Color::white();
    Color to = Color::white();

    Color current() const;
    void set(Color value);
};

} // namespace platform
