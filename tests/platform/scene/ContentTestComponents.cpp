/*
 * Defines the shared wake log and panel hook and registers three of the component classes.
 */
#include "tests/platform/scene/ContentTestComponents.h"

namespace content_test {

std::vector<std::string> woken;
std::function<void(TestPanel&)> TestPanel::whenAwake;

MULVER_REGISTER_COMPONENT(TestImage)
MULVER_REGISTER_COMPONENT(TestButton)
MULVER_REGISTER_COMPONENT(TestPanel)

} // namespace content_test
