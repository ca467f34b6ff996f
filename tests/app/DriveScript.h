#pragma once

#include "app/TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace testing_support {

/// Runs one of the driver scripts in tests/app/scripts on the real content, with its screenshots written to the
/// scratch folder, and expects it to end well; answers the scratch folder. `dataFolder`, when given, is the game's
/// data folder (so that a later script can continue the same saves).
std::filesystem::path runDriveScript(const std::string& name, app::TemporaryFolder& scratch,
                                     const std::filesystem::path& dataFolder = {},
                                     std::chrono::seconds timeLimit = std::chrono::seconds(240));

/// Expects the screenshots a script took, each NAME.png in `folder`.
void expectScreenshots(const std::filesystem::path& folder, std::initializer_list<const char*> names);

} // namespace testing_support
