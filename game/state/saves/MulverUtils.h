#pragma once

#include "platform/storage/FileSystem.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class Config;
class GameData;
class GameSaveData;
class SaveHost;
class SaveStore;

/// How a slot save ended.
enum class SlotSave {
    Written,
    /// There was nothing to write: no slot, or a slot without a world. The slot is not stamped.
    NothingToSave,
    Failed,
};

/// The game's only entry to saving and loading: roots the configuration in the data folder and the slots in its
/// "/n_save" folder, repairs the slot state around every save and load, and turns failures into a log line or,
/// for a denied access, a dialog at most twice a day.
class MulverUtils {
public:
    static constexpr int CLOUD_WORLD = 20;
    static constexpr int ICE_WORLD = 20;
    static constexpr int GRASS_WORLD = 29;
    static constexpr const char* SLOT_FOLDER = "/n_save";
    static constexpr const char* SLOT_SUFFIX = "d";
    static constexpr const char* TEMP_SAVE = "/tempSave";
    static constexpr const char* SINGLE_SLOT_FILE = "/savedGames.gd";

    /// `dataFolder` ends in "/"; paths are plain concatenations, which the file system reads with doubled separators.
    MulverUtils(platform::FileSystem& files, SaveStore& store, SaveHost& host, std::string dataFolder);

    /// The name the game passes for a slot: "/savedGames" + slot + ".gd".
    static std::string slotName(int slot) { return "/savedGames" + std::to_string(slot) + ".gd"; }
    /// Slots are numbered 1 to this.
    static constexpr int SLOT_COUNT = 5;

    /// `keepOldFile`: the legacy companion stays as it is.
    bool Save(const Config& cfg, bool updateOldFileNow, bool keepOldFile = false);
    std::optional<Config> Load();
    /// `beforeWrite` as the store's `saveGame` has it: a throw there is a failed save.
    SlotSave SaveGameV2(GameSaveData* cfg, const std::string& toSave, bool updateOldFileNow,
                        const std::function<void(std::int64_t stamp)>& beforeWrite = {});
    /// The store's stamp of the slot's player values on the disk; 0 for none.
    std::int64_t slotStamp(const std::string& slot);
    std::optional<GameSaveData> LoadGameV2(const std::string& toLoad);
    bool fileExistV2(const std::string& fileName);
    void TemporaryRemove();
    static bool TemporaryExist() { return false; }
    static int getMaxNumberOfMineralsInCurrentWord(int worldTypeID);

    void errorHandler(const std::exception_ptr& failure);
    static bool IsDiskFull(platform::FileError error) { return error == platform::FileError::DiskFull; }

    // The first slot format: single MS-NRBF files of the old record, written in place.
    void SaveGame(const GameData* cfg, const std::string& toSave);
    std::optional<GameData> LoadGame(const std::string& toLoad);
    std::optional<GameData> loadFile(const std::string& path);
    bool isGameToLoad();
    bool fileExist(const std::string& fileName);

    const std::string& dataFolder() const { return dataFolder_; }
    std::string slotFolder() const { return dataFolder_ + SLOT_FOLDER; }

private:
    platform::FileSystem& files_;
    SaveStore& store_;
    SaveHost& host_;
    std::string dataFolder_;
};
