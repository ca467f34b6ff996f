#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

/// The game's own analytics events about opening the game and watching rewarded ads, each with its once-only or
/// once-a-day rule kept in the preference store. They go to the installed hub; without one nothing is sent.
class GameEvents {
public:
    /// "dailyAppOpen", once per UTC day of the year.
    static void logDailyGameOpen();
    /// "firstFullGameOpen", once per installation.
    static void sendEventStartGame();
    /// "second_open", once per installation, never on the first open.
    static void sendEventSecondStartGame();
    /// "successRewardAds" with the placement's analytics name as its action.
    static void logSuccessWatchingRewardAds(std::int32_t rewardsPlacement);

    /// The analytics name of a placement id; the ads install theirs. By default "Unknown".
    static void setPlacementNames(std::function<std::string(std::int32_t)> names);
};

/// Purchase events with the product's fixed price in euros.
class KVOAnalyticsOld {
public:
    /// Store product id to its price in euros.
    static const std::map<std::string, double>& priceInEur();
    static void init() {}
    static void onLogEvent(const std::string&, const std::string&, const std::string&) {}
    /// The purchase with the table's price narrowed to a float; 0 for a product the table lacks.
    static void onPurchaseEvent(const std::string& storeId);
};
