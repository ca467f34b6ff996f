/*
 * Shows the host's water object, with the same look whatever code is passed.
 */
#include "game/world/tiles/components/WaterComponent.h"

#include "game/world/tiles/FieldActionsScript.h"

MULVER_REGISTER_COMPONENT(WaterComponent)

void WaterComponent::onCreateAs(MineralType /*minType*/) {
    if (FieldActionsScript* host = mainParent.get()) show(host->water, true);
}
