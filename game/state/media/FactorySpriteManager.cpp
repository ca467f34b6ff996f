/*
 * Serves sprites and atlas names from indexed tables. The getters pass their index to one
 * bounds-checked lookup, so a short or unfilled table gives an empty value instead of a failure.
 * The first copy created puts itself in the inherited instance pointer, which factory() reads.
 */
#include "game/state/media/FactorySpriteManager.h"

MULVER_REGISTER_COMPONENT(FactorySpriteManager)

namespace {

// The result is a copy, so it stays valid if the table changes. With two entries, ids 0 and 1 hit,
// while -1 and 2 give a default value.
template <class T>
T entry(const std::vector<T>& table, int id) {
    if (id < 0 || std::size_t(id) >= table.size()) return T();
    return table[std::size_t(id)];
}

} // namespace

// texActionTable is not described here, so its names come from the initializer in the class.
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

// An instance of another class also gives null here, unlike the sound factory, which throws.
FactorySpriteManager* FactorySpriteManager::factory() { return dynamic_cast<FactorySpriteManager*>(instance.get()); }

// The cell code is the index itself, so the table must keep the order of the MineralType codes.
platform::SpriteName FactorySpriteManager::getMineral(MineralType id) const { return entry(mineralTexture, code(id)); }
platform::SpriteName FactorySpriteManager::getMission(int id) const { return entry(missionTexture, id); }
platform::SpriteName FactorySpriteManager::getTresure(int id) const { return entry(tresureSprites, id); }
platform::SpriteName FactorySpriteManager::getIAP(int id) const { return entry(iapSprites, id); }
platform::SpriteName FactorySpriteManager::getActionTexture(int id) const { return entry(texActionSprites, id); }
std::string FactorySpriteManager::getActionTextureName(int id) const { return entry(texActionTable, id); }
std::string FactorySpriteManager::getMineralName(MineralType id) const { return getMineral(id).name; }
// The diamond shares the reward table, so that table needs at least seven entries for it to show.
platform::SpriteName FactorySpriteManager::getDiamond() const { return getActionTexture(DIAMOND_ENTRY); }
platform::SpriteName FactorySpriteManager::getBaseSprite() const {
    return entry(baseBuildingsTexture, BUILT_BASE_ENTRY);
}
platform::SpriteName FactorySpriteManager::getDestroyedBaseSprite() const {
    return entry(baseBuildingsTexture, RUINED_BASE_ENTRY);
}
// This entry sits in the mineral table too, which must therefore reach 51 entries.
platform::SpriteName FactorySpriteManager::getUnknown() const { return entry(mineralTexture, UNKNOWN_MINERAL_ENTRY); }

void FactorySpriteManager::onCreated() {
    // Each scene may carry its own factory: the first live one serves, none is kept or removed here.
    if (!instance) instance = this;
    // Runs for every copy, including those that did not become the registered instance.
    onAwake();
}
