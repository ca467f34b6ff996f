/*
 * Runs the in-game HUD: its message queue, warnings, popup, compass, boss bar and the buttons that
 * open dialogs. customUpdate refreshes texts, bars, badge and the popup countdown, while onUpdate
 * handles what must follow each frame, such as rising messages, the balloon and the boss bar.
 * Messages wait in actionArray until one of the cloned labels is free. Button handlers mostly
 * pause the game, open a dialog and hand it a callback that resumes; a path that fails to open the
 * dialog has to resume itself. Many callbacks look the HUD up with find instead of keeping a
 * pointer.
 */
#include "game/screens/hud/GameActions.h"

#include "framework/facade/KVO.h"
#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/dialogs/BaseBuildDialog.h"
#include "game/screens/dialogs/MapActions.h"
#include "game/screens/dialogs/PauseActions.h"
#include "game/screens/dialogs/PlayerCompasPanelActions.h"
#include "game/screens/dialogs/TeleportToBaseActions.h"
#include "game/screens/hud/AchievementPanelScript.h"
#include "game/screens/hud/ConsoleTextScript.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/screens/hud/HudBalloonServices.h"
#include "game/screens/hud/PlayerCompasScript.h"
#include "game/screens/hud/RefreshableABScript.h"
#include "game/screens/hud/SlotValues.h"
#include "game/screens/hud/SpecialUserPacks.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/CombatLogic.h"
#include "game/world/bases/BuildBaseScript.h"
#include "game/world/scenery/balloons/BalloonController.h"
#include "platform/core/Random.h"
#include "platform/input/Key.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/PurchaseLogic.h"

#include <algorithm>
#include <string>
#include <utility>

MULVER_REGISTER_COMPONENT(GameActions)

namespace {

GameScreenServices& services() { return GameScreenServices::get(); }

float timeScale() { return platform::frameTime().timeScale; }

void forceSave() {
    if (auto* facade = RuvOruz::get()) facade->forceSave();
}

void resume() { services().resumeGame(); }

/// Minutes the daily offer waits after the first start.
constexpr std::int64_t DAILY_OFFER_AFTER_MINUTES = 1400;

} // namespace

void GameActions::describe(platform::Describe<GameActions>& d) {
    d.field("badgeGameObj", &GameActions::badgeGameObj)
        .field("gameActionsScript", &GameActions::gameActionsScript)
        .field("bossLife", &GameActions::bossLife)
        .field("tvActionLabel", &GameActions::tvActionLabel)
        .field("tvHeight", &GameActions::tvHeight)
        .field("tvBackpack", &GameActions::tvBackpack)
        .field("compasScriptObj", &GameActions::compasScriptObj)
        .field("achevementDialog", &GameActions::achevementDialog)
        .field("btnStack", &GameActions::btnStack)
        .field("btnBackpack", &GameActions::btnBackpack)
        .field("lRewardText", &GameActions::lRewardText)
        .field("btnRewardAds", &GameActions::btnRewardAds)
        .field("specialPacksScript", &GameActions::specialPacksScript)
        .field("btnShoop", &GameActions::btnShoop)
        .field("btnBuild", &GameActions::btnBuild)
        .field("btnCompasChild", &GameActions::btnCompasChild)
        .field("messagesPassBetween", &GameActions::messagesPassBetween)
        .field("messagesStayBelow", &GameActions::messagesStayBelow);
    d.handler("onClickedPause", &GameActions::onClickedPause)
        .handler("onShowMap", &GameActions::onShowMap)
        .handler("onClickedOpenShop", &GameActions::onClickedOpenShop)
        .handler("onClickedUserPanel", &GameActions::onClickedUserPanel)
        .handler("onClickedOpenDiamonds", &GameActions::onClickedOpenDiamonds)
        .handler("onClickedOpenBuyLife", &GameActions::onClickedOpenBuyLife)
        .handler("onClickedOpenBuyFuel", &GameActions::onClickedOpenBuyFuel)
        .handler("onClickedRewardAds", &GameActions::onClickedRewardAds)
        .handler("onBuildButton", &GameActions::onBuildButton)
        .handler("onChangeCompasState", &GameActions::onChangeCompasState)
        .handler("onShowTeleportScript", &GameActions::onShowTeleportScript)
        .handler("onClickedPack1", &GameActions::onClickedPack1)
        .handler("onClickedPack2", &GameActions::onClickedPack2)
        .handler("onClickedPack3", &GameActions::onClickedPack3);
}

GameActions* GameActions::create() {
    return KVOGuiPanelInterface::create<GameActions>("NEWUI/GameActions", "GameActions");
}

// Null when no UI of that name exists or it is another type, so callers test the result before
// use.
GameActions* GameActions::find() { return dynamic_cast<GameActions*>(KVO::findUI("GameActions")); }

void GameActions::showActionAs(const std::string& text, ActionTextType type, bool timeout) {
    // The repost passes false, so a delayed message is not delayed again on its second arrival.
    if (timeout) {
        KVOThread::onPostStart(RuvOruz::get(), MESSAGE_DELAY_MS, [text, type] {
            if (auto* hud = find()) hud->showActionAs(text, type, false);
        });
        return;
    }
    // Messages raised while time is almost stopped are dropped, not kept for later. A delayed one
    // is tested when its delay has passed.
    if (timeScale() < 0.1f) return;
    actionArray.push_back({text, type});
}

void GameActions::clearTexts() {
    actionArray.clear();
    for (auto& label : arrayActionLabel)
        if (auto* l = label.get()) l->clear();
}

void GameActions::makeMessageLabels() {
    arrayActionLabel.clear();
    auto* templateLabel = tvActionLabel.get();
    if (!templateLabel) return;
    // The label's text may stand on a child of the animated object that carries the message script.
    platform::SceneObject* labelObject = &templateLabel->object();
    // Only the object itself and its direct parent are searched for the script; if neither has it,
    // the copies below are skipped and no message is shown.
    if (!labelObject->get<ConsoleTextScript>() && labelObject->parent() &&
        labelObject->parent()->get<ConsoleTextScript>())
        labelObject = labelObject->parent();
    for (int i = 0; i < MESSAGE_LABELS; ++i) {
        auto& copy = platform::clone(*labelObject, &object());
        copy.setLocalScale({1, 1});
        auto* console = copy.get<ConsoleTextScript>();
        if (!console) continue;
        console->isWorking = false;
        arrayActionLabel.emplace_back(console);
    }
}

void GameActions::updateActionTextAnimation() {
    // At most one message starts per call, and with every label busy the queue simply waits for
    // the next refresh.
    if (timeScale() < 0.1f || arrayActionLabel.empty() || actionArray.empty()) return;
    for (auto& ref : arrayActionLabel) {
        auto* label = ref.get();
        if (!label || label->isWorking) continue;
        ActionText next = std::move(actionArray.front());
        actionArray.pop_front();
        label->start(next.text, Config::ACTION_TEXT_COLORS.at(std::size_t(next.textType)));
        // The order matters: fitting can shrink the text and so change the height that stacking
        // measures, and stacking lifts older messages, which may push them over the ceiling.
        fitBetweenControls(*label);
        stackMessagesAbove(*label);
        sendOffRisenMessages();
        return;
    }
}

void GameActions::sendOffRisenMessages() {
    for (auto& ref : arrayActionLabel) {
        auto* message = ref.get();
        if (!message || !message->isShown()) continue;
        const platform::Rect text = message->shownText();
        if (text.yMax() > messageCeiling(text)) message->leave();
    }
}

float GameActions::messageCeiling(const platform::Rect& text) const {
    // Without a UI root or a control overhead the ceiling stays infinite and the message rises to
    // its animation's end.
    float ceiling = std::numeric_limits<float>::infinity();
    if (auto* root = platform::UIRoot::of(object()))
        ceiling = root->object().localToWorld().apply({0, root->rect().yMax()}).y - MESSAGE_MARGIN;
    for (auto& ref : messagesStayBelow) {
        auto* control = ref.get();
        if (!control || !control->object().activeInHierarchy()) continue;
        const platform::Rect box = control->worldRect();
        // Only a control that shares some width with the text counts. Text from 150 to 400 meets a
        // box from 100 to 200, but text starting at 200 just touches it and passes.
        if (box.x < text.xMax() && text.x < box.xMax()) ceiling = std::min(ceiling, box.y - MESSAGE_MARGIN);
    }
    return ceiling;
}

/// Messages rise at one speed, so one lifted clear of the newer message below it stays clear while both rise.
void GameActions::stackMessagesAbove(ConsoleTextScript& newest) {
    std::vector<ConsoleTextScript*> older;
    for (auto& ref : arrayActionLabel)
        if (auto* label = ref.get(); label && label != &newest && label->isShown()) older.push_back(label);
    // Sorted from the lowest up, because each lifted message becomes the floor of the next. With a
    // spacing of 10 and a newest top of 50, a message at 40 to 80 moves to 60 to 100, and one at
    // 70 to 110 then moves to 110 to 150.
    std::sort(older.begin(), older.end(),
              [](ConsoleTextScript* a, ConsoleTextScript* b) { return a->textBottom() < b->textBottom(); });
    float floor = newest.textTop();
    for (auto* label : older) {
        if (const float overlap = floor + MESSAGE_SPACING - label->textBottom(); overlap > 0) label->raiseText(overlap);
        floor = label->textTop();
    }
}

/// The controls left of the HUD's middle bound the message on the left, the others on the right; hidden ones
/// leave the way free.
void GameActions::fitBetweenControls(ConsoleTextScript& message) {
    // An unbounded side stays infinite, which fitWithin accepts: with both open the text keeps its
    // designed width.
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    for (auto& ref : messagesPassBetween) {
        auto* control = ref.get();
        if (!control || !control->object().activeInHierarchy()) continue;
        const platform::Rect box = control->rectInParent();
        // A control centred exactly on 0 bounds the right side. The innermost edge on each side
        // wins.
        if (box.center().x < 0)
            left = std::max(left, box.xMax() + MESSAGE_MARGIN);
        else
            right = std::min(right, box.x - MESSAGE_MARGIN);
    }
    message.fitWithin(left, right);
}

void GameActions::showAchievementDialog(MineralType minType) {
    if (int(minType) >= 40) return;
    auto* popup = achevementDialog.get();
    if (!popup) return;
    // A popup already up is hidden first and the call is repeated after the delay; forceHide
    // clears the visible flag at once, so the repeat gets through unless another popup opened
    // meanwhile.
    if (popup->isVisible()) {
        popup->forceHide();
        KVOThread::onPostStart(this, MESSAGE_DELAY_MS, [this, minType] { showAchievementDialog(minType); });
        return;
    }
    // Stops the mission countdown in customUpdate until popupEnded allows it again.
    canShow = false;
    popup->setMineralType(minType);
    popup->endDelegate = [this](const std::any&) { popupEnded(); };
    popup->showPanelAs(PanelType::PANEL_ACHIEVEMENT);
}

void GameActions::popupEnded() {
    if (auto* popup = achevementDialog.get()) popup->object().setActive(false);
    // A full countdown starts over, so a mission popup does not follow straight after this one.
    timeToShowAchievePanel = POPUP_COUNTDOWN;
    canShow = true;
}

void GameActions::tryShowMissionPopup() {
    if (RuvOruz::isBossMode) return;
    auto* popup = achevementDialog.get();
    if (!popup) return;
    // The first mission type that can be closed is enough, as the popup does not say which one it
    // is. When there is none, the countdown stays below zero and the search repeats on each
    // refresh.
    for (int type = 0; type < MISSION_TYPES; ++type) {
        if (!services().canCloseMission(type)) continue;
        canShow = false;
        popup->endDelegate = [this](const std::any&) { popupEnded(); };
        popup->showPanelAs(PanelType::PANEL_MISSION);
        return;
    }
}

void GameActions::updateBtnStackVisibility(bool isBtnVisible) {
    if (auto* btn = btnStack.get(); btn && btn->activeSelf() != isBtnVisible) btn->setActive(isBtnVisible);
}

void GameActions::showShoopButton() {
    if (auto* btn = btnShoop.get()) btn->setActive(true);
    isInBase = true;
}

void GameActions::hideShoopButton() {
    if (auto* btn = btnShoop.get()) btn->setActive(false);
    isInBase = false;
}

void GameActions::showBuildButton(bool isVisible, platform::SceneObject* gameObj) {
    if (!gameObj) {
        if (auto* btn = btnBuild.get()) btn->setActive(false);
        baseToBuild = nullptr;
        return;
    }
    auto* site = gameObj->get<BuildBaseScript>();
    baseToBuild = site;
    // A finished base offers the shop instead of building; baseToBuild still points to it, and
    // onBuildButton refuses it by the same flag.
    if (site && site->isAlreadyBuild) {
        if (auto* btn = btnBuild.get()) btn->setActive(false);
        showShoopButton();
        return;
    }
    if (auto* btn = btnBuild.get()) btn->setActive(isVisible);
}

void GameActions::showBossLife() {
    auto* bar = bossLife.get();
    // onUpdate calls this on every frame of the fight; the test for an active bar lets the slide
    // and restartBoss run once per appearance.
    if (!bar || bar->activeSelf() || RuvOruz::activeBossLife <= 0) return;
    // A value of 2 or more keeps the bar away; onAwake uses the same limit when it refills the
    // boss life.
    if (auto* save = RuvOruz::game(); save && save->isBossDead > 1) return;
    bar->setActive(true);
    if (auto* slide = bar->get<platform::TweenPosition>()) {
        slide->resetToBeginning();
        slide->setEnabled(true);
        slide->playForward();
    }
    services().restartBoss();
}

void GameActions::hideBossLife() {
    if (auto* bar = bossLife.get(); bar && bar->activeSelf()) bar->setActive(false);
}

void GameActions::onClickedBalloon(int balloonID) {
    if (auto* balloons = balloonCtrl.get()) balloons->onClickedBalloon(balloonID);
}

void GameActions::updateSpecialPacks() {
    if (auto* packs = specialPacksScript.get()) packs->updatePacks();
}

void GameActions::enableCompasAnim(CompasType type) {
    auto* compas = compasScriptObj.get();
    if (!compas) return;
    // The compass gets its target type and the player object before it is enabled, so its first
    // update does not work with old ones.
    compas->playerObj = services().mulverObject();
    compas->compasType = type;
    compas->isEnabledCompas = true;
    compas->setEnabled(true);
    compas->object().setActive(true);
    if (auto* spin = btnCompasChild.get()) {
        spin->setEnabled(true);
        spin->playForward();
    }
}

void GameActions::disableCompas() {
    services().releaseArrows();
    auto* compas = compasScriptObj.get();
    if (!compas) return;
    compas->object().setActive(false);
    if (auto* spin = btnCompasChild.get()) spin->setEnabled(false);
    // onShowUpdate reads this flag, so a compass switched off here stays off when the HUD is shown
    // again.
    compas->isEnabledCompas = false;
}

void GameActions::onChangeCompasState() {
    services().releaseArrows();
    auto* compas = compasScriptObj.get();
    if (!compas) return;
    // A running compass is switched off with no dialog and no pause; only switching on opens the
    // chooser.
    if (compas->isEnabledCompas) {
        disableCompas();
        return;
    }
    services().pauseGame();
    auto* chooser = PlayerCompasPanelActions::create();
    if (!chooser) {
        resume();
        return;
    }
    chooser->setDelegate([](int, KVODialogButtonType) { resume(); });
    chooser->onShow();
}

void GameActions::onClickedPause() {
    forceSave();
    services().pauseGame();
    // No delegate is set, so nothing in this class resumes the game after the pause dialog.
    if (auto* pause = PauseActions::create()) pause->onShow();
}

void GameActions::onShowMap() {
    services().pauseGame();
    services().setTileGridVisible(false);
    forceSave();
    auto* map = MapActions::create();
    if (!map) {
        services().setTileGridVisible(true);
        resume();
        return;
    }
    map->setDelegate([](int, KVODialogButtonType) {
        KVOUtils::updateTime(0);
        // Runs after the ad, or directly when there is no facade, so the grid and the game return
        // on either path.
        auto ended = [] {
            services().setTileGridVisible(true);
            resume();
        };
        if (auto* facade = RuvOruz::get())
            facade->onShowInterstitialAds(ended, AdsPlacements::InterstitialAds_Map);
        else
            ended();
    });
    map->onShowMap();
}

void GameActions::onClickedOpenShop() {
    services().pauseGame();
    forceSave();
    services().openShop([] {
        KVOUtils::updateTime(0);
        // A second save, since the slot may have changed in the shop; it comes before play goes
        // on.
        forceSave();
        resume();
    });
}

void GameActions::onClickedUserPanel() {
    services().pauseGame();
    forceSave();
    services().openUserPanel(-1, [] {
        KVOUtils::updateTime(0);
        resume();
    });
}

void GameActions::onClickedOpenDiamonds() {
    services().pauseGame();
    forceSave();
    services().openDiamondShop(resume);
}

void GameActions::onClickedOpenBuyLife() {
    services().pauseGame();
    services().releaseArrows();
    forceSave();
    services().openRefill(1);
}

void GameActions::onClickedOpenBuyFuel() {
    services().pauseGame();
    services().releaseArrows();
    forceSave();
    services().openRefill(0);
}

void GameActions::onClickedRewardAds() {
    // Hidden before the ad is requested so that a second tap cannot ask for another;
    // updateAdsVisibility decides again at the end.
    if (auto* btn = btnRewardAds.get()) btn->setActive(false);
    services().pauseGame();
    forceSave();
    auto* facade = RuvOruz::get();
    if (!facade) {
        resume();
        return;
    }
    facade->onShowRewardAds(AdsPlacements::RewardAds_Game, [](bool watched) {
        if (watched) {
            services().pauseGame();
            // Counted before updateAdsVisibility runs below, so the button already follows the new
            // daily count.
            AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY);
            // resume is handed over as a callback here, so this branch does not resume the game
            // itself.
            services().showReward(
                std::string(EventSpendOn::Earn_AdsReward),
                GlobalRewardItems::create(Config::DIAMOND_FOR_ADS, "diament", RewardType::REWARD_COINS), resume);
        } else {
            resume();
        }
        if (auto* hud = find()) hud->updateAdsVisibility();
    });
}

void GameActions::onBuildButton() {
    auto* site = baseToBuild.get();
    if (!site || site->isAlreadyBuild) return;
    forceSave();
    services().pauseGame();
    // The site may disappear while the dialog is open, so the answer checks the Ref again.
    platform::Ref<BuildBaseScript> siteRef = site;
    auto answered = [siteRef](int, KVODialogButtonType answer) {
        auto* base = siteRef.get();
        if (answer != KVODialogButtonType::DialogOK || !base) {
            resume();
            return;
        }
        if (services().buildBase(*base)) {
            // Passing null also clears baseToBuild, so the button cannot act on the finished site.
            if (auto* hud = find()) hud->showBuildButton(false, nullptr);
            resume();
            forceSave();
            return;
        }
        // The build failed: if the diamonds suffice, money is named as short; otherwise the
        // message names diamonds, even when both are lacking.
        const char* message =
            services().baseHasEnoughDiamonds(*base) ? "loc_not_money_enough_msg" : "loc_not_diamonds_enough_msg";
        DialogUtils::showOKDialog(KVOLoc::Get(message), KVOLoc::Get("dialog_title_message"),
                                  [](int, KVODialogButtonType) { resume(); });
    };
    auto* dialog = BaseBuildDialog::create();
    if (!dialog) {
        resume();
        return;
    }
    dialog->setDelegate(answered);
    dialog->onShowFor(*site);
}

void GameActions::onShowTeleportScript() {
    services().pauseGame();
    auto* list = TeleportToBaseActions::create();
    if (!list) {
        resume();
        return;
    }
    list->setDelegate([](int, KVODialogButtonType) { resume(); });
    list->onShow();
}

void GameActions::onClickedPack1() {
    if (auto* packs = specialPacksScript.get()) packs->onClickedPack1();
}

void GameActions::onClickedPack2() {
    if (auto* packs = specialPacksScript.get()) packs->onClickedPack2();
}

void GameActions::onClickedPack3() {
    if (auto* packs = specialPacksScript.get()) packs->onClickedPack3();
}

void GameActions::showDailyPack(int packIndex) {
    // There is no pauseGame here, unlike in the button handlers; checkDailyOffer calls
    // updateTime(0) before it.
    forceSave();
    services().openSpecialPack(packIndex, [] {
        if (auto* hud = find()) hud->updateSpecialPacks();
        resume();
    });
}

void GameActions::showPack1() { showDailyPack(0); }

void GameActions::showPack2() { showDailyPack(1); }

void GameActions::showBigPack3() {
    forceSave();
    services().openSpecialOffer([] {
        if (auto* hud = find()) hud->updateSpecialPacks();
        resume();
    });
}

void GameActions::checkDailyOffer() {
    if (services().isAnyTutorialOpened()) return;
    const std::int64_t now = KVOUtils::getTimeInMinutesAsInt();
    // With a first start at minute 10000 the offer opens at minute 11400. A missing start time
    // reads as 0, so the current minute alone is compared.
    if (now - std::int64_t(KVO::settingsGet("firstMulverGameOpenTime", 0)) < DAILY_OFFER_AFTER_MINUTES) return;
    const std::int32_t today = KVOUtils::getTodaysDay();
    if (KVO::settingsGet("showSpecialToday", -1) == today) return;
    // Stored before the roll, so a day on which no pack is chosen is used up as well.
    KVO::settingsSave("showSpecialToday", today);
    const int roll = platform::Random::shared().range(0, 300);
    auto* packs = specialPacksScript.get();
    auto owned = [&](const std::string& id) { return packs && packs->wasProductAlreadyBought(id); };
    const int pack =
        PurchaseLogic::chooseDailyPack(roll, owned(KVOGame::IAP_MONEY_SPECIAL_1_SKI()),
                                       packs && packs->isSecondPackOwned(), owned(KVOGame::IAP_MONEY_SPECIAL_3_SKI()));
    // 0 means no offer, 1 and 2 name the first two packs, and any other number opens the big one.
    if (pack == 0) return;
    KVOUtils::updateTime(0);
    if (pack == 2)
        showPack2();
    else if (pack == 1)
        showPack1();
    else
        showBigPack3();
}

void GameActions::updateText() {
    if (auto* save = RuvOruz::game(); save && tvHeight) {
        if (save->activeHeight != shownHeight) {
            shownHeight = save->activeHeight;
            const std::int64_t h = std::int32_t(shownHeight);
            // The sign is turned round for display: 120 shows as "-120 M", -5 as "5 M" and 0 as "0
            // M".
            tvHeight->setText(h > 0 ? "-" + std::to_string(h) + " M" : std::to_string(-h) + " M");
        }
    }
    if (auto* save = RuvOruz::game(); save && tvBackpack) {
        const std::int32_t count = RuvOruz::get() ? RuvOruz::get()->numberOfBackpackMinerals() : 0;
        const std::int32_t capacity = save->activeMaxMineralsNumber;
        if (count != shownBackpack || capacity != shownBackpackMax) {
            shownBackpack = count;
            shownBackpackMax = capacity;
            tvBackpack->setText(std::to_string(count) + "/" + std::to_string(capacity));
        }
    }
    updateActionTextAnimation();
}

void GameActions::checkBarsState() {
    if (!services().isGameRunning()) return;
    auto* save = RuvOruz::game();
    const float* life = save ? slotValue(save->activeProgressBars, 0) : nullptr;
    const float* fuel = save ? slotValue(save->activeProgressBars, 1) : nullptr;
    const float* maxLife = save ? slotValue(save->maxProgressBars, 0) : nullptr;
    const float* maxFuel = save ? slotValue(save->maxProgressBars, 1) : nullptr;
    if (!life || !fuel || !maxLife || !maxFuel) return;
    const float frame = platform::frameTime().deltaTime;
    // Each refresh adds one frame's time, not the time since the last refresh, so WARNING_REPEAT
    // counts summed frame times and not clock seconds.
    if (timeoutForChecking > 0) timeoutForChecking += frame;
    // Zero means ready to warn. A warning makes the timer positive, which blocks both checks until
    // it passes WARNING_REPEAT and is set back to 0.
    if (timeoutForChecking <= 0) {
        bool warned = false;
        if (CombatLogic::isBelowWarningLevel(*maxLife, *life)) {
            showActionAs(KVOLoc::Get("action_low_life"), ActionTextType::ACTION_ERROR, false);
            timeoutForChecking += frame;
            warned = true;
        }
        if (CombatLogic::isBelowWarningLevel(*maxFuel, *fuel)) {
            showActionAs(KVOLoc::Get("action_low_fuel"), ActionTextType::ACTION_ERROR, false);
            timeoutForChecking += frame;
            warned = true;
            if (timeScale() > 0 && !services().isAnyTutorialOpened()) services().offerLowFuelTutorial();
        }
        if (warned) {
            // Every third round of warnings makes a sound: with valToSound at 0, 3, 6 and so on.
            if (valToSound % 3 == 0) services().playLowFuel();
            ++valToSound;
        }
    }
    if (timeoutForChecking > WARNING_REPEAT) timeoutForChecking = 0;
}

void GameActions::updateAdsVisibility() {
    auto* btn = btnRewardAds.get();
    if (!btn) return;
    btn->setActive(AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY) &&
                   services().isRewardAdAvailable());
}

void GameActions::onRewardedAdsIsUpdated() {
    // An available ad does not show the button by itself; the daily count still has a say. A lost
    // ad hides it at once.
    if (services().isRewardAdAvailable())
        updateAdsVisibility();
    else if (auto* btn = btnRewardAds.get())
        btn->setActive(false);
}

void GameActions::onAwake(KVOData*) {
    updateNumberPerSecond = 4;
    updateText();
    // The labels have to exist before updateText can start a message; the call above runs with
    // none and starts nothing.
    makeMessageLabels();
    hideBossLife();
    if (auto* btn = btnShoop.get()) btn->setActive(false);
    showBuildButton(false, nullptr);
    if (auto* compas = compasScriptObj.get()) compas->object().setActive(false);
    // With isBossDead below 2 the boss gets its full life back whenever this HUD awakes.
    if (auto* save = RuvOruz::game(); save && save->isBossDead < 2) RuvOruz::activeBossLife = RuvOruz::maxBossLife;
    if (auto* btn = btnRewardAds.get()) btn->setActive(false);
    services().addRewardedListener(this);
    if (auto* label = lRewardText.get()) label->setText("+" + std::to_string(Config::DIAMOND_FOR_ADS));
    balloonCtrl = object().get<BalloonController>();
    // The callback is shared by all balloons and can outlive this HUD, so it finds the current one
    // on each tap.
    BalloonObject::onTapped = [](int balloonID) {
        if (auto* hud = find()) hud->onClickedBalloon(balloonID);
    };
    if (auto* balloons = balloonCtrl.get()) {
        if (!balloons->services) balloons->services = std::make_shared<HudBalloonServices>();
        balloons->createBalloon();
    }
}

void GameActions::onShowUpdate() {
    if (auto* compas = compasScriptObj.get()) compas->object().setActive(compas->isEnabledCompas);
    canShow = true;
    if (auto* popup = achevementDialog.get()) {
        // Deactivated first, so forceHide only clears the visible flag and triggers no hide
        // animation on an inactive object.
        popup->object().setActive(false);
        popup->forceHide();
    }
    updateBtnStackVisibility(false);
    clearTexts();
    forceUpdate();
    updateAdsVisibility();
    updateSpecialPacks();
    if (!services().isAnyTutorialOpened())
        KVOSyncThread::onPostStart(DAILY_OFFER_DELAY_MS, [] {
            // The HUD may be gone or hidden once the delay is over; then the offer is left to a
            // later show.
            if (auto* hud = find(); hud && hud->object().activeInHierarchy()) hud->checkDailyOffer();
        });
}

void GameActions::onUpdate() {
    // While time is nearly stopped this handler moves nothing, so messages, balloon and boss bar
    // keep their state.
    if (timeScale() < 0.1f) return;
    sendOffRisenMessages();
    if (auto* balloons = balloonCtrl.get()) {
        balloons->updateBalloon(platform::frameTime().deltaTime);
#ifdef MULVER_DEV_KEYS
        // A balloon now, without its wait.
        if (KVOUtils::GetKeyDown(int(platform::Key::V))) balloons->playEditorBalloon();
#endif
    }
    if (RuvOruz::isBossMode && RuvOruz::activeBossLife > 0)
        showBossLife();
    else
        hideBossLife();
}

void GameActions::customUpdate() {
    // Without this a hidden HUD would keep queueing warnings and counting down to a popup.
    if (!object().activeInHierarchy() || !enabled()) return;
    updateText();
    checkBarsState();
    if (services().isGameRunning())
        services().setArrowsVisible(true);
    else
        services().hideArrowsOnly();
    if (auto* badge = badgeGameObj.get()) {
        bool ready = false;
        for (int type = 0; type < MISSION_TYPES && !ready; ++type) ready = services().canCloseMission(type);
        if (badge->activeSelf() != ready) badge->setActive(ready);
    }
    if (auto* popup = achevementDialog.get(); popup && !popup->isVisible() && canShow) {
        // The countdown falls once per refresh, and only while no popup is up or being swapped.
        timeToShowAchievePanel -= POPUP_STEP;
        if (timeToShowAchievePanel < 0) tryShowMissionPopup();
    }
}

void GameActions::onHide() {
    services().setArrowsVisible(false);
    clearTexts();
    // The base class hides last, after the arrows and messages are cleared.
    KVOCustomTimeRefreshGUIScript::onHide();
}
