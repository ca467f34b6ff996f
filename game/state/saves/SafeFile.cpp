#include "game/state/saves/SafeFile.h"

#include "framework/logging/KVOLogController.h"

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
    const std::string temp = tempPath(path);
    const std::string backup = backupPath(path);
    check(files.writeBytes(temp, data), "Couldn't write", temp);
    check(files.sync(temp), "Couldn't sync", temp);
    if (mode == Replace::KeepingBackup && files.exists(path)) {
        if (files.exists(backup)) check(files.remove(backup), "Couldn't delete", backup);
        check(files.rename(path, backup), "Couldn't rename", path);
    }
    check(files.rename(temp, path), "Couldn't rename", temp);
    check(files.sync(path), "Couldn't sync", path);
}

bool SafeFile::keepBrokenCopy(platform::FileSystem& files, const std::string& path) {
    const std::string broken = brokenPath(path);
    if (!files.exists(path) || files.exists(broken)) return true;
    if (auto error = files.copy(path, broken); error != platform::FileError::None) {
        KVOLogController::logw("Couldn't keep a copy of the broken file: " + std::string(platform::toString(error)));
        return false;
    }
    return true;
}
