/*
 * Supplies the value tween with its object's local position, both to read and to write.
 */
#include "platform/ui/TweenPosition.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenPosition)

Vec2 TweenPosition::current() const { return object().localPosition(); }

void TweenPosition::set(Vec2 value) { object().setLocalPosition(value); }

} // namespace platform
