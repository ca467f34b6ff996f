#pragma once

#include "game/state/RuvOruzHooks.h"

#include <memory>

class KVOBaseInitializer;

namespace app {

/// The game facade's hooks that the mobile services answer: the remote configuration with its forced-update
/// gate, the tracking status and the interstitial policy taken from the fetched record, the start events, the
/// ads through the game's ads manager, and the game-service ids. The game scene's hooks derive from it.
class ServiceHooks : public RuvOruzHooks {
public:
    ServiceHooks();
    ~ServiceHooks() override;

    void fetchRemoteConfig(const std::string& gameName, OpenLink forceUpdate, Action startGame) override;
    /// The tracking status from the consent step; the fetched record's ad policy (defaults without one).
    void updateTrackingStatus() override;
    /// Web links only, never through a shell.
    void openLink(const std::string& link) override;

    void trackStart() override;
    void sendStartEvents() override;
    void logSuccessWatchingRewardAds(int adPlacement) override;

    bool isRewardAdsAvailable() override;
    void showRewardedAds(int adPlacement, std::function<void(bool)> done) override;
    void requestRewardAds() override;
    void showInterstitialAds(int adPlacement, Action done) override;
    bool isAdsOpen() override;
    bool takeResumeFromAd() override;

    void registerGameServiceIds() override;
    std::string leaderboardId(int leaderboardType) override;
    std::string wikiAchievementId(int wikiIndex) override;

    /// The initializer of the last fetch; null before the first.
    const KVOBaseInitializer* initializer() const { return initializer_.get(); }

private:
    std::unique_ptr<KVOBaseInitializer> initializer_;
};

} // namespace app
