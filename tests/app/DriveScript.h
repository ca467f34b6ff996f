#pragma once

#include "app/TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

/// Runs one of the driver scripts in tests/app/scripts on the real content, with its screenshots written to the
/// scratch folder, and expects it to end well; answers the scratch folder. `dataFolder`, when given, is the game's
/// data folder (so that a later script can continue the same saves); `windowSize` (WxH), when given, the window's.
std::filesystem::path runDriveScript(const std::string& name, app::TemporaryFolder& scratch,
                                     const std::filesystem::path& dataFolder = {},
                                     std::chrono::seconds timeLimit = std::chrono::seconds(240),
                                     const std::string& windowSize = {});

/// A script and the screenshots (NAME.png) it must leave; `before`, when set, arranges the data folder first, as
/// time passing between two launches would.
struct Session {
    std::string script;
    std::vector<std::string> screenshots;
    std::function<void(const std::filesystem::path& dataFolder)> before = {};
};

/// Makes the installation in the data folder `minutes` old, with no special offer shown yet today.
void installedMinutesAgo(const std::filesystem::path& dataFolder, int minutes);

/// Plays the sessions in turn on one data folder of their own, as one player's launches one after the other: each
/// must end well and leave its screenshots. A session that fails ends the play.
void playSessions(const std::string& name, std::initializer_list<Session> sessions,
                  std::chrono::seconds timeLimit = std::chrono::seconds(420));

} // namespace testing_support
