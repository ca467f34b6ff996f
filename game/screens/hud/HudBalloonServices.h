#pragma once

#include "game/world/scenery/balloons/BalloonServices.h"

/// The reward balloons' way into the running game: the daily cap, the rewarded ad of unit 50, the scene's
/// pause protocol, the yes/no dialog and the reward panel.
class HudBalloonServices : public BalloonServices {
public:
    bool canShowBalloonToday() override;
    void countBalloonReward() override;
    bool isRewardAdAvailable() override;
    void requestRewardAd() override;
    void showRewardAd(std::function<void(bool watched)> done) override;
    void pauseGame() override;
    void resumeGame() override;
    std::string text(std::string_view key) override;
    void askYesNo(const std::string& title, const std::string& message, std::function<void(bool yes)> answer) override;
    void showReward(std::string_view label, const GlobalRewardItems& reward, std::function<void()> closed) override;
};
