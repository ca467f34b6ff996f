/*
 * Supplies the value tween with its object's local rotation, both to read and to write.
 */
#include "platform/ui/TweenRotation.h"

namespace platform {

MULVER_REGISTER_COMPONENT(TweenRotation)

float TweenRotation::current() const { return object().localRotation(); }

void TweenRotation::set(float value) { object().setLocalRotation(value); }

} // namespace platform
