/*
 * Declares the random reward rolls, each offered with a caller's generator or with the shared one,
 * plus the two lookups that turn a percentage into a category and an amount.
 */
#pragma once

#include "game/state/rules/GlobalRewardItems.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class Random;
}

enum class RewardRandomType : std::int32_t {
    REWARD_COINS = 0,
    REWARD_MONEY = 1,
    REWARD_ACTIONS = 2,
};

/// The random rewards of a finished mission and of the daily gift.
class RewardLogic {
public:
    static GlobalRewardItems rollReward(int missionLevel);
    static GlobalRewardItems rollReward(int missionLevel, platform::Random& random);
    static std::vector<GlobalRewardItems> rollMissionRewards(int missionLevel);
    static std::vector<GlobalRewardItems> rollMissionRewards(int missionLevel, platform::Random& random);
    static std::vector<GlobalRewardItems> rollDailyRewards();
    static std::vector<GlobalRewardItems> rollDailyRewards(platform::Random& random);

    static RewardRandomType getRewardCategory(float percent);
    static int getRewardAmount(RewardRandomType category, float percent);

private:
    // Indexed by the number of a RewardType, so the order here must follow that enum, and the
    // largest value in use must stay below 8.
    static constexpr std::array<std::string_view, 8> REWARD_ICONS{"action_2", "action_11", "action_4", "action_1",
                                                                  "action_0", "action_5",  "diament",  "ico_money"};
};
