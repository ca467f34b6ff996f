#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The platform's game services as the facade uses them: sign-in, achievements and leaderboards. The services
/// layer installs its implementation at start; without one nobody is signed in and every request fails.
/// The callbacks may arrive on any thread.
class KVOGameServicesPlatform {
public:
    using Done = std::function<void(bool ok)>;
    using ScoreLoaded = std::function<void(std::int64_t score)>;

    virtual ~KVOGameServicesPlatform() = default;

    virtual bool loggedIn() const = 0;
    /// The signed-in local user's name, when the platform reports one.
    virtual std::optional<std::string> localUserName() const = 0;
    virtual void logIn(Done done) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void submitAchievement(const std::string& id, Done done) = 0;
    virtual void submitScore(std::int64_t score, const std::string& id, Done done) = 0;
    virtual void getPlayerScore(const std::string& id, ScoreLoaded done) = 0;

    /// Null removes it. Main thread.
    static void install(std::shared_ptr<KVOGameServicesPlatform> platform);
    static std::shared_ptr<KVOGameServicesPlatform> current();
};
