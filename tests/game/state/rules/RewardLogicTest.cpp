/*
 * Checks the random rewards in two ways. The percent functions are deterministic and are tested at
 * their borders, while the rolls draw from a seeded generator and are tested over many rounds for
 * allowed amounts, icons and kinds. The fixed seeds make a failure repeatable, but more or fewer
 * draws shift the rest of the sequence.
 */
#include "game/state/rules/RewardLogic.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RewardLogic, CategoryAndAmountByPercent) {
    EXPECT_EQ(RewardLogic::getRewardCategory(89.99f), RewardRandomType::REWARD_MONEY);
    EXPECT_EQ(RewardLogic::getRewardCategory(90), RewardRandomType::REWARD_ACTIONS);
    EXPECT_EQ(RewardLogic::getRewardCategory(97.99f), RewardRandomType::REWARD_ACTIONS);
    EXPECT_EQ(RewardLogic::getRewardCategory(98), RewardRandomType::REWARD_COINS);

    struct Case {
        RewardRandomType category;
        float percent;
        int expected;
    };
    using enum RewardRandomType;
    // The lower border of each step belongs to the higher amount: 94.9 still gives 3000 and 95
    // gives 5000, 79.9 gives one action and 80 gives two. A category outside the enum falls back
    // to 1.
    const Case cases[] = {
        {REWARD_COINS, 0.1f, 1},  {REWARD_COINS, 70, 2},       {REWARD_COINS, 95, 3},
        {REWARD_COINS, 99, 5},    {REWARD_MONEY, 69.9f, 2000}, {REWARD_MONEY, 94.9f, 3000},
        {REWARD_MONEY, 95, 5000}, {REWARD_ACTIONS, 79.9f, 1},  {REWARD_ACTIONS, 80, 2},
        {REWARD_ACTIONS, 94, 3},  {REWARD_ACTIONS, 99, 5},     {static_cast<RewardRandomType>(9), 50, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardLogic::getRewardAmount(c.category, c.percent), c.expected)
            << static_cast<int>(c.category) << " " << c.percent;
}

TEST(RewardLogic, RolledRewardsHaveTheirKindsIconsAndAmounts) {
    platform::Random random;
    random.seed(99);
    // The doubled sets hold twice the plain amounts. Some values, such as 2, are in both item
    // sets, so it takes many rounds to tell a missing doubling by values like 1, 3 or 5.
    const std::set<std::int64_t> money{2000, 3000, 5000}, doubledMoney{4000, 6000, 10000};
    const std::set<std::int64_t> items{1, 2, 3, 5}, doubledItems{2, 4, 6, 10};
    std::set<RewardType> kinds;
    for (int i = 0; i < 2000; ++i) {
        const auto level0 = RewardLogic::rollReward(0, random);
        kinds.insert(level0.rewardType);
        if (level0.rewardType == RewardType::REWARD_MONEY) {
            EXPECT_TRUE(money.contains(level0.toAdd)) << level0.toAdd;
            EXPECT_EQ(level0.icoToShow, "ico_money");
        } else if (level0.rewardType == RewardType::REWARD_COINS) {
            EXPECT_EQ(level0.icoToShow, "diament");
        } else {
            EXPECT_TRUE(items.contains(level0.toAdd)) << level0.toAdd;
        }
        // From level 4 the amount is always doubled.
        const auto level4 = RewardLogic::rollReward(4, random);
        if (level4.rewardType == RewardType::REWARD_MONEY) {
            EXPECT_TRUE(doubledMoney.contains(level4.toAdd)) << level4.toAdd;
        } else if (level4.rewardType != RewardType::REWARD_COINS) {
            EXPECT_TRUE(doubledItems.contains(level4.toAdd)) << level4.toAdd;
        }
    }
    // The six item kinds plus money and diamonds make eight. This depends on 2000 rounds being
    // enough for the rarest kind under this seed.
    EXPECT_EQ(kinds.size(), 8u) << "every kind can be rolled";

    for (int i = 0; i < 200; ++i) {
        const auto mission = RewardLogic::rollMissionRewards(2, random);
        EXPECT_TRUE(mission.size() == 1 || mission.size() == 2);
        const auto daily = RewardLogic::rollDailyRewards(random);
        EXPECT_TRUE(daily.size() >= 1 && daily.size() <= 3);
    }
}

TEST(RewardLogic, ItemIconsFollowTheKind) {
    platform::Random random;
    random.seed(3);
    // Indexed by the numeric value of RewardType, so reordering the first six enum values breaks
    // the match. Money and coins lie beyond it and are skipped by the check on kind.
    const char* icons[] = {"action_2", "action_11", "action_4", "action_1", "action_0", "action_5"};
    for (int i = 0; i < 3000; ++i) {
        const auto reward = RewardLogic::rollReward(1, random);
        const int kind = static_cast<int>(reward.rewardType);
        if (kind < 6) { EXPECT_EQ(reward.icoToShow, icons[kind]); }
    }
}

} // namespace
