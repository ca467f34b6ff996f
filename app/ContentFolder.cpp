/*
 * Builds an ordered list of possible content folders from the environment and the executable's
 * folder, and takes the first that is a directory on disk.
 */
#include "app/ContentFolder.h"

#include "platform/app/AppError.h"

namespace app {

std::vector<std::filesystem::path> contentCandidates(const std::filesystem::path& executableFolder,
                                                     const Environment& environment) {
    std::vector<std::filesystem::path> candidates;
    if (auto chosen = environment("MULVER_CONTENT_DIR"); chosen && !chosen->empty()) {
        // A folder chosen by hand is the only one: falling back would hide a mistake.
        candidates.emplace_back(*chosen);
        return candidates;
    }
    candidates.push_back(executableFolder / "content");
    // Normalised as text alone, without touching the disk: /usr/bin gives
    // /usr/share/mulver/content.
    candidates.push_back((executableFolder / ".." / "share" / "mulver" / "content").lexically_normal());
    candidates.emplace_back(MULVER_SOURCE_CONTENT_DIR);
    return candidates;
}

std::filesystem::path findContentFolder(const std::filesystem::path& executableFolder, const Environment& environment) {
    const auto candidates = contentCandidates(executableFolder, environment);
    std::string looked;
    for (const auto& candidate : candidates) {
        // With an error code, is_directory answers false for a path it cannot examine instead of
        // throwing, so the search goes on.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw platform::AppError("the game's content is missing (looked in " + looked + ")");
}

std::filesystem::path executableFolder() {
    std::error_code error;
    // On Linux this link points at the running program; if it cannot be read, the current
    // directory is used.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

} // namespace app
