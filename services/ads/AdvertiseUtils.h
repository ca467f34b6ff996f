#pragma once

#include <cstdint>
#include <map>
#include <string>

/// Named daily caps of the rewarded offers, the daily gift, the respawn for diamonds and one error dialog.
/// Each name is also the preference key that holds the day's stamp and count ("20250317|2"); days are local
/// calendar days. Screens ask `canShowAdsFor` before offering and call `incrementAdsFor` once it was earned.
class AdvertiseUtils {
public:
    static inline const std::string ADS_NEEDS_MORE_MONEY = "ADS_NEEDS_MORE_MONEY";
    static inline const std::string ADS_REPAIR_REFUEL_DAILY = "ADS_REPAIR_REFUEL_DAILY";
    static inline const std::string ADS_BUY_FOR_FREE = "ADS_BUY_FOR_FREE";
    static inline const std::string ADS_DOUBLE_YOUR_REWART = "ADS_DOUBLE_YOUR_REWART";
    static inline const std::string ADS_RESQUE_MULVER_BY_WATCHING = "ADS_RESQUE_MULVER_BY_WATCHING";
    static inline const std::string ADS_RESQUE_MULVER_BY_DIAMONDS = "ADS_RESQUE_MULVER_BY_DIAMONDS";
    static inline const std::string ADS_REWARDS_DAILY = "ADS_REWARDS_DAILY";
    static inline const std::string ADS_DAILY_SPECIAL_GIFTS = "ADS_DAILY_SPECIAL_GIFTS";
    static inline const std::string ADS_BALLOON_REWARDS_DAILY = "ADS_BALLOON_REWARDS_DAILY";
    static inline const std::string ERROR_UnauthorizedAccessException = "error_UnauthorizedAccessException";

    static const std::map<std::string, std::int32_t>& maxValueDict();

    /// A new day resets the cap (and stores today with count 0); a name without a cap then answers false.
    static bool canShowAdsFor(const std::string& name);
    static void incrementAdsFor(const std::string& name);
    static std::int32_t todayDay();
    static bool isToday(std::int32_t toCheck) { return toCheck == todayDay(); }
    /// The preference float name + "_time", by default now in whole minutes since 1970.
    static std::int64_t getTimeFor(const std::string& name);
};
