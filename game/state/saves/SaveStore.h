#pragma once

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Clock;
class FileSystem;
class GuidSource;
} // namespace platform

/// Decides which files hold the configuration and a save slot, writes them and reads them back. The legacy files
/// are MS-NRBF streams of the records; the new ones are save containers of JSON records, and a slot's world goes
/// to part files. While both generations are written, each new file carries the stamp of its legacy companion,
/// and a readable legacy file changed since that stamp wins. Writes are atomic; reads fall back to ".bak", keep
/// one ".broken" copy of an unreadable file and never throw for a bad file. Write failures throw SaveWriteError.
class SaveStore {
public:
    static constexpr const char* CONFIG_FILE = "/config.dgs";
    static constexpr const char* LEGACY_CONFIG_FILE = "/configGame.dat";
    static constexpr const char* PLAYER_SUFFIX = ".player";
    static constexpr const char* WORLD_SUFFIX = ".world";

    struct StampEntry {
        std::int64_t length = 0;
        std::int64_t writeTime = 0;
        std::int64_t stamp = 0;
    };

    SaveStore(platform::FileSystem& files, const platform::Clock& clock, platform::GuidSource& guids);

    /// The configuration goes to "/config.dgs", with "/configGame.dat" kept as its companion.
    bool writeNewConfigFormat = true;
    /// A slot goes to its ".player" and ".world" part files, with the legacy slot file as their companion.
    bool writeNewGameFormat = false;
    /// Whether the legacy companions are rewritten at all.
    bool keepOldFilesUpdated = true;
    /// How old a legacy companion must be before an ordinary save rewrites it.
    double oldFileSaveIntervalSeconds = 300.0;

    /// Why a loaded slot cannot be played, or nothing; such a slot counts as damaged. Tests of the file handling
    /// may accept smaller worlds.
    std::function<std::optional<std::string>(const GameSaveData&)> playCheck = [](const GameSaveData& save) {
        return save.findPlayProblem();
    };

    /// Stands in when configuration files exist but none can be read: the members of the last legacy
    /// configuration read, over a new configuration.
    Config convertingConfig;

    /// `keepOldFile` leaves the legacy companion as it is, due or not.
    void saveConfig(const std::string& folder, const Config& config, bool updateOldFileNow, bool keepOldFile = false);
    /// None on a first start, when no configuration file of either generation exists.
    std::optional<Config> loadConfig(const std::string& folder);
    /// False, with a warning, when the save has no world: nothing is written then. `beforeWrite`, when given, hears
    /// the stamp of the file that will hold the slot's player values (`slotStamp` reads it back) before that file
    /// is written, and stops the save by throwing; the legacy companion of a new-format slot then stays as it is.
    bool saveGame(const std::string& folder, const std::string& name, GameSaveData& save, bool updateOldFileNow,
                  const std::function<void(std::int64_t stamp)>& beforeWrite = {});
    /// The stamp (`SaveFormat::createOldFileStamp`) of the file that holds a slot's player values as it is on the
    /// disk; 0 when there is none or it cannot be read.
    std::int64_t slotStamp(const std::string& folder, const std::string& name);
    /// A slot that would crash play counts as damaged.
    std::optional<GameSaveData> loadGame(const std::string& folder, const std::string& name);
    bool gameExists(const std::string& folder, const std::string& name);

    static std::string partPath(const std::string& path, int part);
    static std::vector<std::uint8_t> toLegacyBytes(const Config& config);
    static std::vector<std::uint8_t> toLegacyBytes(const GameSaveData& save);

private:
    template <class T>
    using Decoder = std::function<std::optional<T>(std::span<const std::uint8_t>)>;
    enum class FileKind { Current, Legacy };

    template <class T>
    std::optional<T> tryRead(const std::string& path, FileKind kind, const Decoder<T>& decode, bool& refused);
    /// The file, or else its ".bak"; a main file that was refused or could not be read is copied to ".broken" and
    /// remembered as damaged.
    template <class T>
    std::optional<T> tryLoad(const std::string& path, FileKind kind, const Decoder<T>& decode, bool withBackup = true);

    std::optional<Config> decodeLegacyConfig(std::span<const std::uint8_t> bytes);
    std::optional<GameSaveData> decodeLegacySlot(std::span<const std::uint8_t> bytes);
    bool tryLoadWorld(const std::string& path, GameSaveData& save);
    WorldPartsState& getStateFor(GameSaveData& save, const std::string& path);

    /// An atomic write that never rotates a file found damaged over the backup read in its place.
    void writeFile(const std::string& path, std::span<const std::uint8_t> data);
    void updateOldFileIfDue(const std::string& legacyPath, const std::function<std::vector<std::uint8_t>()>& bytes,
                            bool updateNow);
    void rememberOldFileStamp(const std::string& file, std::span<const std::uint8_t> bytes);
    /// Of the file, or of its ".bak" when it is missing; 0 when both are. Throws SaveWriteError when unreadable.
    std::int64_t getOldFileStamp(const std::string& legacyPath);
    std::int64_t stampOf(const std::string& file);
    /// Only a readable main legacy file may win over a valid new file, so its ".bak" is not asked.
    bool hasOldFileChanged(const std::string& legacyPath, std::int64_t savedStamp);
    bool anyExists(const std::string& path, const std::string& legacyPath);

    platform::FileSystem& files_;
    const platform::Clock& clock_;
    platform::GuidSource& guids_;
    std::mutex stampLock_;
    std::map<std::string, StampEntry> stampCache_;
    std::mutex damagedLock_;
    std::set<std::string> damagedFiles_;
};
