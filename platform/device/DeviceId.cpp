/*
 * Looks for a valid id in the main file, then in its backup, and only then draws a new one and
 * stores it.
 */
#include "platform/device/DeviceId.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

#include <algorithm>

namespace platform {
namespace {

// Requires 1 to 128 visible ASCII characters without spaces, so an empty or garbled file counts as
// having no id.
bool isValid(const std::string& id) {
    return !id.empty() && id.size() <= 128 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string readId(FileSystem& files, const std::string& path) {
    auto text = files.readText(path);
    if (!text.ok()) return {};
    // The line end that loadOrCreate() writes has to go before the check, which would reject it.
    std::string id = std::move(text).value();
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return isValid(id) ? id : std::string();
}

} // namespace

std::string DeviceId::loadOrCreate(FileSystem& files, const std::string& path, GuidSource& guids) {
    if (auto id = readId(files, path); !id.empty()) return id;
    if (auto id = readId(files, AtomicFile::backupPath(path)); !id.empty()) return id;
    const std::string id = guids.next();
    const std::string text = id + "\n";
    // The folder must exist before the write; if creating it fails, the write is skipped and that
    // error is logged.
    FileError error = files.createDirectories(parentPath(path));
    if (error == FileError::None)
        error = AtomicFile::write(files, path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (error != FileError::None)
        logWarning("Couldn't store the device id in " + path + ": " + std::string(toString(error)));
    return id;
}

} // namespace platform
