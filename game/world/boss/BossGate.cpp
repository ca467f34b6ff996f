#include "game/world/boss/BossGate.h"

#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"

MULVER_REGISTER_COMPONENT(BossGate)

void BossGate::describe(platform::Describe<BossGate>& d) {
    d.field("openSprite", &BossGate::openSprite).field("closedSprite", &BossGate::closedSprite);
}

void BossGate::onStarted() { showLook(); }

// The boss falls in the middle of a scene, and a loaded slot may already have beaten it.
void BossGate::onFrame() { showLook(); }

void BossGate::showLook() {
    auto* picture = object().get<platform::SpriteRenderer>();
    if (!picture) return;
    const GameSaveData* slot = RuvOruz::game();
    const bool closed = slot && slot->isBossDead >= GameSaveData::BOSS_BEATEN;
    const platform::SpriteName& wanted = closed ? closedSprite : openSprite;
    if (!(picture->sprite == wanted)) picture->sprite = wanted;
}
