/*
 * Turns moments in the game into named analytics events and passes them to whichever hub is
 * installed at that time. The once-only and once-a-day rules rest on marks in the preference
 * store, read before an event goes out. A mark is written even when no hub is installed, so the
 * hub has to be awake before the game-opening events are called.
 */
#include "services/analytics/GameEvents.h"

#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "platform/services/ServicePreferences.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/game_services/KVOGame.h"

namespace {

using Prefs = platform::ServicePreferences;

// Being local to the function, the holder exists by the time anyone asks for it, whatever the
// order of static initialisation.
std::function<std::string(std::int32_t)>& placementNames() {
    static std::function<std::string(std::int32_t)> names;
    return names;
}

void send(const std::string& event, const std::optional<std::string>& action = std::nullopt) {
    if (KVOAnalytics* hub = KVOAnalytics::installed()) hub->track(event, action, 0);
}

/// Marks a once-per-installation event as sent, saved before it is sent, and tells whether it may go.
bool claimOnce(const std::string& key) {
    // A missing key reads as -1 and counts as unsent; any stored value above 0 blocks the event.
    if (Prefs::store().getInt(key, -1) > 0) return false;
    Prefs::setInt(key, 100);
    return true;
}

} // namespace

void GameEvents::logDailyGameOpen() {
    const std::int32_t today = KVOUtils::getTodaysDay();
    if (Prefs::store().getInt("dailyAppOpen", -1) == today) return;
    send("dailyAppOpen");
    Prefs::setInt("dailyAppOpen", today);
}

void GameEvents::sendEventStartGame() {
    if (claimOnce("wasFirstOpenForBase")) send("firstFullGameOpen");
}

void GameEvents::sendEventSecondStartGame() {
    // Tested before the claim, so the first open leaves the mark unspent for a later one.
    if (KVOConst::isFirstOpen) return;
    if (claimOnce("wasSecondForBase")) send("second_open");
}

void GameEvents::logSuccessWatchingRewardAds(std::int32_t rewardsPlacement) {
    const auto& names = placementNames();
    send("successRewardAds", names ? names(rewardsPlacement) : std::string("Unknown"));
}

void GameEvents::setPlacementNames(std::function<std::string(std::int32_t)> names) {
    placementNames() = std::move(names);
}

const std::map<std::string, double>& KVOAnalyticsOld::priceInEur() {
    // Built on first use, after the app has set the account settings that hold the product ids.
    static const std::map<std::string, double> prices = {
        {KVOGame::IAP_REMOVE_ADS(), 5},
        {KVOGame::IAP_MONEY_PACK_1(), 3},
        {KVOGame::IAP_MONEY_PACK_2(), 4.3},
        {KVOGame::IAP_MONEY_PACK_3(), 12},
        {KVOGame::IAP_MONEY_PACK_4(), 26},
        {KVOGame::IAP_MONEY_PACK_5(), 38},
        {KVOGame::IAP_MONEY_SPECIAL_1_SKI(), 7.2},
        {KVOGame::IAP_MONEY_SPECIAL_2_SKI(), 6},
        {KVOGame::IAP_MONEY_SPECIAL_3_SKI(), 15},
    };
    return prices;
}

// The lookup uses the exact store id. An id outside the table is still reported, with revenue 0,
// so the purchase itself isn't lost.
void KVOAnalyticsOld::onPurchaseEvent(const std::string& storeId) {
    const auto& prices = priceInEur();
    const auto found = prices.find(storeId);
    if (KVOAnalytics* hub = KVOAnalytics::installed())
        hub->trackPurchase(storeId, found == prices.end() ? 0.f : float(found->second));
}
