// provisional: completed by its owner
#include "game/state/media/FactorySoundManager.h"

MULVER_REGISTER_COMPONENT(FactorySoundManager)

FactorySoundManager* FactorySoundManager::factory() { return nullptr; }
void FactorySoundManager::updateMusic(int) {}
void FactorySoundManager::stopMusic() {}
void FactorySoundManager::stopAllSounds() {}
