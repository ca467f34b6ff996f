// provisional: completed by its owner
#include "game/state/media/FactorySpriteManager.h"

MULVER_REGISTER_COMPONENT(FactorySpriteManager)

void FactorySpriteManager::describe(platform::Describe<FactorySpriteManager>& d) {
    d.field("mineralTexture", &FactorySpriteManager::mineralTexture)
        .field("cloudMineralTexture", &FactorySpriteManager::cloudMineralTexture)
        .field("fieldTexture", &FactorySpriteManager::fieldTexture);
}

FactorySpriteManager* FactorySpriteManager::factory() {
    return dynamic_cast<FactorySpriteManager*>(KVOFactorySprites::instance.get());
}

platform::Sprite FactorySpriteManager::getMineral(int id) const { return checkAndReturn(mineralTexture, id); }
platform::Sprite FactorySpriteManager::getCloudMineral(int id) const { return checkAndReturn(cloudMineralTexture, id); }
