/*
 * Takes an exclusive, non-blocking `flock` on a file in the data folder and ties it to an object
 * that owns the descriptor. `acquire` answers none only when the lock is held elsewhere; other
 * failures throw. Closing the descriptor lets go of the lock, so moves hand it over and leave -1
 * behind.
 */
#include "platform/app/InstanceLock.h"

#include "platform/app/AppError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw AppError("cannot create the data folder " + folder.string() + ": " + error.message());

    const auto file = folder / fileName;
    // No `O_TRUNC`: a second copy opens the file before it knows who holds the lock, and must not
    // wipe the holder's id.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw AppError("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept first, since `close` may change `errno`.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return std::nullopt;
        throw AppError("cannot lock " + file.string() + ": " + std::strerror(reason));
    }
    // The holder's process id, for whoever wonders which copy is running.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or writing 99 over 12345 would leave digits of the old id behind.
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) != ssize_t(pid.size())) {
        const int reason = errno;
        ::close(fd);
        throw AppError("cannot write to the data folder " + folder.string() + ": " + std::strerror(reason));
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // Lets go of the lock held so far before taking over the other.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
