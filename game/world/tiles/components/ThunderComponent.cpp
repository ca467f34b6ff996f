/*
 * Shows the host's thunder object, with the same look whatever code is passed.
 */
#include "game/world/tiles/components/ThunderComponent.h"

#include "game/world/tiles/FieldActionsScript.h"

MULVER_REGISTER_COMPONENT(ThunderComponent)

void ThunderComponent::onCreateAs(MineralType /*minType*/) {
    if (FieldActionsScript* host = mainParent.get()) show(host->thunder, true);
}
