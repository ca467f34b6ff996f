#pragma once

#include "platform/storage/FileSystem.h"

namespace platform {

/// Replaces a file so that an interruption never leaves its only copy half written: the new content goes to
/// path + ".tmp" and is flushed, the current file becomes path + ".bak", then the new one takes its place.
/// Cut short between the two renames, only path + ".bak" is left, which readers fall back to.
class AtomicFile {
public:
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }
    static std::string backupPath(const std::string& path) { return path + ".bak"; }
    static std::string brokenPath(const std::string& path) { return path + ".broken"; }

    static FileError write(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data);
    /// Keeps a copy of an unreadable file as path + ".broken"; the first copy kept is never replaced.
    static FileError keepBrokenCopy(FileSystem& files, const std::string& path);
};

} // namespace platform
