#pragma once

#include "platform/storage/FileSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// What the game tells about the machine it runs on, in log lines and support mails.
struct DeviceInfo {
    /// The maker and product name from the firmware tables, as in "LENOVO 20XW"; "Unknown" when not readable.
    std::string model = "Unknown";
    /// The distribution and the kernel, as in "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
    std::string operatingSystem = "Linux";
    std::int64_t totalMemoryMb = 0;

    static DeviceInfo read(FileSystem& files);

    /// The PRETTY_NAME of an os-release file (else NAME); empty when it has neither.
    static std::string prettyName(std::string_view osRelease);
};

} // namespace platform
