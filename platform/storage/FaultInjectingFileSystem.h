#pragma once

#include "platform/storage/FileSystem.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

namespace platform {

enum class FileOperation {
    Read,
    Write,
    Append,
    Rename,
    Copy,
    Remove,
    Exists,
    Length,
    LastWriteTime,
    CreateDirectories,
    List,
    Sync,
};

/// Thrown by FaultInjectingFileSystem where a test has the process "killed". It is deliberately no
/// std::exception, so that code which catches and logs its own failures does not swallow it.
struct SimulatedKill {
    FileOperation operation;
    std::string path;
};

/// A decorator for tests: passes every call to the file system below until a planned fault, which either
/// fails one call (or every call from then on) with a chosen error, or "kills the process" by throwing
/// SimulatedKill. After a kill every later call throws too, since a dead process touches nothing more.
/// Writes can be cut: a fraction of their bytes reaches the file before the fault, as after a crash or a full disk.
class FaultInjectingFileSystem : public FileSystem {
public:
    struct Fault {
        /// The call that fails, counted from 1 among the calls made after the fault was planned
        /// (only those of `operation` when it is set).
        std::int64_t call = 1;
        std::optional<FileOperation> operation = std::nullopt;
        FileError error = FileError::IoError;
        /// Fail every matching call from the planned one on, not just that one.
        bool persistent = false;
        /// Throw SimulatedKill instead of returning the error.
        bool kill = false;
        /// For writes and appends: the fraction of the bytes, up to 1, that reaches the file before the fault.
        /// With 0 the file is left untouched.
        double writtenFraction = 0;
    };

    explicit FaultInjectingFileSystem(FileSystem& inner) : inner_(inner) {}

    /// Replaces any earlier plan and its count.
    void plan(const Fault& fault);
    void failAt(std::int64_t call, FileError error, std::optional<FileOperation> operation = {});
    void killAt(std::int64_t call, std::optional<FileOperation> operation = {}, double writtenFraction = 0);
    /// Drops the plan and brings a killed file system back to life.
    void clear();

    /// Calls made since construction: all of them, or those of one operation.
    std::int64_t calls() const;
    std::int64_t calls(FileOperation operation) const;
    bool killed() const;

    FileResult<std::vector<std::uint8_t>> readBytes(const std::string& path) override;
    FileError writeBytes(const std::string& path, std::span<const std::uint8_t> data) override;
    FileError appendBytes(const std::string& path, std::span<const std::uint8_t> data) override;
    FileError rename(const std::string& from, const std::string& to) override;
    FileError copy(const std::string& from, const std::string& to) override;
    FileError remove(const std::string& path) override;
    bool exists(const std::string& path) override;
    FileResult<std::int64_t> length(const std::string& path) override;
    FileResult<std::int64_t> lastWriteTime(const std::string& path) override;
    FileError createDirectories(const std::string& path) override;
    FileResult<std::vector<DirectoryEntry>> list(const std::string& path) override;
    FileError sync(const std::string& path) override;
    FileError syncContent(const std::string& path) override;
    FileError syncFolderOf(const std::string& path) override;

private:
    static constexpr std::size_t operationCount = std::size_t(FileOperation::Sync) + 1;

    /// Counts the call and answers the fault it meets, if any; throws when the call kills, unless told to wait.
    std::optional<Fault> enter(FileOperation operation, const std::string& path, bool deferKill = false);
    template <class Call>
    auto guarded(FileOperation operation, const std::string& path, Call call) -> decltype(call()) {
        if (auto fault = enter(operation, path)) return fault->error;
        return call();
    }
    FileError write(FileOperation operation, const std::string& path, std::span<const std::uint8_t> data);

    FileSystem& inner_;
    mutable std::mutex mutex_;
    std::int64_t total_ = 0;
    std::array<std::int64_t, operationCount> perOperation_{};
    std::optional<Fault> fault_;
    std::int64_t matchingCalls_ = 0;
    bool killed_ = false;
};

} // namespace platform
