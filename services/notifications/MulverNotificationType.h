#pragma once

#include <cstdint>

/// The game's notifications; the value is also the notification id.
enum class MulverNotificationType : std::int32_t {
    Unknown = 0,
    DailyComeBack = 1,
    SpecialOffersSales = 2,
    DailyFreeDiamondsAds = 3,
};
