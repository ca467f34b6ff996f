// provisional: completed by its owner
#include "game/state/media/FactorySpriteManager.h"

FactorySpriteManager* FactorySpriteManager::factory() { return nullptr; }
std::string FactorySpriteManager::getMineral(int) const { return {}; }
std::string FactorySpriteManager::getActionTextureName(int) const { return {}; }
