#pragma once

#include "game/state/rules/GlobalRewardItems.h"

#include <functional>
#include <string>
#include <string_view>

/// What a reward balloon needs of the game around it: the advertisements with their daily cap, pausing,
/// the offer dialog, texts and the reward panel. The game scene installs its own; without one no balloon
/// ever launches.
class BalloonServices {
public:
    virtual ~BalloonServices() = default;

    /// The daily cap still allows a balloon advertisement.
    virtual bool canShowBalloonToday() = 0;
    virtual void countBalloonReward() = 0;
    virtual bool isRewardAdAvailable() = 0;
    virtual void requestRewardAd() = 0;
    /// Plays the balloon's rewarded advertisement; `done(true)` when it was watched.
    virtual void showRewardAd(std::function<void(bool watched)> done) = 0;

    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual std::string text(std::string_view key) = 0;
    /// A yes/no question; `answer(true)` for yes.
    virtual void askYesNo(const std::string& title, const std::string& message,
                          std::function<void(bool yes)> answer) = 0;
    /// Grants the reward under `label` on the reward panel; `closed` runs when the panel closes.
    virtual void showReward(std::string_view label, const GlobalRewardItems& reward, std::function<void()> closed) = 0;
};
