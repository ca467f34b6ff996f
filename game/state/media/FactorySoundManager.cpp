// provisional: completed by its owner
#include "game/state/media/FactorySoundManager.h"

FactorySoundManager* FactorySoundManager::factory() { return nullptr; }
void FactorySoundManager::playLowFuel() {}
void FactorySoundManager::playBtnBack() {}
