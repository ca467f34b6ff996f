#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

/// The pure rules of the daily caps: the day stamp, the stored text and the same-day test.
struct AdLimitLogic {
    /// Year × 10000 + month × 100 + day.
    static std::int32_t getDayStamp(std::chrono::year_month_day date);
    /// "day|count"; any other shape gives day 0 and count 0.
    static void parse(std::string_view saved, std::int32_t& day, std::int32_t& count);
    static bool isToday(std::int32_t savedDay, std::chrono::year_month_day now) { return savedDay == getDayStamp(now); }
    /// The local calendar date at a moment, from the clock's time zone.
    static std::chrono::year_month_day localDate(std::int64_t utcMs, std::int32_t offsetSeconds);
};
