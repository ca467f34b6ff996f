#pragma once

#include "platform/services/GameServicesPlatform.h"
#include "platform/services/StandIn.h"
#include "platform/storage/FileSystem.h"

#include <map>
#include <set>
#include <vector>

namespace platform {

/// The game services kept on this machine: a local player who signs in without an account, and the unlocked
/// achievements and best scores in one JSON file in the data folder,
/// {"unlocked":["id",...],"best":{"board":123,...}} (an empty path keeps them in memory only). Results arrive
/// on the main thread in a later frame.
class LocalGameServices : public GameServicesPlatform {
public:
    /// What a screen shows; the GUI draws it as a panel.
    struct Screen {
        enum class Kind { Achievements, Leaderboard };
        Kind kind = Kind::Achievements;
        std::string leaderboardId;
        std::vector<std::string> unlocked;
        std::optional<std::int64_t> best;
    };
    using ScreenPresenter = std::function<void(const Screen&)>;

    LocalGameServices(FileSystem& files, std::string path, PostToMain post);

    StandInBehaviour behaviour;
    /// Who shows the screens; without one they are only logged.
    void setScreenPresenter(ScreenPresenter presenter) { presenter_ = std::move(presenter); }

    void activate() override { ++activations_; }
    void authenticate(std::function<void(bool)> done) override;
    std::string playerName() const override { return signedIn_ ? "Local Player" : ""; }
    void reportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void reportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) override;
    void loadPlayerScore(const std::string& leaderboardId,
                         std::function<void(std::optional<std::int64_t>)> done) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& leaderboardId) override;

    int activations() const { return activations_; }
    int requests() const { return requests_; }
    bool isUnlocked(const std::string& id) const { return unlocked_.contains(id); }
    std::optional<std::int64_t> best(const std::string& leaderboardId) const;

private:
    template <class T>
    void answer(std::function<void(T)> done, T success, T failure);
    void load();
    void store();
    void present(const Screen& screen);

    FileSystem& files_;
    std::string path_;
    PostToMain post_;
    ScreenPresenter presenter_;
    bool signedIn_ = false;
    int activations_ = 0;
    int requests_ = 0;
    std::set<std::string> unlocked_;
    std::map<std::string, std::int64_t> best_;
};

} // namespace platform
