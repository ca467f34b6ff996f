/*
 * Supplies the value tween with its object's local scale, to read and to write.
 */
#include "platform/ui/TweenScale.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenScale)

Vec2 TweenScale::current() const { return object().localScale(); }

void TweenScale::set(Vec2 value) { object().setLocalScale(value); }

} // namespace platform
