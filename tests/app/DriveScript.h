#pragma once

#include "app/TemporaryFolder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// The date sessions are played on, as seconds since 1970 UTC: a noon, so that no run crosses a midnight and
/// every launch of a play falls on one day, whenever the tests run.
constexpr std::int64_t sessionDay = 1'773'144'000;

/// How a run differs from a plain launch: the wall clock's start (--start-time), environment variables (such
/// as the system's language) set for it, the window's size (WxH) when not the driver's own, and the seed of the
/// game's random source (--seed) when not the driver's own.
struct Launch {
    std::optional<std::int64_t> startTime = {};
    std::map<std::string, std::optional<std::string>> environment = {};
    std::string windowSize = {};
    std::optional<std::uint64_t> seed = {};
};

/// Runs one of the driver scripts in tests/app/scripts on the real content, with its screenshots written to the
/// scratch folder, and expects it to end well; answers the scratch folder. `dataFolder`, when given, is the game's
/// data folder (so that a later script can continue the same saves).
std::filesystem::path runDriveScript(const std::string& name, app::TemporaryFolder& scratch,
                                     const std::filesystem::path& dataFolder = {},
                                     std::chrono::seconds timeLimit = std::chrono::seconds(240),
                                     const Launch& launch = {});

/// A script and the screenshots (NAME.png) it must leave; `before`, when set, arranges the data folder first, as
/// time passing between two launches would.
struct Session {
    std::string script;
    std::vector<std::string> screenshots;
    std::function<void(const std::filesystem::path& dataFolder)> before = {};
};

/// Makes the installation in the data folder `minutes` older than the session day's noon, with no special offer
/// shown yet today.
void installedMinutesAgo(const std::filesystem::path& dataFolder, int minutes);

/// Leaves in the data folder the remote configuration's reply of the session day, as the backend would have
/// sent it: `newest` is the newest version, which every older one must update to when `forceOlder` is set.
void cachedVersionReply(const std::filesystem::path& dataFolder, const std::string& newest, bool forceOlder);

/// Plays the sessions in turn on one data folder of their own, as one player's launches one after the other on the
/// session day: each must end well and leave its screenshots. A session that fails ends the play.
void playSessions(const std::string& name, std::initializer_list<Session> sessions,
                  std::chrono::seconds timeLimit = std::chrono::seconds(420));

} // namespace testing_support
