/*
 * Counts each file call and, when a planned fault matches, fails it or throws in place of the real
 * work. The operations first go through enter(), which updates the counters and picks the fault
 * under the mutex; guarded() or write() then acts on its answer. The lock is released before the
 * inner file system is called, so it protects the plan and the counters but does not serialize the
 * file work itself.
 */
#include "platform/storage/FaultInjectingFileSystem.h"

#include <algorithm>

namespace platform {

// Leaves the totals and the killed state alone: after a kill, a new plan takes effect only once
// clear() has been called, and clear() also drops the plan, so call it first.
void FaultInjectingFileSystem::plan(const Fault& fault) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    matchingCalls_ = 0;
}

void FaultInjectingFileSystem::failAt(std::int64_t call, FileError error, std::optional<FileOperation> operation) {
    plan({.call = call, .operation = operation, .error = error});
}

void FaultInjectingFileSystem::killAt(std::int64_t call, std::optional<FileOperation> operation,
                                      double writtenFraction) {
    plan({.call = call, .operation = operation, .kill = true, .writtenFraction = writtenFraction});
}

void FaultInjectingFileSystem::clear() {
    std::lock_guard lock(mutex_);
    fault_.reset();
    killed_ = false;
}

std::int64_t FaultInjectingFileSystem::calls() const {
    std::lock_guard lock(mutex_);
    return total_;
}

std::int64_t FaultInjectingFileSystem::calls(FileOperation operation) const {
    std::lock_guard lock(mutex_);
    return perOperation_[std::size_t(operation)];
}

bool FaultInjectingFileSystem::killed() const {
    std::lock_guard lock(mutex_);
    return killed_;
}

// The answer is a copy, so the caller can use it after the lock is gone, even if another thread
// replaces the plan. With call = 2 for Write, the sequence Write, Read, Write hits on the last
// one: the Read adds to the totals but not to matchingCalls_.
std::optional<FaultInjectingFileSystem::Fault>
FaultInjectingFileSystem::enter(FileOperation operation, const std::string& path, bool deferKill) {
    std::lock_guard lock(mutex_);
    ++total_;
    ++perOperation_[std::size_t(operation)];
    // Comes after the counting, so calls refused after a kill still show up in calls().
    if (killed_) throw SimulatedKill{operation, path};
    if (!fault_ || (fault_->operation && *fault_->operation != operation)) return std::nullopt;
    ++matchingCalls_;
    // A one-time fault stays planned after it fires, but the count has moved past it, so it does
    // not match again until plan() resets the count.
    const bool hit = fault_->persistent ? matchingCalls_ >= fault_->call : matchingCalls_ == fault_->call;
    if (!hit) return std::nullopt;
    if (fault_->kill) {
        // Set even when the throw is deferred, so calls from other threads are refused while the
        // cut write is still finishing.
        killed_ = true;
        if (!deferKill) throw SimulatedKill{operation, path};
    }
    return fault_;
}

// Asks enter() to defer a kill, since the cut part of the data must reach the inner file before
// the exception leaves.
FileError FaultInjectingFileSystem::write(FileOperation operation, const std::string& path,
                                          std::span<const std::uint8_t> data) {
    auto fault = enter(operation, path, true);
    auto pass = [&](std::span<const std::uint8_t> bytes) {
        return operation == FileOperation::Write ? inner_.writeBytes(path, bytes) : inner_.appendBytes(path, bytes);
    };
    if (!fault) return pass(data);
    if (fault->writtenFraction > 0) {
        // The clamp keeps first() within the span. The product is rounded down: 10 bytes at 0.25
        // pass on 2. The result of this partial write is dropped, because the planned fault is
        // what the caller must see.
        const double fraction = std::min(fault->writtenFraction, 1.0);
        (void)pass(data.first(std::size_t(double(data.size()) * fraction)));
    }
    if (fault->kill) throw SimulatedKill{operation, path};
    return fault->error;
}

FileResult<std::vector<std::uint8_t>> FaultInjectingFileSystem::readBytes(const std::string& path) {
    return guarded(FileOperation::Read, path, [&] { return inner_.readBytes(path); });
}

FileError FaultInjectingFileSystem::writeBytes(const std::string& path, std::span<const std::uint8_t> data) {
    return write(FileOperation::Write, path, data);
}

FileError FaultInjectingFileSystem::appendBytes(const std::string& path, std::span<const std::uint8_t> data) {
    return write(FileOperation::Append, path, data);
}

// A simulated kill here carries the source path, not the target; copy() does the same.
FileError FaultInjectingFileSystem::rename(const std::string& from, const std::string& to) {
    return guarded(FileOperation::Rename, from, [&] { return inner_.rename(from, to); });
}

FileError FaultInjectingFileSystem::copy(const std::string& from, const std::string& to) {
    return guarded(FileOperation::Copy, from, [&] { return inner_.copy(from, to); });
}

FileError FaultInjectingFileSystem::remove(const std::string& path) {
    return guarded(FileOperation::Remove, path, [&] { return inner_.remove(path); });
}

bool FaultInjectingFileSystem::exists(const std::string& path) {
    // A failed existence test answers "missing", as the real one does.
    if (enter(FileOperation::Exists, path)) return false;
    return inner_.exists(path);
}

FileResult<std::int64_t> FaultInjectingFileSystem::length(const std::string& path) {
    return guarded(FileOperation::Length, path, [&] { return inner_.length(path); });
}

FileResult<std::int64_t> FaultInjectingFileSystem::lastWriteTime(const std::string& path) {
    return guarded(FileOperation::LastWriteTime, path, [&] { return inner_.lastWriteTime(path); });
}

FileError FaultInjectingFileSystem::createDirectories(const std::string& path) {
    return guarded(FileOperation::CreateDirectories, path, [&] { return inner_.createDirectories(path); });
}

FileResult<std::vector<DirectoryEntry>> FaultInjectingFileSystem::list(const std::string& path) {
    return guarded(FileOperation::List, path, [&] { return inner_.list(path); });
}

FileError FaultInjectingFileSystem::sync(const std::string& path) {
    return guarded(FileOperation::Sync, path, [&] { return inner_.sync(path); });
}

// Counts as Sync, like sync() and syncFolderOf(), so a fault planned for Sync can hit whichever of
// the three comes first.
FileError FaultInjectingFileSystem::syncContent(const std::string& path) {
    return guarded(FileOperation::Sync, path, [&] { return inner_.syncContent(path); });
}

FileError FaultInjectingFileSystem::syncFolderOf(const std::string& path) {
    return guarded(FileOperation::Sync, path, [&] { return inner_.syncFolderOf(path); });
}

} // namespace platform
