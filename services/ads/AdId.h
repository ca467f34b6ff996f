#pragma once

#include <cstdint>

/// The game's ad ids: one interstitial and one rewarded ad.
enum class AdId : std::int32_t { DefaultInterstitial = 0, DefaultRewards = 50 };
