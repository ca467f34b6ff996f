#pragma once

#include "platform/storage/FileSystem.h"

namespace platform {

/// Replaces a file so that an interruption never leaves its only copy half written: the new content goes to
/// path + ".tmp" and is flushed, the current file becomes path + ".bak", then the new one takes its place and the
/// folder is flushed. Cut short between the two renames, only path + ".bak" is left, which readers fall back to.
class AtomicFile {
public:
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }
    static std::string backupPath(const std::string& path) { return path + ".bak"; }
    static std::string brokenPath(const std::string& path) { return path + ".broken"; }

    /// Writes nothing when the file already holds exactly `data` from a completed write of this process.
    static FileError write(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data);
    /// Keeps a copy of an unreadable file as path + ".broken"; the first copy kept is never replaced.
    static FileError keepBrokenCopy(FileSystem& files, const std::string& path);

    /// Tells contents apart cheaply: equal fingerprints are checked byte by byte before anything relies on them.
    struct Fingerprint {
        std::size_t length = 0;
        std::uint32_t crc = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint fingerprint(std::span<const std::uint8_t> data);

    /// Whether the file holds exactly `data` and got it from a completed write of this process, flushed to storage:
    /// writing it again would change nothing a reader sees. Reads the file only when `data` matches what was last
    /// written there.
    static bool holdsWritten(FileSystem& files, const std::string& path, std::span<const std::uint8_t> data,
                             const Fingerprint& print);
    /// Notes a completed, flushed write of content with that fingerprint to the file.
    static void noteWritten(FileSystem& files, const std::string& path, const Fingerprint& print);
    /// Notes that a write of the file has begun, so its content is no longer known until it completes.
    static void forgetWritten(FileSystem& files, const std::string& path);
};

} // namespace platform
