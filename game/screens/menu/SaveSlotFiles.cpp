#include "game/screens/menu/SaveSlotFiles.h"

#include "framework/facade/KVO.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveStore.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/storage/PosixFileSystem.h"

#include <exception>

namespace {

std::shared_ptr<platform::FileSystem>& installedFiles() {
    static std::shared_ptr<platform::FileSystem> files;
    return files;
}

platform::FileSystem& files() {
    static platform::PosixFileSystem posix;
    return installedFiles() ? *installedFiles() : posix;
}

std::string slotFolder() { return KVOConst::gameSavePath + MulverUtils::SLOT_FOLDER; }

} // namespace

void SaveSlotFiles::setFileSystem(std::shared_ptr<platform::FileSystem> fileSystem) {
    installedFiles() = std::move(fileSystem);
}

bool SaveSlotFiles::slotHasGame(int slot) {
    try {
        platform::RandomGuidSource guids;
        SaveStore store(files(), *KVOUtils::clock(), guids);
        return store.gameExists(slotFolder(), MulverUtils::slotName(slot) + MulverUtils::SLOT_SUFFIX);
    } catch (const std::exception& e) {
        KVOLogController::loge(std::string("fileExistV2: ") + e.what());
        return false;
    }
}

void SaveSlotFiles::removeTemporarySave() {
    try {
        (void)files().createDirectories(slotFolder());
        const std::string temp = slotFolder() + MulverUtils::TEMP_SAVE;
        if (files().exists(temp)) (void)files().remove(temp);
    } catch (const std::exception& e) { KVOLogController::loge(std::string("TemporaryRemove: ") + e.what()); }
}

int SaveSlotFiles::storedWorld(int slot) {
    const std::int32_t world = KVO::settingsGet("save_world_" + std::to_string(slot - 1), std::int32_t(NO_WORLD));
    return world >= 0 && world < WORLD_COUNT ? world : NO_WORLD;
}

std::string SaveSlotFiles::storedDate(int slot) {
    return KVO::settingsGet("save_date_" + std::to_string(slot - 1), std::string());
}
