/*
 * Gives a wrecked player a countdown in which to come back for diamonds or a rewarded video.
 * `onShowUpdate()` records the position and sets the texts, `onShowLateUpdate()` starts the
 * countdown and `onFrame()` drives it. The ways out are paying, watching the video to the end, or
 * `onClickClose()`, which an expired timer also calls. Each handler stops the timer first, so it
 * cannot run out and close the panel during a choice already made.
 */
#include "game/screens/dialogs/RespawnUI.h"

#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/state/EventSpendOn.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <algorithm>
#include <limits>
#include <string>

MULVER_REGISTER_COMPONENT(RespawnUI)

namespace {

GameScreenServices& services() { return GameScreenServices::get(); }

void forceSave() {
    if (auto* facade = RuvOruz::get()) facade->forceSave();
}

/// The HUD's stuck button and compass are off while the Mulver is wrecked.
void resetHudPlay() {
    if (auto* hud = GameActions::find()) {
        hud->updateBtnStackVisibility(false);
        hud->disableCompas();
    }
}

// Replaces only the first mark: "Pay %1%" with 15 gives "Pay 15". A text without the mark comes
// back unchanged.
std::string replaced(std::string text, const std::string& mark, const std::string& value) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

} // namespace

void RespawnUI::describe(platform::Describe<RespawnUI>& d) {
    d.field("timerSprite", &RespawnUI::timerSprite)
        .field("timeInSec", &RespawnUI::timeInSec)
        .field("startCostOfLife", &RespawnUI::startCostOfLife)
        .field("btnBuyNewLife", &RespawnUI::btnBuyNewLife)
        .field("btnWatchAds", &RespawnUI::btnWatchAds)
        .field("lEndText", &RespawnUI::lEndText)
        .field("lDiamondCost", &RespawnUI::lDiamondCost);
    d.handler("onClickedBuyNewLife", &RespawnUI::onClickedBuyNewLife)
        .handler("onClickedWatchAds", &RespawnUI::onClickedWatchAds);
}

RespawnUI* RespawnUI::create() { return KVOGuiPanelInterface::create<RespawnUI>("NEWUI/RespawnUI", "RespawnUI"); }

std::int32_t RespawnUI::getCostOfLife() const {
    // The count comes from the preference store: a broken value must not overflow the price.
    const std::int64_t deaths = std::max<std::int64_t>(1, KVO::settingsGet(DEATHS_KEY, 1));
    // A start cost of 5 and a stored count of 3 give 15; a stored 0 or less counts as 1. The
    // product is formed in 64 bits and capped before it is narrowed.
    return std::int32_t(
        std::min<std::int64_t>(std::int64_t(startCostOfLife) * deaths, std::numeric_limits<std::int32_t>::max()));
}

bool RespawnUI::isDiamondButtonAvailable() const {
    return RuvOruz::getDiamonds() >= getCostOfLife() &&
           AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_RESQUE_MULVER_BY_DIAMONDS);
}

bool RespawnUI::isAdsButtonAvailable() const {
    return KVOConst::isInternetConnection && RuvOruz::hooks().isRewardAdsAvailable() &&
           AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_RESQUE_MULVER_BY_WATCHING);
}

void RespawnUI::onShowUpdate() {
    resetHudPlay();
    // A boss with life left is restored to full, so 30 of 100 becomes 100; one at 0 stays at 0.
    if (RuvOruz::activeBossLife > 0) RuvOruz::activeBossLife = RuvOruz::maxBossLife;
    RuvOruz::isBossMode = false;
    AdPolicy::onPlayerDied();
    // The position is kept from this moment because both rescues hand it to `buyNewLife()` later.
    const platform::Vec2 at = services().mulverPosition();
    activePlayerPosX = at.x;
    activePlayerPosY = at.y;
    resetHudPlay();
    if (auto* label = lDiamondCost.get())
        label->setText(replaced(KVOLoc::Get("respawnui_for_diamonds"), "%1%", std::to_string(getCostOfLife())));
    if (auto* label = lEndText.get())
        label->setText(KVOLoc::Get(isDiamondButtonAvailable() || isAdsButtonAvailable() ? "respawnui_desc"
                                                                                        : "respawnui_desc_no_respawn"));
}

void RespawnUI::onShowLateUpdate() {
    stopTimer();
    recountAgain();
    forceSave();
}

void RespawnUI::recountAgain() {
    platform::SceneObject* pay = btnBuyNewLife.get();
    platform::SceneObject* video = btnWatchAds.get();
    if (pay) pay->setActive(isDiamondButtonAvailable());
    if (video) video->setActive(isAdsButtonAvailable());
    // Placement reads `activeSelf()`, so it must follow the two `setActive()` calls.
    placeButtons(pay, video);
    if (auto* ring = timerSprite.get()) ring->fillAmount = 1;
    // The timer is started in milliseconds while `timeInSec` is in seconds: 10 becomes 10000.
    startTimer(timeInSec * 1000);
}

/// The two buttons stand side by side as designed; a lone one stands in the middle.
void RespawnUI::placeButtons(platform::SceneObject* pay, platform::SceneObject* video) {
    const bool together = pay && video && pay->activeSelf() && video->activeSelf();
    for (platform::SceneObject* button : {pay, video}) {
        if (!button) continue;
        // The designed x is stored at the first sight of a button, before it is ever moved. Read
        // later, it could be the 0 of a button that once stood alone, and the pair would overlap.
        const auto remembered = designX.find(button);
        const float x =
            remembered != designX.end() ? remembered->second : (designX[button] = button->localPosition().x);
        button->setLocalPosition({together ? x : 0.f, button->localPosition().y});
    }
}

void RespawnUI::onFrame() { updateTimer(); }

void RespawnUI::onTimerUpdate(float toEnd) {
    // With 4 of 10 seconds left the ring is 0.4 full. A negative rest counts as 0, and a zero
    // duration skips the division.
    if (auto* ring = timerSprite.get()) ring->fillAmount = timeInSec > 0 ? std::max(0.f, toEnd) / timeInSec : 0;
}

void RespawnUI::onTimerEnd() {
    if (auto* ring = timerSprite.get()) ring->fillAmount = 0;
    onClickClose();
}

void RespawnUI::onClickedBuyNewLife() {
    stopTimer();
    // The cost is taken before the count is raised: at a start cost of 5 and a count of 3 the
    // player pays 15, and the next price is 20.
    const std::int32_t cost = getCostOfLife();
    RuvOruz::addDiamonds(-std::int64_t(cost), EventSpendOn::Spend_Respawn);
    forceSave();
    AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_RESQUE_MULVER_BY_DIAMONDS);
    const std::int32_t deaths = std::max(1, KVO::settingsGet(DEATHS_KEY, 1));
    KVO::settingsSave(DEATHS_KEY, deaths + 1);
    KVO::settingsSave(DEATHS_DAY_KEY, KVOUtils::getTodaysDay());
    onHide();
    services().buyNewLife(0, activePlayerPosX, activePlayerPosY);
}

void RespawnUI::onClickedWatchAds() {
    stopTimer();
    KVOUtils::updateTime(0);
    // Hidden so that it cannot be pressed again while the video is pending; `recountAgain()`
    // decides afresh whether to show it.
    if (auto* btn = btnWatchAds.get()) btn->setActive(false);
    auto* facade = RuvOruz::get();
    if (!facade) {
        recountAgain();
        return;
    }
    // The callback may arrive after the panel is gone, so it holds a `Ref` and does nothing when
    // that is empty.
    facade->onShowRewardAds(AdsPlacements::RewardAds_Respawn, [self = platform::Ref<RespawnUI>(this)](bool watched) {
        auto* dialog = self.get();
        if (!dialog) return;
        // An unfinished video is not counted as a use and restarts the full countdown.
        if (!watched) {
            dialog->recountAgain();
            return;
        }
        dialog->onHide();
        AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_RESQUE_MULVER_BY_WATCHING);
        services().buyNewLife(1, dialog->activePlayerPosX, dialog->activePlayerPosY);
    });
}

void RespawnUI::onClickClose() {
    stopTimer();
    services().restartAfterDeath();
    TulvoPanel::onClickClose();
    forceSave();
    KVOUtils::updateTime(0);
    // `ended` captures nothing of the panel, which is already closed when it runs. The time scale
    // stays 0 until then, so without a facade it is called directly; otherwise the game would stay
    // frozen.
    auto ended = [] {
        KVOUtils::updateTime(1);
        services().resumeGame();
        forceSave();
    };
    if (auto* facade = RuvOruz::get())
        facade->onShowInterstitialAds(ended, AdsPlacements::InterstitialAds_Respawn);
    else
        ended();
}
