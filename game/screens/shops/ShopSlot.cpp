#include "game/screens/shops/ShopSlot.h"

#include "framework/localization/KVOLoc.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/MulverUtils.h"

namespace shop_slot {

GameSaveData* slot() { return RuvOruz::game(); }

int world() {
    GameSaveData* s = slot();
    return s ? s->worldTypeID : 0;
}

std::int64_t money() {
    GameSaveData* s = slot();
    return s ? s->activeMoney : 0;
}

bool mineralFound(int type) {
    Config* config = RuvOruz::cf();
    return config && config->checkIfMineralWasFound(static_cast<MineralType>(type), world());
}

std::string mineralName(int type) { return KVOLoc::Get(Config::getMineralNameKey(type, world())); }

float mineralValue(int type) { return Config::getMineralValueForMainMenu(type, world()); }

int mineralsInWorld() { return MulverUtils::getMaxNumberOfMineralsInCurrentWord(world()); }

} // namespace shop_slot
