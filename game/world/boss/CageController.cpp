/*
 * Registers the cage component and publishes its boss reference as a field.
 */
#include "game/world/boss/CageController.h"

MULVER_REGISTER_COMPONENT(CageController)

void CageController::describe(platform::Describe<CageController>& d) {
    d.field("bossObject", &CageController::bossObject);
}
