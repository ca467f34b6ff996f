/*
 * Replaces files by way of a temporary and a backup, and skips a write whose bytes are already in
 * place. `write` drops the path's note before it touches anything and sets a new one only after
 * the last flush, so a note always stands for a completed write. The notes are shared by the whole
 * process under one mutex, which covers the map and not the file operations.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/storage/Crc32.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

/// What each file was last written with, by file system and path: enough to tell which writes may repeat one;
/// the file itself is compared before a write is skipped.
using WrittenKey = std::pair<const FileSystem*, std::string>;

std::mutex& writtenLock() {
    static std::mutex lock;
    return lock;
}

// The key includes the file system's address, so the same path in two file systems has two
// separate notes.
std::map<WrittenKey, AtomicFile::Fingerprint>& writtenFiles() {
    static std::map<WrittenKey, AtomicFile::Fingerprint> files;
    return files;
}

} // namespace

AtomicFile::Fingerprint AtomicFile::fingerprint(std::span<const std::uint8_t> data) {
    return {data.size(), crc32(data)};
}

bool AtomicFile::holdsWritten(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data,
                              const Fingerprint& print) {
    {
        // The lock ends with this block, so reading the file does not hold up other users of the
        // map.
        std::lock_guard lock(writtenLock());
        const auto found = writtenFiles().find({&files, path});
        if (found == writtenFiles().end() || found->second != print) return false;
    }
    // A matching fingerprint is not proof: different contents can share length and CRC, and the
    // file may have changed since it was written. A failed read counts as not held, so the write
    // goes ahead.
    const auto current = files.readBytes(path);
    return current.ok() && std::ranges::equal(current.value(), data);
}

void AtomicFile::noteWritten(FileSystem& files, const std::string& path, const Fingerprint& print) {
    std::lock_guard lock(writtenLock());
    writtenFiles()[{&files, path}] = print;
}

void AtomicFile::forgetWritten(FileSystem& files, const std::string& path) {
    std::lock_guard lock(writtenLock());
    writtenFiles().erase({&files, path});
}

FileError AtomicFile::write(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data) {
    const Fingerprint print = fingerprint(data);
    if (holdsWritten(files, path, data, print)) return FileError::None;
    // Every error return below leaves the path without a note, so a retry with the same data runs
    // in full instead of being skipped.
    forgetWritten(files, path);
    const std::string temporary = temporaryPath(path);
    const std::string backup = backupPath(path);
    if (auto error = files.writeBytes(temporary, data); error != FileError::None) return error;
    // The content is flushed under its temporary name; the folder, flushed once after the renames, makes them last.
    if (auto error = files.syncContent(temporary); error != FileError::None) return error;
    // When `path` is missing, as after a stop between the two renames, the backup is left alone,
    // since it may be the only complete copy. Otherwise the old backup is removed only once the
    // new content is flushed, while `path` still holds the current one.
    if (files.exists(path)) {
        if (files.exists(backup)) {
            if (auto error = files.remove(backup); error != FileError::None) return error;
        }
        if (auto error = files.rename(path, backup); error != FileError::None) return error;
    }
    if (auto error = files.rename(temporary, path); error != FileError::None) return error;
    if (auto error = files.syncFolderOf(path); error != FileError::None) return error;
    noteWritten(files, path, print);
    return FileError::None;
}

FileError AtomicFile::keepBrokenCopy(FileSystem& files, const std::string& path) {
    const std::string broken = brokenPath(path);
    // A missing file counts as success, as there is nothing to keep.
    if (!files.exists(path) || files.exists(broken)) return FileError::None;
    return files.copy(path, broken);
}

} // namespace platform
