#pragma once

#include <cstdint>
#include <string_view>

/// Version texts major.minor.patch as comparable numbers.
class VersionStringUtils {
public:
    /// (major × 1000 + minor) × 1000 + patch. A missing or unreadable part counts 0, and so does one beyond
    /// ±10^12, which keeps the arithmetic inside 64 bits whatever the server sends; parts after the third are
    /// ignored. "1.2.3" gives 1002003, "1.2" gives 1002000 and "" gives 0.
    static std::int64_t toVersion(std::string_view text);
};
