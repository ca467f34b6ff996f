#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Why a file operation failed. A full disk is told apart because the game tells the player so.
enum class [[nodiscard]] FileError{
    None,
    NotFound,     // the file or a folder on its path is missing
    AccessDenied, // permissions, or a read-only file system
    DiskFull,     // no space left, or the user's quota is used up
    IoError,      // anything else
};

std::string_view toString(FileError error);

/// A value or the reason there is none.
template <class T>
class FileResult {
public:
    FileResult(T value) : value_(std::move(value)) {}
    FileResult(FileError error) : error_(error) {}

    bool ok() const { return error_ == FileError::None; }
    FileError error() const { return error_; }
    const T& value() const& { return value_; }
    T&& value() && { return std::move(value_); }
    T valueOr(T fallback) const { return ok() ? value_ : fallback; }

private:
    T value_{};
    FileError error_ = FileError::None;
};

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;

    bool operator==(const DirectoryEntry&) const = default;
};

/// File operations on absolute paths. No operation throws for a file-system failure: each reports a FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileResult<std::vector<std::uint8_t>> readBytes(const std::string& path) = 0;
    /// Creates the file or replaces its content.
    virtual FileError writeBytes(const std::string& path, std::span<const std::uint8_t> data) = 0;
    /// Adds to the end of the file, creating it when missing.
    virtual FileError appendBytes(const std::string& path, std::span<const std::uint8_t> data) = 0;
    /// Moves a file, replacing one already at `to`.
    virtual FileError rename(const std::string& from, const std::string& to) = 0;
    /// Copies a file's content, replacing one already at `to`.
    virtual FileError copy(const std::string& from, const std::string& to) = 0;
    /// Deletes a file or an empty folder; a missing one is NotFound.
    virtual FileError remove(const std::string& path) = 0;
    /// Whether a file or folder is there; false also when that cannot be told.
    virtual bool exists(const std::string& path) = 0;
    virtual FileResult<std::int64_t> length(const std::string& path) = 0;
    /// Nanoseconds since 1970-01-01 00:00 UTC.
    virtual FileResult<std::int64_t> lastWriteTime(const std::string& path) = 0;
    /// Creates the folder and any missing parents; an existing folder is fine.
    virtual FileError createDirectories(const std::string& path) = 0;
    /// The folder's entries without "." and "..", sorted by name.
    virtual FileResult<std::vector<DirectoryEntry>> list(const std::string& path) = 0;
    /// Flushes the file and then its folder to storage, so that a finished write or rename survives a power cut.
    virtual FileError sync(const std::string& path) = 0;
    /// Flushes only the file's content: enough for a file that is then renamed, when the folder is flushed after
    /// the rename. By default the whole of sync().
    virtual FileError syncContent(const std::string& path) { return sync(path); }
    /// Flushes only the folder that holds `path`, so that the renames into it survive a power cut. By default the
    /// whole of sync().
    virtual FileError syncFolderOf(const std::string& path) { return sync(path); }

    /// The file's bytes as text, unchanged (no byte-order mark handling).
    FileResult<std::string> readText(const std::string& path);
    FileError writeText(const std::string& path, std::string_view text);
};

/// The folder part of a path: everything before its last "/" ("/" itself for a file in the root).
std::string parentPath(const std::string& path);

} // namespace platform
