#pragma once

#include <optional>
#include <string>
#include <vector>

/// Whether the installed version must be updated before the game may start.
class AppUpdateRule {
public:
    /// Only an installed version older than the newest one: when every older version must update, or when the
    /// installed one is among the forced versions (entries compared as version numbers, blanks trimmed).
    static bool mustUpdate(const std::string& currentVersion, const std::string& newestVersion, bool forceAllOlder,
                           const std::optional<std::vector<std::string>>& forcedVersions);
};
