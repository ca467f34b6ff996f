/*
 * Carries out the file operations with POSIX calls and turns each failure into a FileError through
 * errorFromErrno(). Writes and appends share writeFile(), the flushes share syncPath(), and the
 * queries by path share statPath(). Descriptor closes what these open on every way out. Since
 * errno is overwritten by later calls, it is read directly after the call that failed.
 */
#include "platform/storage/PosixFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// Owns a file descriptor; closing reports its own error, since a delayed write error can surface there.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Covers the early returns, where an error is already being reported and that of closing can
    // be dropped.
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    FileError close() {
        // Gives up the number before closing, so the destructor cannot close it a second time; by
        // then it could belong to a file another thread has opened.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? FileError::None : PosixFileSystem::errorFromErrno(errno);
    }

private:
    int fd_;
};

Descriptor openFile(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor from leaking into programs started by exec. The mode matters
    // only when O_CREAT makes a new file, and the umask still narrows it.
    return Descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644));
}

// One write() may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
// remaining 6. An interrupted call has written nothing and is repeated.
FileError writeAll(int fd, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return PosixFileSystem::errorFromErrno(errno);
        }
        data = data.subspan(std::size_t(written));
    }
    return FileError::None;
}

// Empty data still opens the file, so it is created, or emptied with O_TRUNC. A failure midway
// leaves the bytes written so far in place.
FileError writeFile(const std::string& path, std::span<const std::uint8_t> data, int flags) {
    Descriptor file = openFile(path, O_WRONLY | O_CREAT | flags);
    if (!file.valid()) return PosixFileSystem::errorFromErrno(errno);
    if (auto error = writeAll(file.get(), data); error != FileError::None) return error;
    return file.close();
}

FileError syncPath(const std::string& path, int flags) {
    Descriptor file = openFile(path, flags);
    if (!file.valid()) return PosixFileSystem::errorFromErrno(errno);
    if (::fsync(file.get()) != 0) return PosixFileSystem::errorFromErrno(errno);
    return file.close();
}

// Follows symbolic links, so a link whose target is gone counts as NotFound.
FileResult<struct stat> statPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return PosixFileSystem::errorFromErrno(errno);
    return info;
}

} // namespace

FileError PosixFileSystem::errorFromErrno(int code) {
    switch (code) {
    case 0: return FileError::None;
    case ENOENT:
    case ENOTDIR: return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT: return FileError::DiskFull;
    default: return FileError::IoError;
    }
}

FileResult<std::vector<std::uint8_t>> PosixFileSystem::readBytes(const std::string& path) {
    Descriptor file = openFile(path, O_RDONLY);
    if (!file.valid()) return errorFromErrno(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return errorFromErrno(errno);
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) return FileError::IoError;
    std::vector<std::uint8_t> data;
    // The size is only a hint for the reservation; the loop reads until the end, so a file that
    // grows or reports size 0 is still read in full.
    data.reserve(std::size_t(std::max<off_t>(info.st_size, 0)));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            return errorFromErrno(errno);
        }
        if (count == 0) break;
        data.insert(data.end(), chunk, chunk + count);
    }
    return data;
}

FileError PosixFileSystem::writeBytes(const std::string& path, std::span<const std::uint8_t> data) {
    return writeFile(path, data, O_TRUNC);
}

FileError PosixFileSystem::appendBytes(const std::string& path, std::span<const std::uint8_t> data) {
    return writeFile(path, data, O_APPEND);
}

FileError PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? FileError::None : errorFromErrno(errno);
}

// Holds the whole content in memory. The source is read completely before the target is opened, so
// a failed read leaves the target untouched.
FileError PosixFileSystem::copy(const std::string& from, const std::string& to) {
    auto data = readBytes(from);
    if (!data.ok()) return data.error();
    return writeBytes(to, data.value());
}

FileError PosixFileSystem::remove(const std::string& path) {
    return ::remove(path.c_str()) == 0 ? FileError::None : errorFromErrno(errno);
}

bool PosixFileSystem::exists(const std::string& path) { return statPath(path).ok(); }

FileResult<std::int64_t> PosixFileSystem::length(const std::string& path) {
    auto info = statPath(path);
    if (!info.ok()) return info.error();
    return std::int64_t(info.value().st_size);
}

FileResult<std::int64_t> PosixFileSystem::lastWriteTime(const std::string& path) {
    auto info = statPath(path);
    if (!info.ok()) return info.error();
    const timespec& time = info.value().st_mtim;
    // Widened to 64 bits before multiplying: 2 s and 5 ns give 2'000'000'005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileError PosixFileSystem::createDirectories(const std::string& path) {
    if (path.empty()) return FileError::NotFound;
    // Starts at 1 to step over a leading "/". For "/a/b" it makes "/a", then "/a/b", where no
    // further slash is found and substr() takes the whole path.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string prefix = path.substr(0, end);
        // EEXIST also comes up when a plain file has the name; at the end of the path, the check
        // after the loop catches that.
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return errorFromErrno(errno);
        if (end == std::string::npos) break;
    }
    auto info = statPath(path);
    if (!info.ok()) return info.error();
    return S_ISDIR(info.value().st_mode) ? FileError::None : FileError::IoError;
}

FileResult<std::vector<DirectoryEntry>> PosixFileSystem::list(const std::string& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return errorFromErrno(errno);
    std::vector<DirectoryEntry> entries;
    // readdir() returns null both at the end and on failure, and only errno tells them apart, so
    // it must be 0 beforehand.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isDirectory = entry->d_type == DT_DIR;
        // Some file systems do not give the type, and a link should count as what it points to. A
        // dangling link is listed as no directory.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            auto info = statPath(path + "/" + name);
            isDirectory = info.ok() && S_ISDIR(info.value().st_mode);
        }
        entries.push_back({name, isDirectory});
        // A failed statPath() on an entry leaves errno set, which would otherwise pass for a read
        // error at the end of the folder.
        errno = 0;
    }
    // Saved first, because closedir() may change errno.
    const int readError = errno;
    ::closedir(folder);
    if (readError != 0) return errorFromErrno(readError);
    // Compares bytes, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

// Flushes the folder only once the content is on storage; an error in the first step skips the
// second.
FileError PosixFileSystem::sync(const std::string& path) {
    if (auto error = syncContent(path); error != FileError::None) return error;
    return syncFolderOf(path);
}

FileError PosixFileSystem::syncContent(const std::string& path) { return syncPath(path, O_RDONLY); }

// The folder is opened read-only, as it cannot be opened for writing; O_DIRECTORY makes the call
// fail if the parent is something else.
FileError PosixFileSystem::syncFolderOf(const std::string& path) {
    return syncPath(parentPath(path), O_RDONLY | O_DIRECTORY);
}

} // namespace platform
