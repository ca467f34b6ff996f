#pragma once

#include "platform/device/GuidSource.h"
#include "platform/storage/FileSystem.h"

#include <string>

namespace platform {

/// The device's own identifier: made once from a random GUID and kept in a file, so it stays the same across starts.
class DeviceId {
public:
    /// The identifier kept at `path`, or a new one stored there. When it cannot be stored the new identifier is
    /// still returned (and a warning logged); the next start then makes another.
    static std::string loadOrCreate(FileSystem& files, const std::string& path, GuidSource& guids);
};

} // namespace platform
