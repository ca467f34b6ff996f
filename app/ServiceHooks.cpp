/*
 * Passes the game's service hooks on to the remote configuration, analytics, ads and game-service
 * code, keeping no state but the initializer of the last fetch. fetchRemoteConfig makes and starts
 * that initializer, and updateTrackingStatus reads the ad policy from it, so the fetched policy
 * counts only when the fetch comes first. The analytics hub and the ads manager are looked up at
 * each call and may be absent. Hub calls are then skipped, while a request to show an ad still
 * ends in its callback.
 */
#include "app/ServiceHooks.h"

#include "framework/facade/KVOMobileServices.h"
#include "framework/logging/KVOLogController.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/GameServicesLogic.h"
#include "services/ads/AdId.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdsPrivacyUI.h"
#include "services/analytics/FacadeAnalyticsHub.h"
#include "services/analytics/GameEvents.h"
#include "services/game_services/GenAchievement.h"
#include "services/game_services/GenLeaderboard.h"
#include "services/game_services/KVOGame.h"
#include "services/remote_config/KVOBaseInitializer.h"
#include "services/remote_config/UpdateDialogLink.h"

#include <algorithm>
#include <cctype>

namespace app {
namespace {

/// Calls the callback at most once, whichever way it is reached.
template <class... Args>
std::function<void(Args...)> once(std::function<void(Args...)> callback) {
    // Every copy of the returned function shares this one holder, so a call through one copy uses
    // up the callback for all of them. The exchange empties the holder before the call runs, so a
    // callback that reaches itself again finds nothing. An empty callback is simply not called.
    auto held = std::make_shared<std::function<void(Args...)>>(std::move(callback));
    return [held](Args... args) {
        if (auto call = std::exchange(*held, {})) call(args...);
    };
}

} // namespace

// The constructor and destructor are defined here because the header only declares
// KVOBaseInitializer, and destroying the unique_ptr needs the complete type.
ServiceHooks::ServiceHooks() = default;
ServiceHooks::~ServiceHooks() = default;

void ServiceHooks::fetchRemoteConfig(const std::string& gameName, OpenLink forceUpdate, Action startGame) {
    // A second fetch destroys the previous initializer, so a pointer taken earlier from
    // initializer() no longer holds. The callbacks are set before onStartInit, which may need them
    // at once.
    initializer_ = std::make_unique<KVOBaseInitializer>();
    initializer_->delegateForceNeedGameUpdate = std::move(forceUpdate);
    initializer_->delegateOnStartGame = std::move(startGame);
    initializer_->onVersionAccepted = [](const std::string& gameVersion) {
        // The game is looked up when the callback runs, not when it is set, as it may not exist by
        // then. Without a configuration object the version is not recorded, but the save is still
        // requested.
        if (Config* config = RuvOruz::get() ? RuvOruz::cf() : nullptr) config->prevGameVersion = gameVersion;
        if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
    };
    std::string lower = gameName;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    initializer_->onStartInit(lower);
}

void ServiceHooks::updateTrackingStatus() {
    if (GCAnalytics* hub = FacadeAnalyticsHub::ofFacade()) hub->updateTrackingStatus(AdsPrivacyUI::isAdsTrackingAllowed());
    std::optional<std::string> policy = initializer_ ? initializer_->adPolicyJson() : std::nullopt;
    // The view points into the local `policy` string, so it is valid only until this method
    // returns. Before the first fetch there is no initializer, and an empty optional is passed.
    AdPolicy::applyRemoteConfig(policy ? std::optional<std::string_view>(*policy) : std::nullopt);
}

void ServiceHooks::openLink(const std::string& link) {
    if (!UpdateDialogLink::openStoreLink(link)) KVOLogController::logw("The link is not a web link and stays closed");
}

void ServiceHooks::trackStart() {
    if (GCAnalytics* hub = FacadeAnalyticsHub::ofFacade()) hub->trackStart();
}

void ServiceHooks::sendStartEvents() {
    GameEvents::sendEventStartGame();
    GameEvents::sendEventSecondStartGame();
    GameEvents::logDailyGameOpen();
}

void ServiceHooks::logSuccessWatchingRewardAds(int adPlacement) { GameEvents::logSuccessWatchingRewardAds(adPlacement); }

bool ServiceHooks::isRewardAdsAvailable() {
    AdsMgr* ads = AdsMgr::get();
    return ads && ads->isRewardAdsAvailable();
}

void ServiceHooks::showRewardedAds(int adPlacement, std::function<void(bool)> done) {
    // Wrapped so that the caller hears one result even if the ads manager reports several times.
    // Without a manager the result is false, given before this method returns.
    auto end = once(std::move(done));
    AdsMgr* ads = AdsMgr::get();
    if (!ads) {
        end(false);
        return;
    }
    ads->showRewardedAds(AdId::DefaultRewards, end, AdsPlacements::toString(adPlacement));
}

void ServiceHooks::requestRewardAds() {
    if (AdsMgr* ads = AdsMgr::get()) ads->requestRewardAds();
}

// Works like showRewardedAds, but the end carries no result: the caller cannot tell an ad that was
// shown from a missing manager, and goes on in both cases.
void ServiceHooks::showInterstitialAds(int adPlacement, Action done) {
    auto end = once(std::move(done));
    AdsMgr* ads = AdsMgr::get();
    if (!ads) {
        end();
        return;
    }
    ads->showInterstitialAds(AdId::DefaultInterstitial, end, AdsPlacements::toString(adPlacement));
}

bool ServiceHooks::isAdsOpen() { return KVOAdsMgr::isAdsOpen(); }

bool ServiceHooks::takeResumeFromAd() { return KVOAdsMgr::takeResumeFromAd(); }

// Adds the achievement and leaderboard ids to the sets kept by KVOMobileServices, and makes the
// score board the main one.
void ServiceHooks::registerGameServiceIds() {
    const auto achievements = GenAchievement::achievementList();
    const auto boards = GenLeaderboard::leaderboardList();
    const bool iOS = false;
    for (const std::string& id : GameServicesLogic::platformIds(std::span(achievements), iOS))
        KVOMobileServices::achievementIds.insert(id);
    for (const std::string& id : GameServicesLogic::platformIds(std::span(boards), iOS))
        KVOMobileServices::leaderboardIds.insert(id);
    KVOMobileServices::mainLeaderboardId = KVOGame::LEADERBOARD_SCORE();
}

std::string ServiceHooks::leaderboardId(int leaderboardType) {
    // The switch has no default, so a number outside the four types falls through to the empty id
    // below.
    switch (LeaderboardType(leaderboardType)) {
    case LeaderboardType::TYPE_HEIGHT: return KVOGame::LEADERBOARD_HEIGHT();
    case LeaderboardType::TYPE_MONEY: return KVOGame::LEADERBOARD_MONEY();
    case LeaderboardType::TYPE_SCORE: return KVOGame::LEADERBOARD_SCORE();
    case LeaderboardType::TYPE_DIAMOND: return KVOGame::LEADERBOARD_DIAMOND();
    }
    return {};
}

// An index without an achievement gives an empty string, so callers have to check for that before
// using the id.
std::string ServiceHooks::wikiAchievementId(int wikiIndex) { return KVOGame::achievementFor(wikiIndex).value_or(""); }

} // namespace app
