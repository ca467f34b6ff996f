/*
 * Asks the tile's inside script for the rock texture, doing nothing when either is absent; the two
 * other components are only registered here.
 */
#include "game/world/tiles/components/ImmortalBaseComponent.h"

#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldInsideScript.h"

MULVER_REGISTER_COMPONENT(ImmortalBaseComponent)
MULVER_REGISTER_COMPONENT(HardFieldComponent)
MULVER_REGISTER_COMPONENT(HardFieldBrokenComponent)

void ImmortalBaseComponent::onCreateAs(MineralType /*minType*/) {
    if (Field* tile = parentField.get())
        if (FieldInsideScript* inside = tile->mInsideMineral.get()) inside->showImmortalTexture();
}
