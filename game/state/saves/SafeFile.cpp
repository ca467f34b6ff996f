/*
 * Replaces a save file through a chain of write, flush and rename steps, each passed through one
 * check that throws on failure and so stops the chain. One process-wide mutex covers the whole
 * chain, including the lookup that lets a repeated save return early. The routine that copies a
 * broken file aside takes no lock and reports failure by its return value.
 */
#include "game/state/saves/SafeFile.h"

#include "framework/logging/KVOLogController.h"
#include "platform/storage/AtomicFile.h"

namespace {

void check(platform::FileError error, const char* step, const std::string& path) {
    if (error != platform::FileError::None)
        throw SaveWriteError(error, std::string(step) + " " + path + ": " + std::string(platform::toString(error)));
}

} // namespace

std::mutex& SafeFile::writeLock() {
    static std::mutex lock;
    return lock;
}

void SafeFile::writeAtomic(platform::FileSystem& files, const std::string& path, std::span<const std::uint8_t> data,
                           Replace mode) {
    std::lock_guard lock(writeLock());
    // A save that repeats the last one changes nothing on disk; skipping it keeps the backup one version back.
    const auto print = platform::AtomicFile::fingerprint(data);
    if (platform::AtomicFile::holdsWritten(files, path, data, print)) return;
    // The remembered fingerprint goes before the first disk change, so a write that throws midway
    // is not taken for a completed one by the next call.
    platform::AtomicFile::forgetWritten(files, path);
    const std::string temp = tempPath(path);
    const std::string backup = backupPath(path);
    check(files.writeBytes(temp, data), "Couldn't write", temp);
    // The content is flushed under its temporary name; the folder, flushed once after the renames, makes them last.
    check(files.syncContent(temp), "Couldn't sync", temp);
    if (mode == Replace::KeepingBackup && files.exists(path)) {
        // The temporary file is already complete and path still holds the current save, so
        // dropping the older backup here leaves two copies.
        if (files.exists(backup)) check(files.remove(backup), "Couldn't delete", backup);
        check(files.rename(path, backup), "Couldn't rename", path);
    }
    check(files.rename(temp, path), "Couldn't rename", temp);
    check(files.syncFolderOf(path), "Couldn't sync", path);
    platform::AtomicFile::noteWritten(files, path, print);
}

bool SafeFile::keepBrokenCopy(platform::FileSystem& files, const std::string& path) {
    const std::string broken = brokenPath(path);
    // A missing source and an already kept copy both count as success.
    if (!files.exists(path) || files.exists(broken)) return true;
    if (auto error = files.copy(path, broken); error != platform::FileError::None) {
        KVOLogController::logw("Couldn't keep a copy of the broken file: " + std::string(platform::toString(error)));
        return false;
    }
    return true;
}
