#include "game/screens/menu/WikiData.h"

#include "framework/localization/KVOLoc.h"
#include "game/state/Config.h"
#include "game/state/media/FactorySpriteManager.h"

std::string WikiData::getName() const { return KVOLoc::Get(Config::getMineralNameKey(mineralID, worldID)); }

std::int64_t WikiData::getValue() const {
    if (isTreasure()) return Config::getTreasureValueForMainMenu(mineralID - FIRST_TREASURE, worldID);
    return std::int64_t(Config::getMineralValueForMainMenu(mineralID, worldID));
}

std::string WikiData::getImage() const {
    const FactorySpriteManager* sprites = FactorySpriteManager::factory();
    if (!sprites) return {};
    // The tables skip the codes between the last mineral and the first entry above it.
    const bool above = mineralID > 29;
    switch (worldID) {
    case 0: return sprites->getMineral(above ? mineralID - 1 : mineralID).name();
    case 1: return sprites->getSprite(above ? mineralID - 11 : mineralID).name();
    case 2: return sprites->getCloudMineral(above ? mineralID - 11 : mineralID).name();
    default: return {};
    }
}
