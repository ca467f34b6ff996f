/*
 * Reads the active save slot for the shop screens and turns a missing slot or config into neutral
 * values such as 0, false or an empty Bar. The mineral queries pass the slot's world on, so their
 * answers change with the slot.
 */
#include "game/screens/shops/ShopSlot.h"

#include "framework/localization/KVOLoc.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/MulverUtils.h"

#include <algorithm>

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

Bar barOf(ProgressType type) {
    GameSaveData* s = slot();
    if (!s) return {};
    const int index = int(barIndex(type));
    // The first member points into the slot's own array, so a write through it changes the save.
    return {slotAt(s->activeProgressBars, index), countAt(s->maxProgressBars, index)};
}

std::string moneyText(std::int64_t value) {
    // Clamped before the cast: -5 as unsigned would be 18446744073709551611.
    return RuvOruz::showMoney(std::uint64_t(std::max<std::int64_t>(0, value)));
}

bool mineralFound(int type) {
    Config* config = RuvOruz::cf();
    return config && config->checkIfMineralWasFound(static_cast<MineralType>(type), world());
}

std::string mineralName(int type) { return KVOLoc::Get(Config::getMineralNameKey(type, world())); }

float mineralValue(int type) { return Config::getMineralValueForMainMenu(type, world()); }

int mineralsInWorld() { return MulverUtils::getMaxNumberOfMineralsInCurrentWord(world()); }

} // namespace shop_slot
