#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// One copy of the game per data folder: an advisory lock on a file in the folder, held for the
/// life of this object and let go by the system if the process dies.
class InstanceLock {
public:
    static constexpr const char* fileName = "mulver.lock";

    /// Takes the lock; none when another process holds it. Throws `AppError` when the folder cannot be
    /// made or written.
    static std::optional<InstanceLock> acquire(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
