/*
 * Offers an amount of money in return for one rewarded ad. onShowFor stores and prints the amount,
 * onClickedWatched asks for the ad, and the ad's callback closes the dialog and, if the ad was
 * watched, hands the amount to the reward dialog without an offer to double it.
 */
#include "game/screens/shops/NeedMoreMoneyDailog.h"

#include "game/screens/shops/ShopsGame.h"
#include "game/state/EventSpendOn.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsPlacements.h"

#include <string>

MULVER_REGISTER_COMPONENT(NeedMoreMoneyDailog)

void NeedMoreMoneyDailog::describe(platform::Describe<NeedMoreMoneyDailog>& d) {
    d.field("lMoney", &NeedMoreMoneyDailog::lMoney).field("btnRestoreMoney", &NeedMoreMoneyDailog::btnRestoreMoney);
    d.handler("onClickedWatched", &NeedMoreMoneyDailog::onClickedWatched);
}

NeedMoreMoneyDailog* NeedMoreMoneyDailog::create() {
    return KVOGuiPanelInterface::create<NeedMoreMoneyDailog>("NEWUI/NeedMoreMoneyDailog", "NeedMoreMoneyDailog");
}

NeedMoreMoneyDailog* NeedMoreMoneyDailog::onShowFor(std::int64_t amount) {
    toAdd = amount;
    if (lMoney) lMoney->setText(std::to_string(amount));
    // Needed when the same dialog is shown again, since a click hides the button.
    if (btnRestoreMoney) btnRestoreMoney->setActive(true);
    destroyOnHide = true;
    onShow();
    return this;
}

void NeedMoreMoneyDailog::onClickedWatched() {
    if (btnRestoreMoney) btnRestoreMoney->setActive(false);
    RuvOruz* game = RuvOruz::get();
    if (!game) return;
    platform::Ref<NeedMoreMoneyDailog> self = this;
    // Copied because the callback pays out even when the dialog is gone by then.
    const std::int64_t amount = toAdd;
    game->onShowRewardAds(AdsPlacements::RewardAds_NeedMoreMoney, [self, amount](bool watched) {
        if (auto* dialog = self.get()) dialog->onClickClose();
        if (!watched) return;
        ShopsGame::get().showRewards(EventSpendOn::Earn_AdsReward,
                                     {GlobalRewardItems::create(amount, "ico_money", RewardType::REWARD_MONEY)}, false);
    });
}
