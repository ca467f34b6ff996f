#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The platform's game services: sign-in, achievements, leaderboards and their screens. Every result arrives
/// once, later; a platform may deliver it on a thread of its own.
class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;

    /// Makes the client ready; the caller does this once per process.
    virtual void activate() = 0;
    virtual void authenticate(std::function<void(bool)> done) = 0;
    /// The signed-in player's name; empty when there is none.
    virtual std::string playerName() const = 0;
    /// Progress from 0 to 100; 100 unlocks.
    virtual void reportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) = 0;
    /// The player's own all-time score on the board; none when the player has none there.
    virtual void loadPlayerScore(const std::string& leaderboardId,
                                 std::function<void(std::optional<std::int64_t>)> done) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace platform
