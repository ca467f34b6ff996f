/*
 * Declares the POSIX implementation of the file interface; its errno translation is public and
 * static so that the free helper functions in the source file can share it.
 */
#pragma once

#include "platform/storage/FileSystem.h"

namespace platform {

/// The real file system, through POSIX calls. Stateless, so any thread may use it.
class PosixFileSystem : public FileSystem {
public:
    FileResult<std::vector<std::uint8_t>> readBytes(const std::string& path) override;
    FileError writeBytes(const std::string& path, std::span<const std::uint8_t> data) override;
    FileError appendBytes(const std::string& path, std::span<const std::uint8_t> data) override;
    FileError rename(const std::string& from, const std::string& to) override;
    // Writes the target in place, so a failure midway can leave it incomplete.
    FileError copy(const std::string& from, const std::string& to) override;
    FileError remove(const std::string& path) override;
    bool exists(const std::string& path) override;
    FileResult<std::int64_t> length(const std::string& path) override;
    FileResult<std::int64_t> lastWriteTime(const std::string& path) override;
    FileError createDirectories(const std::string& path) override;
    FileResult<std::vector<DirectoryEntry>> list(const std::string& path) override;
    FileError sync(const std::string& path) override;
    // Together with syncFolderOf() this replaces the inherited full sync(), so a caller can flush
    // the content, rename, and then flush the folder without repeating work.
    FileError syncContent(const std::string& path) override;
    FileError syncFolderOf(const std::string& path) override;

    /// The FileError for an errno value.
    static FileError errorFromErrno(int code);
};

} // namespace platform
