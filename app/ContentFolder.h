#pragma once

#include "app/Options.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

/// Where the game's content may be, in the order looked at: $MULVER_CONTENT_DIR, beside the executable,
/// the installed share folder, then the source tree the program was built from.
std::vector<std::filesystem::path> contentCandidates(const std::filesystem::path& executableFolder,
                                                     const Environment& environment);

/// The first candidate that is a folder. Throws `platform::AppError` naming every place looked at.
std::filesystem::path findContentFolder(const std::filesystem::path& executableFolder, const Environment& environment);

/// The folder of the running executable.
std::filesystem::path executableFolder();

} // namespace app
