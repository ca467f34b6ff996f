#pragma once

#include "framework/facade/KVOGameServicesPlatform.h"

/// The facade's game services over `KVOGameServicesNative`, and so over the platform that layer uses.
class FacadeGameServices : public KVOGameServicesPlatform {
public:
    bool loggedIn() const override;
    std::optional<std::string> localUserName() const override;
    void logIn(Done done) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& id) override;
    void submitAchievement(const std::string& id, Done done) override;
    void submitScore(std::int64_t score, const std::string& id, Done done) override;
    void getPlayerScore(const std::string& id, ScoreLoaded done) override;
};
