/*
 * Writes the configuration and slots in a legacy and a newer format and picks the version to trust
 * when reading. A save first refreshes the legacy file if due, then puts that file's stamp into
 * the new file; a load compares the two stamps to see whether the legacy file was changed
 * separately. Reads go through tryLoad and writes through writeFile, which share the set of
 * damaged paths so that a bad file is not treated as a good backup. Another shared cache spares
 * re-reading legacy files to compute stamps. Each has its own mutex.
 */
#include "game/state/saves/SaveStore.h"

#include "framework/logging/KVOLogController.h"
#include "game/state/saves/LegacyRecords.h"
#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveFormat.h"
#include "game/state/saves/WorldParts.h"
#include "game/state/saves/WorldPartsState.h"
#include "platform/device/Clock.h"
#include "platform/storage/FileSystem.h"

namespace {

using platform::FileError;

constexpr std::int64_t NANOS_PER_MS = 1000000;
constexpr double NANOS_PER_SECOND = 1e9;

void check(FileError error, const char* step, const std::string& path) {
    if (error != FileError::None)
        throw SaveWriteError(error, std::string(step) + " " + path + ": " + std::string(platform::toString(error)));
}

// The error check throws before value() is reached, so the value is taken only from a successful
// result.
template <class T>
T checked(platform::FileResult<T> result, const char* step, const std::string& path) {
    check(result.error(), step, path);
    return std::move(result).value();
}

} // namespace

SaveStore::SaveStore(platform::FileSystem& files, const platform::Clock& clock, platform::GuidSource& guids)
    : files_(files), clock_(clock), guids_(guids) {}

std::string SaveStore::partPath(const std::string& path, int part) {
    return path + WORLD_SUFFIX + std::to_string(part);
}

std::vector<std::uint8_t> SaveStore::toLegacyBytes(const Config& config) {
    return LegacyRecords::write(LegacyRecords::toNrbf(config));
}

std::vector<std::uint8_t> SaveStore::toLegacyBytes(const GameSaveData& save) {
    return LegacyRecords::write(LegacyRecords::toNrbf(save));
}

void SaveStore::saveConfig(const std::string& folder, const Config& config, bool updateOldFileNow, bool keepOldFile) {
    const std::string legacy = folder + LEGACY_CONFIG_FILE;
    if (!writeNewConfigFormat) {
        writeFile(legacy, toLegacyBytes(config));
        return;
    }
    if (!keepOldFile)
        updateOldFileIfDue(
            legacy, [&] { return toLegacyBytes(config); }, updateOldFileNow);
    // Taken after the legacy write, so it matches the file now on disk. If the save stops between
    // the two writes, the new file still holds the earlier stamp, and loadConfig then prefers the
    // legacy file just written.
    const std::int64_t stamp = getOldFileStamp(legacy);
    writeFile(folder + CONFIG_FILE, SaveFormat::encodeConfig(config, stamp));
}

std::optional<Config> SaveStore::loadConfig(const std::string& folder) {
    const std::string path = folder + CONFIG_FILE;
    const std::string legacy = folder + LEGACY_CONFIG_FILE;
    const Decoder<Config> decodeNew = [](std::span<const std::uint8_t> file) {
        return SaveFormat::tryDecodeConfig(file);
    };
    const Decoder<Config> decodeLegacy = [this](std::span<const std::uint8_t> file) {
        return decodeLegacyConfig(file);
    };
    if (auto config = tryLoad(path, FileKind::Current, decodeNew)) {
        if (hasOldFileChanged(legacy, config->oldFileStamp)) {
            // An unreadable legacy file does not cost the player the valid new one: this attempt
            // yields nothing and the configuration already decoded is returned.
            if (auto newer = tryLoad(legacy, FileKind::Legacy, decodeLegacy, false)) return newer;
        }
        return config;
    }
    if (auto config = tryLoad(legacy, FileKind::Legacy, decodeLegacy)) return config;
    // Files that exist but cannot be read are told apart from a first start, where the caller gets
    // nothing.
    if (anyExists(path, legacy)) return convertingConfig;
    return std::nullopt;
}

bool SaveStore::saveGame(const std::string& folder, const std::string& name, GameSaveData& save, bool updateOldFileNow,
                         const std::function<void(std::int64_t stamp)>& beforeWrite) {
    if (!save.activeFieldArray) {
        KVOLogController::logw("Not saving " + name + ": the save has no world");
        return false;
    }
    // Creates the folder before any file is written; a failure throws and leaves the slot as it
    // was.
    check(files_.createDirectories(folder), "Couldn't create", folder);
    const std::string path = folder + name;
    const auto tell = [&](const std::vector<std::uint8_t>& bytes) {
        if (beforeWrite) beforeWrite(SaveFormat::createOldFileStamp(bytes));
    };
    if (!writeNewGameFormat) {
        const auto bytes = toLegacyBytes(save);
        tell(bytes);
        writeFile(path, bytes);
        return true;
    }
    if (!beforeWrite)
        updateOldFileIfDue(
            path, [&] { return toLegacyBytes(save); }, updateOldFileNow);
    WorldPartsState& state = getStateFor(save, path);
    // The order matters: the legacy file has been refreshed by now, so its stamp is current, and
    // getStateFor has settled the world id that the player file and its parts must share.
    const auto player = SaveFormat::encodePlayer(save, state.worldId, getOldFileStamp(path));
    tell(player);
    for (std::size_t part = 0; part < state.changed.size(); ++part) {
        const std::string file = partPath(path, int(part));
        // An unchanged part is skipped only while its file is there; a missing one is written
        // again, since tryLoadWorld needs every part.
        if (!state.changed[part] && files_.exists(file)) continue;
        writeFile(file, WorldParts::encodePart(*save.activeFieldArray, int(part), state.worldId));
        // Cleared only after the write returned. If part 2 of 4 throws, parts 2 and 3 keep their
        // flags and the next save tries them again.
        state.changed[part] = false;
    }
    // Written last, so a failure while writing the parts leaves the previous player file in place.
    writeFile(path + PLAYER_SUFFIX, player);
    return true;
}

std::int64_t SaveStore::slotStamp(const std::string& folder, const std::string& name) {
    // Picks the same file whose bytes saveGame passes to beforeWrite, so the two stamps are
    // comparable only while writeNewGameFormat stays the same.
    const std::string file = folder + name + (writeNewGameFormat ? PLAYER_SUFFIX : "");
    if (!files_.exists(file)) return 0;
    const auto bytes = files_.readBytes(file);
    return bytes.ok() ? SaveFormat::createOldFileStamp(bytes.value()) : 0;
}

std::optional<GameSaveData> SaveStore::loadGame(const std::string& folder, const std::string& name) {
    const std::string path = folder + name;
    const std::string player = path + PLAYER_SUFFIX;
    const Decoder<GameSaveData> decodePlayer = [](std::span<const std::uint8_t> file) {
        return SaveFormat::tryDecodePlayer(file);
    };
    const Decoder<GameSaveData> decodeLegacy = [this](std::span<const std::uint8_t> file) {
        return decodeLegacySlot(file);
    };
    if (auto save = tryLoad(player, FileKind::Current, decodePlayer)) {
        if (hasOldFileChanged(path, save->worldParts->oldFileStamp)) {
            if (auto newer = tryLoad(path, FileKind::Legacy, decodeLegacy, false)) return newer;
        }
        // If a part is missing or refused, or playCheck objects, control falls through to the
        // legacy slot, this time with its backup allowed.
        if (tryLoadWorld(path, *save)) {
            if (auto problem = playCheck(*save))
                KVOLogController::logw("Save file is damaged: " + player + " (" + *problem + ")");
            else
                return save;
        }
    }
    return tryLoad(path, FileKind::Legacy, decodeLegacy);
}

bool SaveStore::gameExists(const std::string& folder, const std::string& name) {
    return anyExists(folder + name + PLAYER_SUFFIX, folder + name);
}

// Sets `refused` only when a file exists but cannot be used; a missing file leaves it false.
// tryLoad needs the difference, because only a refused file is copied and marked as damaged.
template <class T>
std::optional<T> SaveStore::tryRead(const std::string& path, FileKind kind, const Decoder<T>& decode, bool& refused) {
    refused = false;
    if (!files_.exists(path)) return std::nullopt;
    const char* readFailure = kind == FileKind::Legacy ? "Couldn't read old save " : "Couldn't read ";
    auto bytes = files_.readBytes(path);
    if (!bytes.ok()) {
        // A file there that cannot be read is as unusable as a refused one: it must not become the backup.
        KVOLogController::logw(readFailure + path + ": " + std::string(platform::toString(bytes.error())));
        refused = true;
        return std::nullopt;
    }
    // Done before decoding, while the bytes are at hand, so a later stampOf can answer from the
    // cache if the file has not changed.
    if (kind == FileKind::Legacy) rememberOldFileStamp(path, bytes.value());
    // A decoder may reject a file by returning nothing or by throwing; both end as a refusal, so a
    // bad file does not stop the load.
    try {
        if (auto value = decode(bytes.value())) return value;
        KVOLogController::logw("Save file is damaged: " + path);
    } catch (const std::exception& e) { KVOLogController::logw(readFailure + path + ": " + e.what()); }
    refused = true;
    return std::nullopt;
}

template <class T>
std::optional<T> SaveStore::tryLoad(const std::string& path, FileKind kind, const Decoder<T>& decode, bool withBackup) {
    bool refused = false;
    if (auto value = tryRead(path, kind, decode, refused)) {
        std::lock_guard lock(damagedLock_);
        // A path that reads well again loses its damaged mark, so the next write rotates it into
        // the backup as usual.
        damagedFiles_.erase(path);
        return value;
    }
    if (refused) {
        SafeFile::keepBrokenCopy(files_, path);
        std::lock_guard lock(damagedLock_);
        damagedFiles_.insert(path);
    }
    if (!withBackup) return std::nullopt;
    // Even when the backup loads, the main path stays marked as damaged. The next writeFile then
    // knows that the main file must not replace the good backup.
    return tryRead(SafeFile::backupPath(path), kind, decode, refused);
}

std::optional<Config> SaveStore::decodeLegacyConfig(std::span<const std::uint8_t> bytes) {
    Config config = LegacyRecords::configFromNrbf(LegacyRecords::read(bytes), convertingConfig);
    // Stamps the configuration with the very bytes it was read from.
    config.oldFileStamp = SaveFormat::createOldFileStamp(bytes);
    return config;
}

std::optional<GameSaveData> SaveStore::decodeLegacySlot(std::span<const std::uint8_t> bytes) {
    GameSaveData save = LegacyRecords::slotFromNrbf(LegacyRecords::read(bytes));
    // Throws instead of returning nothing so that tryRead logs the reason; the slot is then
    // refused and tryLoad turns to the backup.
    if (auto problem = playCheck(save)) throw LegacyReadError("the slot cannot be played: " + *problem);
    return save;
}

// Fills in the world that belongs to a decoded player file. The save gets its world only after
// every part has passed, so a false result leaves it without one from here.
bool SaveStore::tryLoadWorld(const std::string& path, GameSaveData& save) {
    const auto state = save.worldParts;
    // The lengths must be in range before getPartCount uses them; with at most 10000000 rows a
    // column, the count cannot exceed 20000.
    if (!state || !state->lengths || !WorldParts::areLengthsValid(*state->lengths)) return false;
    const std::span<const std::int32_t> lengths(*state->lengths);
    const int count = WorldParts::getPartCount(lengths);

    // Every part is read and checked against the recorded lengths before the world is allocated, so the lengths
    // cannot make the reader allocate more than the part files hold.
    std::vector<std::vector<std::uint8_t>> parts;
    parts.reserve(std::size_t(count));
    for (int part = 0; part < count; ++part) {
        // A part of another world or layout is refused like a corrupt one, so tryLoad looks for a
        // matching backup of that part.
        const Decoder<std::vector<std::uint8_t>> decode = [&](std::span<const std::uint8_t> file) {
            std::optional<std::vector<std::uint8_t>> accepted;
            if (WorldParts::checkPart(file, part, state->worldId, lengths)) accepted.emplace(file.begin(), file.end());
            return accepted;
        };
        auto file = tryLoad(partPath(path, part), FileKind::Current, decode);
        if (!file) return false;
        parts.push_back(std::move(*file));
    }
    auto world = WorldParts::tryCreateWorld(lengths);
    if (!world) return false;
    for (int part = 0; part < count; ++part)
        WorldParts::copyPart(*WorldParts::checkPart(parts[std::size_t(part)], part, state->worldId, lengths), part,
                             *world);
    save.activeFieldArray = std::move(world);
    // Taken once the world sits in the save, because `describes` later compares this address with
    // the save's own columns. The state is shared with the save, so these edits reach it.
    state->world = save.activeFieldArray->data();
    state->path = path;
    state->changed.assign(std::size_t(count), false);
    return true;
}

// Reuses the state if it describes this very world, and otherwise starts a new one with all parts
// marked. A world with no rows has no parts, so `describes` is false and each save gives it a new
// state.
WorldPartsState& SaveStore::getStateFor(GameSaveData& save, const std::string& path) {
    const WorldCells& world = *save.activeFieldArray;
    if (save.worldParts && save.worldParts->describes(world)) {
        if (save.worldParts->path != path) {
            // The flags tell what changed since the parts were written at the old path and say
            // nothing about files at the new one, so all parts are written there.
            save.worldParts->path = path;
            save.worldParts->markAll();
        }
        return *save.worldParts;
    }
    auto state = std::make_shared<WorldPartsState>();
    // A new id makes checkPart refuse parts left at this path by an earlier world, even if their
    // sizes happen to fit.
    state->worldId = WorldParts::createWorldId(guids_);
    state->world = world.data();
    state->lengths = WorldParts::getLengths(world);
    state->changed.assign(std::size_t(WorldParts::getPartCount(*state->lengths)), true);
    state->path = path;
    save.worldParts = std::move(state);
    return *save.worldParts;
}

void SaveStore::writeFile(const std::string& path, std::span<const std::uint8_t> data) {
    auto mode = SafeFile::Replace::KeepingBackup;
    {
        std::lock_guard lock(damagedLock_);
        // The mark matters only while the file exists; with nothing to preserve, the normal mode
        // applies.
        if (damagedFiles_.contains(path) && files_.exists(path)) {
            // The unreadable file is the only trace of what went wrong; it is replaced only once a copy is kept.
            if (!SafeFile::keepBrokenCopy(files_, path))
                throw SaveWriteError(FileError::IoError, "Couldn't keep a copy of the unreadable " + path);
            mode = SafeFile::Replace::DamagedFile;
        }
    }
    // Runs outside the lock, so other threads need not wait for the disk. If it throws, the
    // damaged mark stays for the next attempt.
    SafeFile::writeAtomic(files_, path, data, mode);
    std::lock_guard lock(damagedLock_);
    damagedFiles_.erase(path);
}

// Takes a callback rather than bytes, so the legacy encoding is done only when a write is really
// due.
void SaveStore::updateOldFileIfDue(const std::string& legacyPath,
                                   const std::function<std::vector<std::uint8_t>()>& bytes, bool updateNow) {
    if (!keepOldFilesUpdated) return;
    if (!updateNow && files_.exists(legacyPath)) {
        const auto written = checked(files_.lastWriteTime(legacyPath), "Couldn't stat", legacyPath);
        // Write times are in nanoseconds and the clock in milliseconds. With the clock at 1000000
        // ms and a file written at 800 s, the age is 200 and the default interval of 300 skips it;
        // written at 700 s, it is rewritten.
        const double age = double(clock_.utcNowMs() * NANOS_PER_MS - written) / NANOS_PER_SECOND;
        if (age < oldFileSaveIntervalSeconds) return;
    }
    const auto data = bytes();
    writeFile(legacyPath, data);
    // Lets the getOldFileStamp call that follows in the same save use the cache instead of reading
    // the file back.
    rememberOldFileStamp(legacyPath, data);
}

void SaveStore::rememberOldFileStamp(const std::string& file, std::span<const std::uint8_t> bytes) {
    const auto length = files_.length(file);
    const auto written = files_.lastWriteTime(file);
    std::lock_guard lock(stampLock_);
    if (!length.ok() || !written.ok()) {
        // Without both length and time an entry could not be checked later, so the old one is
        // dropped and stampOf reads the file again.
        stampCache_.erase(file);
        return;
    }
    stampCache_[file] = {length.value(), written.value(), SaveFormat::createOldFileStamp(bytes)};
}

std::int64_t SaveStore::getOldFileStamp(const std::string& legacyPath) {
    if (files_.exists(legacyPath)) return stampOf(legacyPath);
    const std::string backup = SafeFile::backupPath(legacyPath);
    if (files_.exists(backup)) return stampOf(backup);
    return 0;
}

// A cached stamp holds only while length and write time are both unchanged; otherwise the whole
// file is read. The lock is not held during the read, so two threads may compute the same stamp,
// which costs time but does no harm.
std::int64_t SaveStore::stampOf(const std::string& file) {
    const auto length = checked(files_.length(file), "Couldn't stat", file);
    const auto written = checked(files_.lastWriteTime(file), "Couldn't stat", file);
    {
        std::lock_guard lock(stampLock_);
        const auto found = stampCache_.find(file);
        if (found != stampCache_.end() && found->second.length == length && found->second.writeTime == written)
            return found->second.stamp;
    }
    const auto bytes = checked(files_.readBytes(file), "Couldn't read", file);
    const auto stamp = SaveFormat::createOldFileStamp(bytes);
    std::lock_guard lock(stampLock_);
    stampCache_[file] = {length, written, stamp};
    return stamp;
}

bool SaveStore::hasOldFileChanged(const std::string& legacyPath, std::int64_t savedStamp) {
    try {
        if (!files_.exists(legacyPath)) return false;
        const auto current = stampOf(legacyPath);
        // Zero is the value for "no stamp" and does not count as a change.
        return current != 0 && current != savedStamp;
    } catch (const std::exception& e) {
        KVOLogController::logw("Couldn't check old save " + legacyPath + ": " + e.what());
        // A failed check counts as unchanged, so the valid new file is kept and the load goes on.
        return false;
    }
}

// Backups count too, because tryLoad can restore from a ".bak" whose main file is gone.
bool SaveStore::anyExists(const std::string& path, const std::string& legacyPath) {
    return files_.exists(path) || files_.exists(SafeFile::backupPath(path)) || files_.exists(legacyPath) ||
           files_.exists(SafeFile::backupPath(legacyPath));
}
