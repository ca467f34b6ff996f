/*
 * Shows the host's gas object with the gas_1 picture for mineral_gas_1 and gas_0 for any other
 * code.
 */
#include "game/world/tiles/components/GasComponent.h"

#include "game/world/tiles/FieldActionsScript.h"

MULVER_REGISTER_COMPONENT(GasComponent)

void GasComponent::onCreateAs(MineralType minType) {
    if (FieldActionsScript* host = mainParent.get()) {
        show(host->gas, true);
        setSpecialSprite(host->gas, minType == MineralType::mineral_gas_1 ? "hazards/gas_1" : "hazards/gas_0");
    }
}
