/*
 * Rolls random rewards in stages. One draw picks the category, a second the amount within it, a
 * third may double that amount and, for action items, a last one picks which item. Mission and
 * daily rolls build lists from these single rolls and add extra entries on rare draws. The
 * overloads without a generator pass the shared one on. The draws of a roll come from one
 * generator in a fixed order, so adding or moving a draw changes what the same sequence of numbers
 * yields.
 */
#include "game/state/rules/RewardLogic.h"

#include "platform/core/Random.h"

#include <array>
#include <span>

namespace {

// One stair of an amount table: `amount` applies to draws under `below`, which is itself excluded.
struct AmountStep {
    float below;
    int amount;
};
constexpr AmountStep COIN_AMOUNTS[] = {{70, 1}, {95, 2}, {99, 3}};
constexpr int COIN_AMOUNT_TOP = 5;
constexpr AmountStep MONEY_AMOUNTS[] = {{70, 2000}, {95, 3000}};
constexpr int MONEY_AMOUNT_TOP = 5000;
constexpr AmountStep ITEM_AMOUNTS[] = {{80, 1}, {94, 2}, {99, 3}};
constexpr int ITEM_AMOUNT_TOP = 5;

constexpr float MONEY_BELOW = 90;
constexpr float ITEMS_BELOW = 98;
constexpr float DOUBLE_CHANCE_PER_LEVEL = 25;
constexpr int ITEM_KINDS = 6;
constexpr int SECOND_MISSION_REWARD_FROM = 98;
constexpr int DAILY_SECOND_FROM = 91;
constexpr int DAILY_THIRD_AT = 99;

// Takes the first step above the draw, so the tables must rise by `below`. For coins, 70 misses
// the first step and gives 2, and 99.5 passes all three and gives the top, 5.
int stepAmount(std::span<const AmountStep> steps, int top, float percent) {
    for (const auto& step : steps)
        if (percent < step.below) return step.amount;
    return top;
}

} // namespace

// Gives money below 90, action items from 90 to below 98 and coins from 98 up.
RewardRandomType RewardLogic::getRewardCategory(float percent) {
    if (percent < MONEY_BELOW) return RewardRandomType::REWARD_MONEY;
    if (percent < ITEMS_BELOW) return RewardRandomType::REWARD_ACTIONS;
    return RewardRandomType::REWARD_COINS;
}

int RewardLogic::getRewardAmount(RewardRandomType category, float percent) {
    switch (category) {
    case RewardRandomType::REWARD_COINS: return stepAmount(COIN_AMOUNTS, COIN_AMOUNT_TOP, percent);
    case RewardRandomType::REWARD_MONEY: return stepAmount(MONEY_AMOUNTS, MONEY_AMOUNT_TOP, percent);
    case RewardRandomType::REWARD_ACTIONS: return stepAmount(ITEM_AMOUNTS, ITEM_AMOUNT_TOP, percent);
    }
    return 1;
}

GlobalRewardItems RewardLogic::rollReward(int missionLevel) {
    return rollReward(missionLevel, platform::Random::shared());
}

GlobalRewardItems RewardLogic::rollReward(int missionLevel, platform::Random& random) {
    const auto category = getRewardCategory(random.range(0.f, 100.f));
    int amount = getRewardAmount(category, random.range(0.1f, 100.f));
    // From level 1 each level adds a quarter chance to double the amount.
    if (missionLevel >= 1 && random.range(0.1f, 100.f) < static_cast<float>(missionLevel) * DOUBLE_CHANCE_PER_LEVEL)
        amount *= 2;
    RewardType type = RewardType::REWARD_MONEY;
    if (category == RewardRandomType::REWARD_COINS)
        type = RewardType::REWARD_COINS;
    else if (category == RewardRandomType::REWARD_ACTIONS)
        type = static_cast<RewardType>(random.range(0, ITEM_KINDS));
    return GlobalRewardItems::create(amount, std::string(REWARD_ICONS[static_cast<std::size_t>(type)]), type);
}

std::vector<GlobalRewardItems> RewardLogic::rollMissionRewards(int missionLevel) {
    return rollMissionRewards(missionLevel, platform::Random::shared());
}

std::vector<GlobalRewardItems> RewardLogic::rollMissionRewards(int missionLevel, platform::Random& random) {
    std::vector<GlobalRewardItems> rewards{rollReward(missionLevel, random)};
    if (random.range(0, 100) >= SECOND_MISSION_REWARD_FROM) rewards.push_back(rollReward(missionLevel, random));
    return rewards;
}

std::vector<GlobalRewardItems> RewardLogic::rollDailyRewards() { return rollDailyRewards(platform::Random::shared()); }

// The second and third gifts are drawn independently, so a third can come without a second. Their
// levels 1, 2 and 3 give doubling chances of roughly 25, 50 and 75 percent.
std::vector<GlobalRewardItems> RewardLogic::rollDailyRewards(platform::Random& random) {
    std::vector<GlobalRewardItems> rewards{rollReward(1, random)};
    if (random.range(0, 100) >= DAILY_SECOND_FROM) rewards.push_back(rollReward(2, random));
    if (random.range(0, 100) == DAILY_THIRD_AT) rewards.push_back(rollReward(3, random));
    return rewards;
}
