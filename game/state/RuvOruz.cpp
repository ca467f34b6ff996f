#include "game/state/RuvOruz.h"

#include "game/state/GameSaveData.h"

MULVER_REGISTER_COMPONENT(RuvOruz)

RuvOruz::RuvOruz() = default;
RuvOruz::~RuvOruz() = default;

RuvOruz* RuvOruz::get() { return dynamic_cast<RuvOruz*>(KVO::instance()); }

GameSaveData* RuvOruz::game() {
    RuvOruz* facade = get();
    if (!facade) return nullptr;
    if (!facade->newGameData) facade->newGameData = std::make_unique<GameSaveData>();
    return facade->newGameData.get();
}

void RuvOruz::markDigProgress() { hasDigProgress = true; }
