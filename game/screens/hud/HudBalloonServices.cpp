/*
 * Passes the reward balloons' requests on to the game's shared services, keeping no state of its
 * own. The daily cap is checked and counted under one key, so both must go on naming the same one.
 * Callbacks are handed along rather than stored here.
 */
#include "game/screens/hud/HudBalloonServices.h"

#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/state/RuvOruz.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <utility>

bool HudBalloonServices::canShowBalloonToday() {
    return AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_BALLOON_REWARDS_DAILY);
}

void HudBalloonServices::countBalloonReward() {
    AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_BALLOON_REWARDS_DAILY);
}

bool HudBalloonServices::isRewardAdAvailable() { return GameScreenServices::get().isRewardAdAvailable(); }

void HudBalloonServices::requestRewardAd() {
    if (auto* ads = AdsMgr::get()) ads->requestRewardAd(50);
}

void HudBalloonServices::showRewardAd(std::function<void(bool watched)> done) {
    // Without the facade the caller still gets an answer, false, so a balloon waiting for the ad's
    // outcome is not left hanging. `done` is moved only in the first branch.
    if (auto* facade = RuvOruz::get())
        facade->onShowRewardAds(AdsPlacements::RewardAds_Balloon, std::move(done));
    else if (done)
        done(false);
}

void HudBalloonServices::pauseGame() { GameScreenServices::get().pauseGame(); }

void HudBalloonServices::resumeGame() { GameScreenServices::get().resumeGame(); }

std::string HudBalloonServices::text(std::string_view key) { return KVOLoc::Get(key); }

void HudBalloonServices::askYesNo(const std::string& title, const std::string& message,
                                  std::function<void(bool yes)> answer) {
    // The dialog takes the message before the title, the reverse of this method's order. Only
    // DialogOK counts as yes.
    DialogUtils::showDialogYesNo(message, title, [answer = std::move(answer)](int, KVODialogButtonType button) {
        if (answer) answer(button == KVODialogButtonType::DialogOK);
    });
}

void HudBalloonServices::showReward(std::string_view label, const GlobalRewardItems& reward,
                                    std::function<void()> closed) {
    GameScreenServices::get().showReward(std::string(label), reward, std::move(closed));
}
