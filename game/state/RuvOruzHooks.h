#pragma once

#include "game/state/ActionTextType.h"
#include "game/state/TutorialType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// What the game facade asks of the parts built beside it: the remote configuration, the ads manager, the game's
/// analytics events, the game scene's controller and HUD, the tutorials and the sounds. The app installs the
/// wiring; every default answers as if the part were absent, so the facade runs on its own in tools and tests.
class RuvOruzHooks {
public:
    using Action = std::function<void()>;
    using OpenLink = std::function<void(const std::string& storeLink)>;

    virtual ~RuvOruzHooks() = default;

    // Remote configuration.
    /// Fetches the remote configuration and calls exactly one of the two: `forceUpdate` when the newest app version
    /// demands an update, else `startGame`, also when the fetch failed. The default starts at once.
    virtual void fetchRemoteConfig(const std::string& /*gameName*/, OpenLink /*forceUpdate*/, Action startGame) {
        if (startGame) startGame();
    }
    /// Sets the analytics tracking status and hands the fetched ad policy to the interstitial policy.
    virtual void updateTrackingStatus() {}
    virtual void openLink(const std::string& /*link*/) {}

    // Analytics events.
    virtual void trackStart() {}
    virtual void sendStartEvents() {}
    virtual void logSuccessWatchingRewardAds(int /*adPlacement*/) {}

    // Ads.
    virtual bool isRewardAdsAvailable() { return false; }
    /// Calls `done` once with whether the ad was watched to the end.
    virtual void showRewardedAds(int /*adPlacement*/, std::function<void(bool)> done) {
        if (done) done(false);
    }
    virtual void requestRewardAds() {}
    /// Calls `done` once: at once when the policy refuses the ad, else after it.
    virtual void showInterstitialAds(int /*adPlacement*/, Action done) {
        if (done) done();
    }
    virtual bool isAdsOpen() { return false; }
    /// Whether this return from the background comes from an ad; clears that flag.
    virtual bool takeResumeFromAd() { return false; }

    // The first-launch intro, which later starts a new game in slot 1.
    virtual void showIntro() {}

    // The running game scene.
    virtual bool hasGameController() { return false; }
    virtual void pauseGame() {}
    /// Shows the pause panel while the Mulver lives, the death dialog otherwise.
    virtual void needToPauseGame() {}
    virtual bool isDigInProgress() { return false; }
    virtual void showAction(const std::string& /*text*/, ActionTextType /*type*/) {}
    virtual void playAddingMineralToBackpack() {}
    virtual void showAchievementDialog(int /*mineralType*/) {}
    /// Offers the tutorial once: it is marked finished right away, also when another one was open.
    virtual void offerTutorialOnce(TutorialType /*type*/) {}
    /// The tutorials were finished in an earlier installation.
    virtual void turnOffTutorials() {}

    // Sounds of the dug cells.
    virtual void playFoundSomething() {}
    virtual void playFoundNewItem() {}
    virtual void playItemUnavailable() {}
    virtual void playHits() {}

    // Game services.
    /// Fills the game-service id sets and the main leaderboard before a sign-in attempt.
    virtual void registerGameServiceIds() {}
    /// The leaderboard id of a `LeaderboardType` value; empty for none.
    virtual std::string leaderboardId(int /*leaderboardType*/) { return {}; }
    /// The achievement listed under an encyclopedia index; empty for none.
    virtual std::string wikiAchievementId(int /*wikiIndex*/) { return {}; }

    // The UI controls package's own text lookup, which a few HUD and dialog texts use.
    virtual std::string controlsText(const std::string& key) { return key; }
};
