#include "game/screens/menu/WikiData.h"

#include "framework/localization/KVOLoc.h"
#include "game/state/Config.h"
#include "game/state/media/FactorySpriteManager.h"
#include "platform/core/Numbers.h"

namespace {

/// A checked lookup: an index from outside the table has no picture.
std::string entry(const std::vector<platform::SpriteName>& table, int index) {
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)].name : std::string();
}

} // namespace

std::string WikiData::getName() const { return KVOLoc::Get(Config::getMineralNameKey(mineralID, worldID)); }

std::int64_t WikiData::getValue() const {
    if (isTreasure()) return Config::getTreasureValueForMainMenu(mineralID - FIRST_TREASURE, worldID);
    return platform::truncToLong(Config::getMineralValueForMainMenu(mineralID, worldID));
}

std::string WikiData::getImage() const {
    const FactorySpriteManager* sprites = FactorySpriteManager::factory();
    if (!sprites) return {};
    // The tables skip the codes between the last mineral and the first entry above it.
    const bool above = mineralID > 29;
    switch (worldID) {
    case 0: return entry(sprites->mineralTexture, above ? mineralID - 1 : mineralID);
    case 1: return entry(sprites->spriteTable, above ? mineralID - 11 : mineralID);
    case 2: return entry(sprites->cloudMineralTexture, above ? mineralID - 11 : mineralID);
    default: return {};
    }
}
