#pragma once

#include <cstdint>
#include <string>

/// The kind of one reward. 0..5 are item counts of the slot.
enum class RewardType : std::int32_t {
    REWARD_ACTION_LIFE = 0,
    REWARD_ACTION_FUEL = 1,
    REWARD_ACTION_TELEPORT = 2,
    REWARD_ACTION_DYNAMITE = 3,
    REWARD_ACTION_BOMB = 4,
    REWARD_ACTION_HOLDER_WOOD = 5,
    REWARD_COINS = 6,
    REWARD_MONEY = 7,
};

/// One reward: its kind, amount and icon sprite.
struct GlobalRewardItems {
    RewardType rewardType = RewardType::REWARD_COINS;
    std::int64_t toAdd = 0;
    std::string icoToShow;

    static GlobalRewardItems create(std::int64_t toAdd, std::string ico, RewardType rType) {
        return {rType, toAdd, std::move(ico)};
    }
};
