/*
 * Does the arithmetic for balances, sales, upgrades, diamond prices and refills. It stores
 * nothing: balance changes are written through the caller's references and the rest is returned.
 * Sale bonuses raise a price through raiseByPercent, and cost bonuses lower one through
 * CombatLogic. For a refill, the unit cost goes into getRefillQuote, whose result is then tested
 * by canBuyRefill.
 */
#include "game/state/rules/EconomyLogic.h"

#include "game/state/rules/CombatLogic.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>

using platform::truncToInt;
using platform::truncToLong;

namespace {

struct OverfoundDiscount {
    int foundAbove; // compared with found - OVERFOUND_START
    float factor;
};
// Largest threshold first, since the first match wins. The comparison is strict, so the minus one
// makes a step start exactly at its number, and the last entry catches an excess of 0 to 49.
constexpr std::array<OverfoundDiscount, 4> OVERFOUND_DISCOUNTS{{
    {EconomyLogic::OVERFOUND_STEP_3 - 1, 0.5f},
    {EconomyLogic::OVERFOUND_STEP_2 - 1, 0.7f},
    {EconomyLogic::OVERFOUND_STEP_1 - 1, 0.8f},
    {-1, 0.9f},
}};

constexpr float REFUND_SHARE = 0.5f;
constexpr int LEVEL_PRICE_STEP = 10;

} // namespace

// The total counts gains only and never falls on spending. An active balance of 30 with a change
// of -50 ends at 0 without any signal, so callers must check that it suffices first.
void EconomyLogic::applyMoneyChange(std::int64_t delta, std::int64_t& active, std::int64_t& total) {
    if (delta >= 1) total += delta;
    active = std::max<std::int64_t>(0, active + delta);
}

// Diamonds are 32-bit: the change is added in 32-bit arithmetic, wrapping as the stored balance would.
void EconomyLogic::applyDiamondChange(std::int64_t delta, std::int32_t& active, std::int32_t& total) {
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(delta));
    if (delta > 0)
        total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(low));
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(active) + static_cast<std::uint32_t>(low));
    // A sum that wraps negative ends at 0: 2147483647 plus 1 leaves no diamonds.
    active = std::max(0, sum);
}

// The upper limit is applied here and not in applyMoneyChange, so a running balance may exceed it.
std::int64_t EconomyLogic::clampMoneyForSave(std::int64_t money) {
    return std::clamp<std::int64_t>(money, 0, MAX_MONEY);
}

std::int32_t EconomyLogic::clampDiamondsForSave(std::int32_t diamonds) { return std::clamp(diamonds, 0, MAX_DIAMONDS); }

float EconomyLogic::raiseByPercent(float value, float percent) {
    return percent > 0 ? value + (percent / 100.f) * value : value;
}

float EconomyLogic::getMineralUnitPrice(float baseCost, float sellBonus) { return raiseByPercent(baseCost, sellBonus); }

// Ten minerals at 12.5 give 125. With 160 found, the excess is 60, which selects factor 0.8 and
// gives 100; with 99 found the full 125 is paid. The value is truncated both before and after the
// discount.
int EconomyLogic::getSaleValue(int count, float unitPrice, int foundMinerals) {
    const int value = truncToInt(static_cast<float>(count) * unitPrice);
    const int overfound = foundMinerals - OVERFOUND_START;
    if (overfound < 0) return value;
    for (const auto& discount : OVERFOUND_DISCOUNTS)
        if (overfound > discount.foundAbove) return truncToInt(static_cast<float>(value) * discount.factor);
    return value;
}

bool EconomyLogic::isMineralOverfound(int foundMinerals) { return foundMinerals >= OVERFOUND_START; }

float EconomyLogic::getDiscountedCost(float cost, float itemCostBonus) {
    return CombatLogic::reduceByPercent(cost, itemCostBonus);
}

// The bought level is the index of the next price, so level 0 pays the first entry.
float EconomyLogic::getUpgradeCost(std::span<const float> costTable, int boughtLevel, float itemCostBonus) {
    if (boughtLevel < 0 || static_cast<std::size_t>(boughtLevel) >= costTable.size()) return 0;
    return getDiscountedCost(costTable[static_cast<std::size_t>(boughtLevel)], itemCostBonus);
}

// The first 120000 missing cost 180 diamonds and the rest is charged at the lower rate: 220000
// missing gives 180 + 18 = 198. Each part is truncated separately, and the price is at least 1
// even when nothing is missing.
std::int64_t EconomyLogic::getDiamondsForMissingMoney(std::int64_t moneyNeeded, std::int64_t activeMoney) {
    const std::int64_t missing = moneyNeeded - activeMoney;
    const auto x = static_cast<float>(missing);
    const std::int64_t diamonds = missing <= static_cast<std::int64_t>(DIAMOND_RATE_STEP)
                                      ? truncToLong(x * DIAMOND_RATE_FIRST)
                                      : truncToLong(DIAMOND_RATE_STEP * DIAMOND_RATE_FIRST) +
                                            truncToLong((x - DIAMOND_RATE_STEP) * DIAMOND_RATE_SECOND);
    return std::clamp<std::int64_t>(diamonds, 1, MAX_DIAMOND_PRICE);
}

bool EconomyLogic::canPayWithAds(bool allowViaAds, std::int64_t diamondPrice) {
    return allowViaAds && diamondPrice < ADS_ALLOWED_BELOW_DIAMOND_PRICE;
}

// With 1000 before the purchase, spending 500 or more qualifies.
bool EconomyLogic::isRefundWorthOffering(std::int64_t spent, std::int64_t moneyBeforePurchase) {
    return spent >= truncToLong(static_cast<float>(moneyBeforePurchase) * REFUND_SHARE);
}

// Level 0 pays the base cost once and level 3 pays it 31 times.
float EconomyLogic::getRefillUnitCost(float baseCost, int playerLevel) {
    return static_cast<float>(LEVEL_PRICE_STEP * playerLevel + 1) * baseCost;
}

RefillQuote EconomyLogic::getRefillQuote(float max, float active, std::int64_t money, float unitCost) {
    RefillQuote quote{max - active, 0};
    // A nearly full bar gives a zero quote, which canBuyRefill rejects.
    if (quote.missing <= REFILL_ALREADY_FULL_BELOW) return {};
    quote.cost = quote.missing * unitCost;
    const auto affordable = static_cast<float>(money);
    if (quote.cost > affordable) {
        // Trims the refill to the money: 60 missing at 2 each costs 120, so with 50 to spend the
        // quote becomes 25 for 50. A zero unit cost does not reach this division while money is
        // not negative.
        quote.missing = affordable / unitCost;
        quote.cost = quote.missing * unitCost;
    }
    return quote;
}

// The quote must hold at least one whole unit and cost at least one whole coin. Money is compared
// with a single unit because the quote was already trimmed to it.
bool EconomyLogic::canBuyRefill(float missing, float cost, std::int64_t money, float unitCost) {
    if (truncToInt(missing) == 0 || truncToInt(cost) == 0) return false;
    return static_cast<float>(money) >= unitCost;
}

// One bar is enough, and the gap is truncated first: 1.9 missing does not count, 2 does.
bool EconomyLogic::isRepairAdWorthOffering(float maxLife, float activeLife, float maxFuel, float activeFuel) {
    return truncToInt(maxLife - activeLife) >= REPAIR_ADS_MIN_MISSING ||
           truncToInt(maxFuel - activeFuel) >= REPAIR_ADS_MIN_MISSING;
}

// More than one unit must be missing: 99 of 100 is refused, 98.5 is accepted.
bool EconomyLogic::canBuyFullRefillWithDiamonds(float active, float max) { return active + 1 < max; }
