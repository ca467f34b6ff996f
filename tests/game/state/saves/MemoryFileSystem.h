/*
 * Keeps files as byte vectors in a map keyed by path, so save code can run against the FileSystem
 * interface without a disk. The overrides that touch the map or the folder set take one mutex.
 * Tests also reach into the public map to plant, damage or snapshot files, which bypasses both the
 * lock and the clock. Paths are plain keys: nothing is normalised, so "/data//x" and "/data/x" are
 * two files, and a write needs no folder to exist.
 */
#pragma once

#include "platform/storage/FileSystem.h"

#include <map>
#include <mutex>
#include <set>

namespace saves_test {

/// Files in memory, for sweeps that run a full save hundreds of times. Every write moves the clock of last-write
/// times on by a millisecond, so a rewritten file never looks unchanged.
class MemoryFileSystem : public platform::FileSystem {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct File {
        Bytes bytes;
        std::int64_t writeTime = 0;
    };

    std::map<std::string, File> files;
    std::int64_t clockNs = 1'700'000'000'000'000'000;

    platform::FileResult<Bytes> readBytes(const std::string& path) override {
        std::lock_guard lock(mutex_);
        auto found = files.find(path);
        if (found == files.end()) return platform::FileError::NotFound;
        return found->second.bytes;
    }
    platform::FileError writeBytes(const std::string& path, std::span<const std::uint8_t> data) override {
        std::lock_guard lock(mutex_);
        files[path] = {Bytes(data.begin(), data.end()), tick()};
        return platform::FileError::None;
    }
    platform::FileError appendBytes(const std::string& path, std::span<const std::uint8_t> data) override {
        std::lock_guard lock(mutex_);
        // A new path gets an empty file here, so appending to a missing file creates it instead of
        // giving NotFound.
        auto& file = files[path];
        file.bytes.insert(file.bytes.end(), data.begin(), data.end());
        file.writeTime = tick();
        return platform::FileError::None;
    }
    platform::FileError rename(const std::string& from, const std::string& to) override {
        std::lock_guard lock(mutex_);
        auto found = files.find(from);
        if (found == files.end()) return platform::FileError::NotFound;
        // The entry is moved out before the erase ends its life, and only then replaces whatever
        // stood at the target. The write time travels with it: unlike copy, a rename doesn't move
        // the clock.
        File moved = std::move(found->second);
        files.erase(found);
        files[to] = std::move(moved);
        return platform::FileError::None;
    }
    platform::FileError copy(const std::string& from, const std::string& to) override {
        std::lock_guard lock(mutex_);
        auto found = files.find(from);
        if (found == files.end()) return platform::FileError::NotFound;
        files[to] = {found->second.bytes, tick()};
        return platform::FileError::None;
    }
    platform::FileError remove(const std::string& path) override {
        std::lock_guard lock(mutex_);
        return files.erase(path) ? platform::FileError::None : platform::FileError::NotFound;
    }
    bool exists(const std::string& path) override {
        std::lock_guard lock(mutex_);
        return files.contains(path) || folders_.contains(path);
    }
    platform::FileResult<std::int64_t> length(const std::string& path) override {
        std::lock_guard lock(mutex_);
        auto found = files.find(path);
        if (found == files.end()) return platform::FileError::NotFound;
        return std::int64_t(found->second.bytes.size());
    }
    platform::FileResult<std::int64_t> lastWriteTime(const std::string& path) override {
        std::lock_guard lock(mutex_);
        auto found = files.find(path);
        if (found == files.end()) return platform::FileError::NotFound;
        return found->second.writeTime;
    }
    platform::FileError createDirectories(const std::string& path) override {
        std::lock_guard lock(mutex_);
        // Stores this exact string without its parents: "/a/b" alone doesn't make "/a" exist.
        folders_.insert(path);
        return platform::FileError::None;
    }
    platform::FileResult<std::vector<platform::DirectoryEntry>> list(const std::string&) override {
        // The listing is empty whatever the map holds, so files can't be found by scanning.
        return std::vector<platform::DirectoryEntry>();
    }
    platform::FileError sync(const std::string&) override { return platform::FileError::None; }

    bool has(const std::string& path) const { return files.contains(path); }
    // Takes no lock and throws std::out_of_range for an unknown path. The reference points into
    // the map, so a later write to that path changes what it shows.
    const Bytes& at(const std::string& path) const { return files.at(path).bytes; }

private:
    // Callers already hold mutex_, which isn't recursive, so this must not lock it again.
    std::int64_t tick() { return clockNs += 1'000'000; }

    std::mutex mutex_;
    std::set<std::string> folders_;
};

} // namespace saves_test
