/*
 * Checks the money rules: sale prices, discounts, upgrade costs, diamond prices, balance changes,
 * refunds and refills. The functions work on plain numbers, with balances passed by reference, so
 * each test states inputs and expected results directly. Many cases sit on a threshold or on a
 * clamp, since that is where a changed comparison or rounding shows.
 */
#include "game/state/rules/EconomyLogic.h"

#include "game/state/Config.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(EconomyLogic, SaleValueDropsForKindsFoundOften) {
    struct Case {
        int count;
        float unitPrice;
        int found;
        int expected;
    };
    // Each row gives count, unit price, number found so far and sale value. The full price holds
    // up to 99 found, then 90 percent from 100, 80 from 150, 70 from 200 and 50 from 300: 3 x 80 =
    // 240 falls to 216, 192, 168 and 120. The row with 2.3 guards the arithmetic: 2.3f is slightly
    // under 2.3, so 40 of them truncate to 91 in double but round to 92 in float.
    const Case cases[] = {
        {3, 80, 99, 240},   {3, 80, 100, 216}, {3, 80, 149, 216}, {3, 80, 150, 192},
        {3, 80, 199, 192},  {3, 80, 200, 168}, {3, 80, 299, 168}, {3, 80, 300, 120},
        {3, 80, 5000, 120}, {1, 0.5f, 0, 0},   {40, 2.3f, 0, 92}, {0, 80, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EconomyLogic::getSaleValue(c.count, c.unitPrice, c.found), c.expected)
            << c.count << " x " << c.unitPrice << " found " << c.found;
    EXPECT_FALSE(EconomyLogic::isMineralOverfound(99));
    EXPECT_TRUE(EconomyLogic::isMineralOverfound(100));
}

TEST(EconomyLogic, PercentBonusesApplyOnlyWhenPositive) {
    EXPECT_EQ(EconomyLogic::getMineralUnitPrice(80, 5), 84);
    EXPECT_EQ(EconomyLogic::getMineralUnitPrice(80, 0), 80);
    EXPECT_EQ(EconomyLogic::getMineralUnitPrice(80, -5), 80);
    EXPECT_EQ(EconomyLogic::getDiscountedCost(2500, 10), 2250);
    EXPECT_EQ(EconomyLogic::getDiscountedCost(2500, 0), 2500);
    EXPECT_EQ(EconomyLogic::getDiscountedCost(2500, -10), 2500);
}

TEST(EconomyLogic, UpgradeCostEndsAfterTheTable) {
    // The table is priced for indices 0 to 8; an index on either side costs 0 and is not an error.
    EXPECT_EQ(EconomyLogic::getUpgradeCost(Config::PART_ONE_COST, 9, 0), 0);
    EXPECT_EQ(EconomyLogic::getUpgradeCost(Config::PART_ONE_COST, -1, 0), 0);
    EXPECT_EQ(EconomyLogic::getUpgradeCost(Config::PART_ONE_COST, 0, 50), 1150);
    EXPECT_EQ(EconomyLogic::getUpgradeCost(Config::PART_ONE_COST, 8, 0), 8500000);
}

TEST(EconomyLogic, DiamondsForMissingMoney) {
    struct Case {
        std::int64_t needed, money, expected;
    };
    // The price depends on the shortfall, needed minus money: 120001 - 1 and 200000 - 80000 both
    // leave 120000 and cost 180. It does not grow in proportion, as ten times 100000 costs 338 and
    // not 1500. With nothing missing the answer is still 1.
    const Case cases[] = {
        {1000, 0, 1},       {100000, 0, 150}, {120000, 0, 180}, {120001, 1, 180},     {1000000, 0, 338},
        {10000000, 0, 800}, {500, 1000, 1},   {1000, 1000, 1},  {200000, 80000, 180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EconomyLogic::getDiamondsForMissingMoney(c.needed, c.money), c.expected)
            << c.needed << " - " << c.money;
    EXPECT_TRUE(EconomyLogic::canPayWithAds(true, 24));
    EXPECT_FALSE(EconomyLogic::canPayWithAds(true, 25));
    EXPECT_FALSE(EconomyLogic::canPayWithAds(false, 1));
}

TEST(EconomyLogic, BalancesChangeAndClamp) {
    std::int64_t active = 200, total = 1000;
    // Spending more than is there stops at 0 and leaves the lifetime total alone; only gains are
    // added to the total. Diamonds below follow the same rule: 5 + 10 - 20 ends at 0 with 10
    // earned.
    EconomyLogic::applyMoneyChange(-500, active, total);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(total, 1000);
    EconomyLogic::applyMoneyChange(300, active, total);
    EXPECT_EQ(active, 300);
    EXPECT_EQ(total, 1300);

    std::int32_t diamonds = 5, earned = 0;
    EconomyLogic::applyDiamondChange(10, diamonds, earned);
    EconomyLogic::applyDiamondChange(-20, diamonds, earned);
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(earned, 10);

    EXPECT_EQ(EconomyLogic::clampMoneyForSave(10000000000), 9999999999);
    EXPECT_EQ(EconomyLogic::clampMoneyForSave(-1), 0);
    EXPECT_EQ(EconomyLogic::clampMoneyForSave(42), 42);
    EXPECT_EQ(EconomyLogic::clampDiamondsForSave(50001), 50000);
    EXPECT_EQ(EconomyLogic::clampDiamondsForSave(-3), 0);
    EXPECT_EQ(EconomyLogic::clampDiamondsForSave(49999), 49999);
}

TEST(EconomyLogic, RefundIsOfferedWhenAnUpgradeTookHalfTheMoney) {
    EXPECT_TRUE(EconomyLogic::isRefundWorthOffering(500, 1000));
    EXPECT_FALSE(EconomyLogic::isRefundWorthOffering(499, 1000));
    EXPECT_TRUE(EconomyLogic::isRefundWorthOffering(500, 1001)) << "the half truncates";
}

TEST(EconomyLogic, Refills) {
    EXPECT_EQ(EconomyLogic::getRefillUnitCost(Config::FUEL_COST, 0), 2.3f);
    EXPECT_EQ(EconomyLogic::getRefillUnitCost(Config::LIFE_COST, 3), 31 * 3.8f);

    // The arguments are maximum, current level, money and unit price. A gap of 0.05 counts as full
    // and yields a zero quote.
    auto full = EconomyLogic::getRefillQuote(10, 9.95f, 1000, 2.3f);
    EXPECT_EQ(full.missing, 0);
    EXPECT_EQ(full.cost, 0);
    // Filling 100 units at 3.8 would cost 380, so the quote shrinks to what 50 buys: 50 / 3.8 =
    // 13.157 units.
    auto shrunk = EconomyLogic::getRefillQuote(100, 0, 50, 3.8f);
    EXPECT_NEAR(shrunk.missing, 13.157f, 0.001f);
    EXPECT_NEAR(shrunk.cost, 50, 0.0001f);
    auto paid = EconomyLogic::getRefillQuote(10, 4, 1000, 2.3f);
    EXPECT_EQ(paid.missing, 6);
    EXPECT_EQ(paid.cost, 6 * 2.3f);

    EXPECT_FALSE(EconomyLogic::canBuyRefill(0.9f, 5, 100, 3.8f)) << "no whole unit missing";
    // The first argument is the missing amount and the second its cost; each must reach 1, and the
    // money must cover at least one unit, so 4 suffices at 3.8 but 3 does not.
    EXPECT_FALSE(EconomyLogic::canBuyRefill(5, 0.9f, 100, 3.8f));
    EXPECT_FALSE(EconomyLogic::canBuyRefill(5, 19, 3, 3.8f)) << "not one unit affordable";
    EXPECT_TRUE(EconomyLogic::canBuyRefill(5, 19, 4, 3.8f));

    // One bar with a gap of at least 2 is enough: 1.5 on both is refused, while 100 - 98 or 10 - 8
    // alone passes.
    EXPECT_FALSE(EconomyLogic::isRepairAdWorthOffering(100, 98.5f, 10, 8.5f));
    EXPECT_TRUE(EconomyLogic::isRepairAdWorthOffering(100, 98, 10, 10));
    EXPECT_TRUE(EconomyLogic::isRepairAdWorthOffering(100, 100, 10, 8));
    EXPECT_TRUE(EconomyLogic::canBuyFullRefillWithDiamonds(98.9f, 100));
    EXPECT_FALSE(EconomyLogic::canBuyFullRefillWithDiamonds(99, 100));
}

} // namespace
