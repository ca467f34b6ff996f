#pragma once

#include "platform/storage/FileSystem.h"

#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

/// A save write that did not complete; carries the file system's reason, which the caller maps to its messages.
class SaveWriteError : public std::runtime_error {
public:
    SaveWriteError(platform::FileError error, const std::string& what) : std::runtime_error(what), error_(error) {}
    platform::FileError error() const { return error_; }

private:
    platform::FileError error_;
};

/// Writes save files so that an interruption never leaves the only copy half written: the new content goes to
/// path + ".tmp" and is synced, the current file becomes path + ".bak", then the new one takes its place and the
/// folder is synced. A write that repeats the file's last completed one is skipped.
class SafeFile {
public:
    static constexpr const char* TEMP_SUFFIX = ".tmp";
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* BROKEN_SUFFIX = ".broken";

    enum class Replace {
        /// The current file becomes the backup.
        KeepingBackup,
        /// The current file is unreadable and the backup is what was read instead: the backup stays.
        DamagedFile,
    };

    static std::string tempPath(const std::string& path) { return path + TEMP_SUFFIX; }
    static std::string backupPath(const std::string& path) { return path + BACKUP_SUFFIX; }
    static std::string brokenPath(const std::string& path) { return path + BROKEN_SUFFIX; }

    /// Throws SaveWriteError at the first failing step; no two writes of the process overlap.
    static void writeAtomic(platform::FileSystem& files, const std::string& path, std::span<const std::uint8_t> data,
                            Replace mode = Replace::KeepingBackup);
    /// Keeps one copy of an unreadable file as path + ".broken"; the first copy kept is never replaced. Never throws:
    /// a failure is a warning and false.
    static bool keepBrokenCopy(platform::FileSystem& files, const std::string& path);

private:
    static std::mutex& writeLock();
};
