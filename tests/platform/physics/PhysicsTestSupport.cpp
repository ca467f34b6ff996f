/*
 * Registers the physics tests' two helper components with the component system.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace physics_test {

MULVER_REGISTER_COMPONENT(ContactLog)
MULVER_REGISTER_COMPONENT(FixedStep)

} // namespace physics_test
