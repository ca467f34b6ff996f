/*
 * Routes saves and loads to two formats: the configuration and current slots go through the store,
 * while the first slot format is encoded by LegacyRecords and written straight to the data folder.
 * Save calls catch whatever is thrown below them and hand it to one handler, so callers see a
 * return value instead of an exception. Reads report an absent result as an empty optional, and
 * the existence and stamp queries turn standard exceptions into false or 0. The object holds
 * references to the file system, store and host, which must outlive it.
 */
#include "game/state/saves/MulverUtils.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/GameData.h"
#include "game/state/saves/LegacyRecords.h"
#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveHost.h"
#include "game/state/saves/SaveStore.h"

namespace {

constexpr const char* ACCESS_DENIED_TEXT =
    "Error while trying to save game state - Mulver1 doesn't have an access to files. \n\nGame state can't be saved.";

} // namespace

MulverUtils::MulverUtils(platform::FileSystem& files, SaveStore& store, SaveHost& host, std::string dataFolder)
    : files_(files), store_(store), host_(host), dataFolder_(std::move(dataFolder)) {}

bool MulverUtils::Save(const Config& cfg, bool updateOldFileNow, bool keepOldFile) {
    try {
        store_.saveConfig(dataFolder_, cfg, updateOldFileNow, keepOldFile);
        return true;
    } catch (...) {
        errorHandler(std::current_exception());
        return false;
    }
}

// Has no handler of its own, unlike saving: an exception from the store reaches the caller.
std::optional<Config> MulverUtils::Load() { return store_.loadConfig(dataFolder_); }

SlotSave MulverUtils::SaveGameV2(GameSaveData* cfg, const std::string& toSave, bool updateOldFileNow,
                                 const std::function<void(std::int64_t stamp)>& beforeWrite) {
    if (!cfg) return SlotSave::NothingToSave;
    try {
        // Repairs the caller's own object, not a copy, which is why the slot is passed as a
        // non-const pointer. It has to run before the write so the file holds the repaired state.
        cfg->checkFieldsForBoss();
        // The suffix goes on after the full name: slot 1 is "/savedGames1.gd", so its file here
        // ends in "/savedGames1.gdd" and stays distinct from a first-format file.
        return store_.saveGame(slotFolder(), toSave + SLOT_SUFFIX, *cfg, updateOldFileNow, beforeWrite)
                   ? SlotSave::Written
                   : SlotSave::NothingToSave;
    } catch (...) {
        errorHandler(std::current_exception());
        return SlotSave::Failed;
    }
}

std::optional<GameSaveData> MulverUtils::LoadGameV2(const std::string& toLoad) {
    (void)files_.createDirectories(slotFolder());
    auto save = store_.loadGame(slotFolder(), toLoad + SLOT_SUFFIX);
    if (save) {
        save->checkFieldsForBoss();
        save->finishInterruptedDigs();
    }
    return save;
}

// A failed read gives the same 0 as a slot without a stamp; only the log line tells them apart.
std::int64_t MulverUtils::slotStamp(const std::string& slot) {
    try {
        return store_.slotStamp(slotFolder(), slot + SLOT_SUFFIX);
    } catch (const std::exception& e) {
        KVOLogController::logw("Couldn't read " + slot + ": " + e.what());
        return 0;
    }
}

bool MulverUtils::fileExistV2(const std::string& fileName) {
    try {
        return store_.gameExists(slotFolder(), fileName + SLOT_SUFFIX);
    } catch (const std::exception& e) {
        KVOLogController::loge(std::string("fileExistV2: ") + e.what());
        return false;
    }
}

void MulverUtils::TemporaryRemove() {
    (void)files_.createDirectories(slotFolder());
    const std::string temp = slotFolder() + TEMP_SAVE;
    if (files_.exists(temp)) (void)files_.remove(temp);
}

// Ids 1 and 2 both give 20; every other id, including 0 and negatives, gives 29.
int MulverUtils::getMaxNumberOfMineralsInCurrentWord(int worldTypeID) {
    if (worldTypeID == 1) return ICE_WORLD;
    if (worldTypeID == 2) return CLOUD_WORLD;
    return GRASS_WORLD;
}

void MulverUtils::errorHandler(const std::exception_ptr& failure) {
    if (!failure) {
        KVOLogController::loge("Save failed without a reason");
        return;
    }
    // Rethrowing lets the catch clauses sort the stored failure by type, so all save methods share
    // this one dispatch.
    try {
        std::rethrow_exception(failure);
    } catch (const SaveWriteError& e) {
        if (e.error() == platform::FileError::AccessDenied) {
            // Asked before counting, so a suppressed dialog does not use up the allowance.
            if (!host_.canShowAccessDeniedDialog()) return;
            host_.countAccessDeniedDialog();
            host_.showOKDialog(ACCESS_DENIED_TEXT, "Error");
            KVOLogController::loge(std::string("Save failed: ") + e.what());
            return;
        }
        KVOLogController::logw(std::string("Save failed: ") + e.what());
    } catch (const std::exception& e) { KVOLogController::logexc(e, "Save failed"); } catch (...) {
        KVOLogController::loge("Save failed with an unknown failure");
    }
}

void MulverUtils::SaveGame(const GameData* cfg, const std::string& toSave) {
    if (!cfg) return;
    try {
        const auto bytes = LegacyRecords::write(LegacyRecords::toNrbf(*cfg));
        const std::string path = dataFolder_ + toSave;
        // The file system returns an error code, so it is wrapped in SaveWriteError to let the
        // handler recognise a denied access.
        if (auto error = files_.writeBytes(path, bytes); error != platform::FileError::None)
            throw SaveWriteError(error, "Couldn't write " + path + ": " + std::string(platform::toString(error)));
    } catch (...) { errorHandler(std::current_exception()); }
}

std::optional<GameData> MulverUtils::loadFile(const std::string& path) {
    if (!files_.exists(path)) return std::nullopt;
    try {
        auto bytes = files_.readBytes(path);
        // Thrown only to reach the catch below, so read errors and malformed records end in the
        // same log line and empty result.
        if (!bytes.ok()) throw std::runtime_error(std::string(platform::toString(bytes.error())));
        const auto root = LegacyRecords::read(bytes.value());
        if (root.isNull()) return std::nullopt;
        return LegacyRecords::oldSlotFromNrbf(root);
    } catch (const std::exception& e) {
        KVOLogController::loge("Couldn't load " + path + ": " + e.what());
        return std::nullopt;
    }
}

// The single-slot file is tried when the named one is missing, unreadable or holds a null root.
std::optional<GameData> MulverUtils::LoadGame(const std::string& toLoad) {
    if (auto data = loadFile(dataFolder_ + toLoad)) return data;
    return loadFile(dataFolder_ + SINGLE_SLOT_FILE);
}

bool MulverUtils::isGameToLoad() {
    return files_.exists(dataFolder_ + "/savedGames1.gd") || files_.exists(dataFolder_ + SINGLE_SLOT_FILE);
}

bool MulverUtils::fileExist(const std::string& fileName) { return files_.exists(dataFolder_ + fileName); }
