#include "platform/storage/AtomicFile.h"

namespace platform {

FileError AtomicFile::write(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data) {
    const std::string temporary = temporaryPath(path);
    const std::string backup = backupPath(path);
    if (auto error = files.writeBytes(temporary, data); error != FileError::None) return error;
    if (auto error = files.sync(temporary); error != FileError::None) return error;
    if (files.exists(path)) {
        if (files.exists(backup)) {
            if (auto error = files.remove(backup); error != FileError::None) return error;
        }
        if (auto error = files.rename(path, backup); error != FileError::None) return error;
    }
    if (auto error = files.rename(temporary, path); error != FileError::None) return error;
    return files.sync(path);
}

FileError AtomicFile::keepBrokenCopy(FileSystem& files, const std::string& path) {
    const std::string broken = brokenPath(path);
    if (!files.exists(path) || files.exists(broken)) return FileError::None;
    return files.copy(path, broken);
}

} // namespace platform
