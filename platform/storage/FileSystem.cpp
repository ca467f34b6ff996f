/*
 * Implements the parts of the file interface that need no system calls; the text functions rest on
 * the virtual byte functions, so they work with every implementation.
 */
#include "platform/storage/FileSystem.h"

namespace platform {

std::string_view toString(FileError error) {
    switch (error) {
    case FileError::None: return "no error";
    case FileError::NotFound: return "not found";
    case FileError::AccessDenied: return "access denied";
    case FileError::DiskFull: return "disk full";
    case FileError::IoError: return "I/O error";
    }
    // Reached only by a value outside the enumeration.
    return "unknown error";
}

FileResult<std::string> FileSystem::readText(const std::string& path) {
    auto bytes = readBytes(path);
    if (!bytes.ok()) return bytes.error();
    const auto& data = bytes.value();
    return std::string(data.begin(), data.end());
}

FileError FileSystem::writeText(const std::string& path, std::string_view text) {
    return writeBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// "a/b.txt" gives "a", "/b.txt" gives "/", and "b.txt" gives ".", so the result can be opened as a
// folder.
std::string parentPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace platform
