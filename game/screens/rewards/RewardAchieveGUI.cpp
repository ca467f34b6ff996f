/*
 * Grants gifts, shows them in a grid and offers to double them for a rewarded ad. onShowWithItems
 * grants and saves before onShowAlreadyGranted opens the dialog, so the reward is kept however the
 * dialog is closed. itemsToShow drives the cells: onShowUpdate sizes and fills the grid from it,
 * and startPlayingAnimations hides the cells and reveals them a moment later. doubleableCount
 * marks the leading items that the ad doubles. The time scale is recorded on opening, set to 0,
 * and given back by onClickClose unless a result delegate is set.
 */
#include "game/screens/rewards/RewardAchieveGUI.h"

#include "framework/logging/KVOConst.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/rewards/GlobalRewardBtnScript.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/RewardLogic.h"
#include "platform/scene/Engine.h"
#include "platform/services/ServicePreferences.h"
#include "platform/ui/Grid.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

MULVER_REGISTER_COMPONENT(RewardAchieveGUI)

namespace {

/// The first statistic of the items gained; one per item kind follows it.
constexpr int FIRST_ITEM_STATISTIC = 44;

} // namespace

void RewardAchieveGUI::describe(platform::Describe<RewardAchieveGUI>& d) {
    d.field("btnAds", &RewardAchieveGUI::btnAds).field("eventSpendOn", &RewardAchieveGUI::eventSpendOn);
    d.handler("onClickedDoubleReward", &RewardAchieveGUI::onClickedDoubleReward)
        .handler("onClickedOK", &RewardAchieveGUI::onClickedOK);
}

RewardAchieveGUI* RewardAchieveGUI::create() { return KVO::create<RewardAchieveGUI>(templatePath, panelName); }

void RewardAchieveGUI::grantItems(const std::vector<GlobalRewardItems>& items, std::string_view reason) {
    for (const GlobalRewardItems& item : items) {
        switch (item.rewardType) {
        case RewardType::REWARD_COINS: RuvOruz::addDiamonds(item.toAdd, reason); break;
        case RewardType::REWARD_MONEY: RuvOruz::addMoney(item.toAdd, reason); break;
        default: {
            GameSaveData* save = RuvOruz::get() ? RuvOruz::game() : nullptr;
            const int kind = int(item.rewardType);
            // Other reward types use their number as an index into the active slot's counts. With
            // no save, no slot counts or an index outside the array, only this item is skipped and
            // the loop goes on with the next.
            if (!save || !save->activeAction || kind < 0 || kind >= int(save->activeAction->size())) break;
            auto& count = (*save->activeAction)[std::size_t(kind)];
            count = std::int16_t(count + std::int16_t(item.toAdd));
            save->increment(FIRST_ITEM_STATISTIC + kind, true);
        }
        }
    }
}

RewardAchieveGUI* RewardAchieveGUI::onShowWithItems(std::string_view evSpendOn,
                                                    const std::vector<GlobalRewardItems>& items, bool allowsDouble) {
    grantItems(items, evSpendOn);
    if (RuvOruz* game = RuvOruz::get()) game->saveEvenInBackground();
    return onShowAlreadyGranted(evSpendOn, items, allowsDouble);
}

RewardAchieveGUI* RewardAchieveGUI::onShowWithItem(std::string_view evSpendOn, const GlobalRewardItems& item,
                                                   bool allowsDouble) {
    return onShowWithItems(evSpendOn, std::vector<GlobalRewardItems>{item}, allowsDouble);
}

bool RewardAchieveGUI::isOpen() const { return object().activeInHierarchy() && enabled(); }

RewardAchieveGUI* RewardAchieveGUI::onShowAlreadyGranted(std::string_view evSpendOn,
                                                         const std::vector<GlobalRewardItems>& items,
                                                         bool allowsDouble) {
    // An open dialog has already stopped time, so recording the time scale again would replace the
    // real one with 0; this branch leaves it alone. With 3 doubleable items and 2 appended,
    // itemsToShow holds 5 and doubleableCount stays 3.
    if (isOpen()) {
        itemsToShow.insert(itemsToShow.end(), items.begin(), items.end());
        onShowUpdate();
        startPlayingAnimations(int(itemsToShow.size()));
        return this;
    }
    itemsToShow = items;
    eventSpendOn = std::string(evSpendOn);
    doubleableCount = allowsDouble ? int(items.size()) : 0;
    allowsDoubleByAds = allowsDouble;
    // Read before updateTime(0), or closing would give back the stopped time. The fields are set
    // before onShow because onShowUpdate and onEnable read them.
    timeScaleBeforeShow = platform::Engine::exists() ? std::optional(platform::frameTime().timeScale) : std::nullopt;
    KVOUtils::updateTime(0);
    onShow();
    return this;
}

void RewardAchieveGUI::onClickClose() {
    // An opener with a result callback resumes from it; nobody else would, as for a purchase granted in the menu.
    const bool openerAnswers = delegateDialog || delegateReturnDialog;
    // Taken and emptied before the base class closes, so a second close has nothing to restore and
    // whatever the base close sets off cannot change the value used below.
    const std::optional<float> before = std::exchange(timeScaleBeforeShow, std::nullopt);
    TulvoGridPanel::onClickClose();
    if (!openerAnswers && before) KVOUtils::updateTime(*before);
}

void RewardAchieveGUI::onShowRandomDailyReward(AdsDelegateEndAds finishDelegate) {
    // Checking and counting the day's gift write the preferences once.
    const platform::ServicePreferences::Hold oneWrite;
    if (!AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_DAILY_SPECIAL_GIFTS) || KVOConst::isFirstOpen) {
        if (finishDelegate) finishDelegate();
        return;
    }
    const std::vector<GlobalRewardItems> gifts = RewardLogic::rollDailyRewards();
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) sounds->playFinishMission();
    KVOUtils::updateTime(0);
    // Counted before the dialog is created, so the gift uses up part of the day's allowance even
    // when no dialog can be made.
    AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_DAILY_SPECIAL_GIFTS);
    RewardAchieveGUI* dialog = create();
    if (!dialog) {
        // Without its screen the gift is still the player's, and the start sequence must go on.
        grantItems(gifts, EventSpendOn::Earn_ClaimedReward);
        if (RuvOruz* game = RuvOruz::get()) game->saveEvenInBackground();
        if (finishDelegate) finishDelegate();
        return;
    }
    dialog->onShowWithItems(EventSpendOn::Earn_ClaimedReward, gifts, true);
    // Setting the delegate also makes onClickClose treat the opener as the one that resumes, so
    // the dialog does not give back a time scale itself.
    dialog->delegateDialog = [finish = std::move(finishDelegate)](int, KVODialogButtonType) {
        if (finish) finish();
    };
}

void RewardAchieveGUI::onShowUpdate() {
    const int count = int(itemsToShow.size());
    if (getCountOfGrid() < count) createGridWith(count, false);
    updateGridToCount(count);
    updateGrid();
    centreGrid(count);
    updateCounters();
    updateAds();
}

void RewardAchieveGUI::centreGrid(int count) {
    platform::Grid* grid = gridPanel.get();
    if (!grid || count <= 0) return;
    // The grid is shifted by half the distance between its outermost cells. Five items at 3 per
    // line with cells of 100 by 120 give 3 columns and (5 + 2) / 3 = 2 lines, so the position is
    // (-100, 60). A maxPerLine of 0 puts everything on a single line.
    const int perLine = grid->maxPerLine > 0 ? std::min(count, grid->maxPerLine) : count;
    const int lines = grid->maxPerLine > 0 ? (count + grid->maxPerLine - 1) / grid->maxPerLine : 1;
    grid->object().setLocalPosition(
        {-float(perLine - 1) * grid->cellWidth / 2, float(lines - 1) * grid->cellHeight / 2});
}

void RewardAchieveGUI::onEnable() { startPlayingAnimations(int(itemsToShow.size())); }

void RewardAchieveGUI::OnCreateButton(platform::SceneObject& newButton, int position) { fillCell(newButton, position); }

void RewardAchieveGUI::OnUpdateButton(platform::SceneObject& updateButton, int position) {
    fillCell(updateButton, position);
}

void RewardAchieveGUI::fillCell(platform::SceneObject& cell, int position) {
    auto* script = cell.get<GlobalRewardBtnScript>();
    if (!script) return;
    script->initAs(position, this);
    if (position < int(itemsToShow.size())) {
        const GlobalRewardItems& item = itemsToShow[std::size_t(position)];
        script->attachValues(item.toAdd, item.icoToShow);
    } else {
        cell.setActive(false);
    }
}

void RewardAchieveGUI::startPlayingAnimations(int count) {
    if (getCountOfGrid() < count) createGridWith(count, false);
    updateGridToCount(count);
    for (int i = 0; i < count; ++i)
        if (platform::SceneObject* cell = getObjectAt(i)) cell->setActive(false);
    // The reference turns empty if the dialog is gone by then. The list may also have been
    // replaced by a shorter one during the wait, so the loop checks both count and the current
    // size.
    KVOThread::onPostStart(this, CELLS_DELAY_MS, [self = platform::Ref<RewardAchieveGUI>(this), count] {
        RewardAchieveGUI* dialog = self.get();
        if (!dialog) return;
        for (int i = 0; i < count && i < int(dialog->itemsToShow.size()); ++i)
            if (platform::SceneObject* cell = dialog->getObjectAt(i)) {
                cell->setActive(true);
                if (auto* script = cell->get<GlobalRewardBtnScript>()) script->showButton();
            }
        if (platform::Grid* grid = dialog->gridPanel.get()) grid->reposition();
    });
}

void RewardAchieveGUI::updateAds() {
    AdsMgr* ads = AdsMgr::get();
    const bool visible = allowsDoubleByAds && ads && ads->isRewardAdsAvailable() &&
                         AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_DOUBLE_YOUR_REWART) &&
                         KVOConst::isInternetConnection;
    platform::SceneObject* button = btnAds.get();
    if (!button) return;
    button->setActive(visible);
    // Collecting sits in the middle when it is the only answer.
    if (platform::SceneObject* row = button->parent())
        if (platform::SceneObject* ok = row->findChild("OK")) {
            // The button's distance from the middle is used without its sign: with the button at x
            // = -120, OK goes to 120, or to 0 when the button is hidden.
            const float side = std::abs(button->localPosition().x);
            ok->setLocalPosition({visible ? side : 0.f, ok->localPosition().y});
        }
}

void RewardAchieveGUI::onClickedDoubleReward() {
    if (!allowsDoubleByAds) return;
    // Cleared before the ad is requested, so a second click returns above while the ad is running.
    allowsDoubleByAds = false;
    updateAds();
    RuvOruz* game = RuvOruz::get();
    if (!game) return;
    game->onShowRewardAds(AdsPlacements::RewardAds_Double, [self =
                                                                platform::Ref<RewardAchieveGUI>(this)](bool success) {
        RewardAchieveGUI* dialog = self.get();
        if (!dialog) return;
        if (success) {
            AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_DOUBLE_YOUR_REWART);
            // A negative count becomes 0 before the unsigned cast, and the list's size is the
            // upper limit, so the iterators below stay in range.
            const auto count =
                std::min<std::size_t>(std::size_t(std::max(dialog->doubleableCount, 0)), dialog->itemsToShow.size());
            // Copied before the shown amounts change: for 50 coins this grants another 50, and the
            // loop then makes the cell show 100.
            const std::vector<GlobalRewardItems> doubled(dialog->itemsToShow.begin(),
                                                         dialog->itemsToShow.begin() + std::ptrdiff_t(count));
            grantItems(doubled, dialog->eventSpendOn);
            if (RuvOruz* live = RuvOruz::get()) live->saveEvenInBackground();
            for (std::size_t i = 0; i < count; ++i) dialog->itemsToShow[i].toAdd *= 2;
        }
        // The offer stays withdrawn after a failed ad too; the refresh brings any doubled amounts
        // into the cells.
        dialog->allowsDoubleByAds = false;
        dialog->onShowUpdate();
    });
}
