#pragma once

#include <cstdint>
#include <span>

/// A refill the money can pay for: how much of the bar and at what price.
struct RefillQuote {
    float missing = 0;
    float cost = 0;
};

/// Every money and diamond formula. Prices are single-precision floats; balances are integers.
class EconomyLogic {
public:
    static constexpr std::int64_t MAX_MONEY = 9999999999;
    static constexpr std::int32_t MAX_DIAMONDS = 50000;
    static constexpr std::int64_t MAX_DIAMOND_PRICE = 800;
    static constexpr std::int64_t ADS_ALLOWED_BELOW_DIAMOND_PRICE = 25;
    static constexpr float DIAMOND_RATE_FIRST = 0.0015f;
    static constexpr float DIAMOND_RATE_SECOND = 0.00018f;
    static constexpr float DIAMOND_RATE_STEP = 120000;
    static constexpr float REFILL_ALREADY_FULL_BELOW = 0.1f;
    static constexpr std::int32_t REPAIR_ADS_MIN_MISSING = 2;
    static constexpr std::int32_t OVERFOUND_START = 100;
    static constexpr std::int32_t OVERFOUND_STEP_1 = 50;
    static constexpr std::int32_t OVERFOUND_STEP_2 = 100;
    static constexpr std::int32_t OVERFOUND_STEP_3 = 200;

    static void applyMoneyChange(std::int64_t delta, std::int64_t& active, std::int64_t& total);
    static void applyDiamondChange(std::int64_t delta, std::int32_t& active, std::int32_t& total);
    static std::int64_t clampMoneyForSave(std::int64_t money);
    static std::int32_t clampDiamondsForSave(std::int32_t diamonds);

    static float getMineralUnitPrice(float baseCost, float sellBonus);
    /// Money for selling `count` minerals of a kind; a kind found often sells cheaper.
    static int getSaleValue(int count, float unitPrice, int foundMinerals);
    static bool isMineralOverfound(int foundMinerals);

    static float getDiscountedCost(float cost, float itemCostBonus);
    /// The price of the next part level; 0 when no further level exists.
    static float getUpgradeCost(std::span<const float> costTable, int boughtLevel, float itemCostBonus);
    static std::int64_t getDiamondsForMissingMoney(std::int64_t moneyNeeded, std::int64_t activeMoney);
    static bool canPayWithAds(bool allowViaAds, std::int64_t diamondPrice);
    static bool isRefundWorthOffering(std::int64_t spent, std::int64_t moneyBeforePurchase);

    static float getRefillUnitCost(float baseCost, int playerLevel);
    static RefillQuote getRefillQuote(float max, float active, std::int64_t money, float unitCost);
    static bool canBuyRefill(float missing, float cost, std::int64_t money, float unitCost);
    static bool isRepairAdWorthOffering(float maxLife, float activeLife, float maxFuel, float activeFuel);
    static bool canBuyFullRefillWithDiamonds(float active, float max);

    /// A percent rise: v + (percent / 100) v, applied only for a positive percent.
    static float raiseByPercent(float value, float percent);
};
