/*
 * Names the kinds of ads for code and for reports.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The kinds of ads.
enum class KVOAdsType : std::int32_t { AdsInterstitial = 0, AdsReward = 1, AdsBanner = 2 };

// These texts end up in reported events, so rewording one changes the reported data.
constexpr std::string_view toString(KVOAdsType type) {
    switch (type) {
    case KVOAdsType::AdsInterstitial: return "AdsInterstitial";
    case KVOAdsType::AdsReward: return "AdsReward";
    case KVOAdsType::AdsBanner: return "AdsBanner";
    }
    return "Unknown";
}
