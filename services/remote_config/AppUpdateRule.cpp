/*
 * Decides on a forced update by comparing version texts as numbers, with the checks ordered so
 * that an up-to-date version is never forced, even if it is listed.
 */
#include "services/remote_config/AppUpdateRule.h"

#include "services/remote_config/VersionStringUtils.h"

#include <algorithm>

bool AppUpdateRule::mustUpdate(const std::string& currentVersion, const std::string& newestVersion, bool forceAllOlder,
                               const std::optional<std::vector<std::string>>& forcedVersions) {
    const std::int64_t current = VersionStringUtils::toVersion(currentVersion);
    if (current >= VersionStringUtils::toVersion(newestVersion)) return false;
    if (forceAllOlder) return true;
    if (!forcedVersions) return false;
    return std::any_of(forcedVersions->begin(), forcedVersions->end(), [&](const std::string& entry) {
        // Empty entries are skipped before conversion, so they cannot match the installed version.
        return !entry.empty() && VersionStringUtils::toVersion(entry) == current;
    });
}
