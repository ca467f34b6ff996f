#include "game/state/media/FactorySpriteManager.h"

MULVER_REGISTER_COMPONENT(FactorySpriteManager)

namespace {

FactorySprite entry(const std::vector<platform::SpriteName>& table, int id) {
    if (id < 0 || std::size_t(id) >= table.size()) return {};
    return {table[std::size_t(id)].name};
}

} // namespace

void FactorySpriteManager::describe(platform::Describe<FactorySpriteManager>& d) {
    d.field("immortalTexture", &FactorySpriteManager::immortalTexture)
        .field("fieldTexture", &FactorySpriteManager::fieldTexture)
        .field("boardIcoTexture", &FactorySpriteManager::boardIcoTexture)
        .field("cloudMineralTexture", &FactorySpriteManager::cloudMineralTexture)
        .field("mineralTexture", &FactorySpriteManager::mineralTexture)
        .field("missionTexture", &FactorySpriteManager::missionTexture)
        .field("baseBuildingsTexture", &FactorySpriteManager::baseBuildingsTexture)
        .field("iapSprites", &FactorySpriteManager::iapSprites)
        .field("tresureSprites", &FactorySpriteManager::tresureSprites)
        .field("texActionSprites", &FactorySpriteManager::texActionSprites);
}

FactorySpriteManager* FactorySpriteManager::factory() { return dynamic_cast<FactorySpriteManager*>(instance.get()); }

FactorySprite FactorySpriteManager::getMineral(int id) const { return entry(mineralTexture, id); }
FactorySprite FactorySpriteManager::getCloudMineral(int id) const { return entry(cloudMineralTexture, id); }
FactorySprite FactorySpriteManager::getMission(int id) const { return entry(missionTexture, id); }
FactorySprite FactorySpriteManager::getTresure(int id) const { return entry(tresureSprites, id); }
FactorySprite FactorySpriteManager::getIAP(int id) const { return entry(iapSprites, id); }
FactorySprite FactorySpriteManager::getActionTexture(int id) const { return entry(texActionSprites, id); }

std::string FactorySpriteManager::getActionTextureName(int id) const {
    if (id < 0 || std::size_t(id) >= texActionTable.size()) return {};
    return texActionTable[std::size_t(id)];
}

std::string FactorySpriteManager::getMineralName(int id) const { return getMineral(id).name(); }
FactorySprite FactorySpriteManager::getDiamond() const { return getActionTexture(DIAMOND_ENTRY); }
FactorySprite FactorySpriteManager::getBaseSprite() const { return entry(baseBuildingsTexture, BUILT_BASE_ENTRY); }
FactorySprite FactorySpriteManager::getDestroyedBaseSprite() const {
    return entry(baseBuildingsTexture, RUINED_BASE_ENTRY);
}
FactorySprite FactorySpriteManager::getUnknown() const { return entry(mineralTexture, UNKNOWN_MINERAL_ENTRY); }

void FactorySpriteManager::onCreated() {
    // Each scene may carry its own factory: the first live one serves, none is kept or removed here.
    if (!instance) instance = this;
    onAwake();
}
