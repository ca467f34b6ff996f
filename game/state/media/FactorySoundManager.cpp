// provisional: completed by its owner
#include "game/state/media/FactorySoundManager.h"

FactorySoundManager* FactorySoundManager::factory() { return nullptr; }
void FactorySoundManager::stopAllSounds() {}
void FactorySoundManager::playFinishMission() {}
void FactorySoundManager::playClickButton() {}
void FactorySoundManager::pauseAllAudio() {}
void FactorySoundManager::resumeAllAudio() {}
