/*
 * Turns an exploded cell into air after a delay and plays a particle effect meanwhile. onCreateAs
 * passes its own code, delay and effect to blast, which subclasses reuse with other values.
 */
#include "game/world/tiles/components/ExplosionComponent.h"

#include "game/world/grid/GameWorldHelper.h"
#include "game/world/tiles/Field.h"
#include "game/world/tiles/FieldParticleEmiterScript.h"

MULVER_REGISTER_COMPONENT(ExplosionComponent)

namespace {
constexpr int CLEAR_MS = 800;
constexpr int BLAST_EFFECT = 0;
} // namespace

void ExplosionComponent::onCreateAs(MineralType /*minType*/) {
    blast(MineralType::MineralExplosion, CLEAR_MS, BLAST_EFFECT);
}

void ExplosionComponent::blast(MineralType code, int delayMs, int effect) {
    // Captures the tile handle and not this component. The timer is started before the emitter is
    // looked up, so a tile without an emitter is cleared too.
    KVOSyncThread::onPostStart(delayMs, [tile = parentField, code] {
        if (Field* shown = tile.get(); shown && GameWorldHelper::getWorld(shown->fieldX, shown->fieldY) == code)
            GameWorldHelper::updateWorld(MineralType::mineralNone, shown->fieldX, shown->fieldY);
    });
    Field* tile = parentField.get();
    FieldParticleEmiterScript* emitter = tile ? tile->particleEmiter.get() : nullptr;
    if (!emitter) return;
    emitter->playParticles(effect,
                           [self = platform::Ref<ExplosionComponent>(this), emitterRef = platform::Ref(emitter)] {
                               // Stops the particles only if both the emitter and this component
                               // still exist when the callback comes.
                               if (FieldParticleEmiterScript* e = emitterRef.get(); e && self) e->delayStopParticles();
                           });
}
