// provisional: completed by its owner
#include "game/state/media/FactorySoundManager.h"

MULVER_REGISTER_COMPONENT(FactorySoundManager)

FactorySoundManager* FactorySoundManager::factory() { return dynamic_cast<FactorySoundManager*>(Instance()); }
void FactorySoundManager::playExplosionEnd() {}
void FactorySoundManager::playDigging() {}
void FactorySoundManager::stopDigging() {}
void FactorySoundManager::playEngine() {}
void FactorySoundManager::stopEngine() {}
void FactorySoundManager::playFlyEngine() {}
void FactorySoundManager::playClickButton() {}
void FactorySoundManager::playCloseButton() {}
void FactorySoundManager::playChangeTab() {}
void FactorySoundManager::playFoundSomething() {}
void FactorySoundManager::playFoundNewItem() {}
void FactorySoundManager::playItemUnavailable() {}
void FactorySoundManager::playHits() {}
void FactorySoundManager::updateMusic(int) {}
void FactorySoundManager::stopMusic() {}
void FactorySoundManager::stopAllSounds() {}
void FactorySoundManager::playFinishMission() {}
void FactorySoundManager::playLowFuel() {}
void FactorySoundManager::playBtnBack() {}
void FactorySoundManager::pauseAllAudio() {}
void FactorySoundManager::resumeAllAudio() {}
