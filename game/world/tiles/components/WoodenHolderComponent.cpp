#include "game/world/tiles/components/WoodenHolderComponent.h"

#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/FieldActionsScript.h"

MULVER_REGISTER_COMPONENT(WoodenHolderComponent)

void WoodenHolderComponent::onCreateAs(MineralType /*minType*/) {
    if (FieldActionsScript* host = mainParent.get()) show(host->holder, true);
    isAvailable = true;
}

void WoodenHolderComponent::onCheckActions(MineralType /*minType*/, int fieldX, int fieldY) {
    if (!isAvailable || !GameWorldHelper::isEmptyInWorld(fieldX, fieldY + 1)) return;
    isAvailable = false;
    // The write rebuilds the tile as a breaking holder, which ends this component.
    GameWorldHelper::updateWorld(MineralType::MineralExplosion2, fieldX, fieldY);
}
