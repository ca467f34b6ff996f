/*
 * Reuses the inherited blast with a longer delay, clearing the cell only if it still holds
 * MineralExplosion2.
 */
#include "game/world/tiles/components/SmallExplosionComponent.h"

MULVER_REGISTER_COMPONENT(SmallExplosionComponent)

namespace {
constexpr int CLEAR_MS = 1200;
constexpr int BLAST_EFFECT = 1;
} // namespace

void SmallExplosionComponent::onCreateAs(MineralType /*minType*/) {
    blast(MineralType::MineralExplosion2, CLEAR_MS, BLAST_EFFECT);
}
