/*
 * Shows the host's lava object with the lava_1 picture for mineral_lawa_1 and lava_0 for any other
 * code.
 */
#include "game/world/tiles/components/LawaComponent.h"

#include "game/world/tiles/FieldActionsScript.h"

MULVER_REGISTER_COMPONENT(LawaComponent)

void LawaComponent::onCreateAs(MineralType minType) {
    if (FieldActionsScript* host = mainParent.get()) {
        show(host->lawa, true);
        setSpecialSprite(host->lawa, minType == MineralType::mineral_lawa_1 ? "hazards/lava_1" : "hazards/lava_0");
    }
}
