/*
 * Answers questions about save slots from two sources: the save files for whether a game exists,
 * and the preferences for the world and date shown beside it.
 */
#include "game/screens/menu/SaveSlotFiles.h"

#include "framework/facade/KVO.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/MulverUtils.h"

namespace {

MulverUtils* saveFiles() {
    RuvOruz* facade = RuvOruz::get();
    return facade ? facade->saveUtils() : nullptr;
}

} // namespace

bool SaveSlotFiles::slotHasGame(int slot) {
    MulverUtils* files = saveFiles();
    return files && files->fileExistV2(MulverUtils::slotName(slot));
}

void SaveSlotFiles::removeTemporarySave() {
    if (MulverUtils* files = saveFiles()) files->TemporaryRemove();
}

int SaveSlotFiles::storedWorld(int slot) {
    // Preference keys count from 0 while slots count from 1: slot 1 reads save_world_0 and slot 5
    // reads save_world_4.
    const std::int32_t world = KVO::settingsGet("save_world_" + std::to_string(slot - 1), std::int32_t(NO_WORLD));
    return world >= 0 && world < WORLD_COUNT ? world : NO_WORLD;
}

std::string SaveSlotFiles::storedDate(int slot) {
    return KVO::settingsGet("save_date_" + std::to_string(slot - 1), std::string());
}
