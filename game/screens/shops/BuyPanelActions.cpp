/*
 * Settles a purchase when the player may be short of money. onShowFor either takes the full price
 * and returns, or stores the split between money and diamonds together with the buyer and opens
 * the panel. The three click handlers then end the purchase by payment, by ad or by cancelling,
 * and they get the buyer through takeBuyer, which empties the pointer. The buyer is held as a raw
 * pointer that the panel does not own, so it has to stay alive until the purchase ends.
 */
#include "game/screens/shops/BuyPanelActions.h"

#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "game/screens/shops/IBuyInterface.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/rules/EconomyLogic.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <string>
#include <utility>

MULVER_REGISTER_COMPONENT(BuyPanelActions)

void BuyPanelActions::describe(platform::Describe<BuyPanelActions>& d) {
    d.field("btnAds", &BuyPanelActions::btnAds)
        .field("bothPayments", &BuyPanelActions::bothPayments)
        .field("onePayments", &BuyPanelActions::onePayments)
        .field("tvOnePriceCoins", &BuyPanelActions::tvOnePriceCoins)
        .field("tvPriceMoney", &BuyPanelActions::tvPriceMoney)
        .field("tvPriceCoins", &BuyPanelActions::tvPriceCoins);
    d.handler("onClickedBuy", &BuyPanelActions::onClickedBuy)
        .handler("onClickedCancel", &BuyPanelActions::onClickedCancel)
        .handler("onClickedBuyItemViaAds", &BuyPanelActions::onClickedBuyItemViaAds);
}

BuyPanelActions* BuyPanelActions::create() {
    return KVOGuiPanelInterface::create<BuyPanelActions>(templatePath, "BuyPanelActions");
}

bool BuyPanelActions::onShowFor(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool nAllowViaAds) {
    allowViaAds = nAllowViaAds;
    GameSaveData* slot = RuvOruz::game();
    const std::int64_t money = slot ? slot->activeMoney : 0;
    // An exact match counts as covered, so money 500 for a price of 500 is taken here and leaves
    // 0. The buyer is not stored on this path and gets no callback.
    if (money >= totalMoney) {
        RuvOruz::addMoney(-totalMoney, EventSpendOn::Spend_UpgradeMulver);
        return false;
    }
    delBuy = delegateBuy;
    totalMoneyNeeded = totalMoney;
    // The whole balance goes into the deal and diamonds cover the rest: for a price of 500 with
    // 300 held, spendMoney is 300 and spendCoins is the diamond price of the missing 200.
    spendMoney = money;
    spendCoins = EconomyLogic::getDiamondsForMissingMoney(totalMoney, money);
    // With no money at all the price is diamonds alone, so the single-price layout and its own
    // label replace the pair.
    const bool withMoney = money > 0;
    if (bothPayments) bothPayments->setActive(withMoney);
    if (onePayments) onePayments->setActive(!withMoney);
    if (withMoney && tvPriceMoney) tvPriceMoney->setText(RuvOruz::showMoney(std::uint64_t(spendMoney)));
    if (auto* coins = (withMoney ? tvPriceCoins : tvOnePriceCoins).get()) coins->setText(std::to_string(spendCoins));
    // The first test concerns this purchase, whether the caller allows ads and the diamond part
    // qualifies; the second concerns whether an ad can be shown at present.
    if (btnAds) btnAds->setActive(EconomyLogic::canPayWithAds(allowViaAds, spendCoins) && canShowAdsButton());
    onShow();
    return true;
}

bool BuyPanelActions::canShowAdsButton() const {
    return KVOConst::isInternetConnection && RuvOruz::hooks().isRewardAdsAvailable() &&
           AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_BUY_FOR_FREE);
}

// The pointer is cleared before the caller uses the result, so a repeated click finds null and
// cannot deliver the item twice.
IBuyInterface* BuyPanelActions::takeBuyer() { return std::exchange(delBuy, nullptr); }

void BuyPanelActions::onClickedBuy() {
    if (RuvOruz::getDiamonds() >= spendCoins) {
        // Both parts are charged and saved before the buyer is told, so onBuyElement already sees
        // the reduced balances.
        RuvOruz::addMoney(-spendMoney, EventSpendOn::Spend_UpgradeMulver);
        RuvOruz::addDiamonds(-spendCoins, EventSpendOn::Spend_UpgradeMulver);
        if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
        if (IBuyInterface* buyer = takeBuyer()) buyer->onBuyElement();
        onClickClose();
        return;
    }
    // Not enough diamonds: the purchase is dropped; the player buys again after the diamond shop.
    takeBuyer();
    onClickClose();
    ShopsGame::get().showDiamondShop([](int, KVODialogButtonType) {});
}

void BuyPanelActions::onClickedCancel() {
    takeBuyer();
    onClickClose();
}

void BuyPanelActions::onClickedBuyItemViaAds() {
    if (btnAds) btnAds->setActive(false);
    RuvOruz* game = RuvOruz::get();
    if (!game) return;
    platform::Ref<BuyPanelActions> self = this;
    game->onShowRewardAds(AdsPlacements::RewardAds_BuyForFree, [self](bool watched) {
        BuyPanelActions* panel = self.get();
        if (!panel) return;
        if (!watched) {
            // The buyer is left in place after a failed ad, so the player can still pay, cancel or
            // try another ad if one is available.
            if (panel->btnAds && panel->canShowAdsButton()) panel->btnAds->setActive(true);
            DialogUtils::showOKDialog(KVOLoc::Get("dialog_ad_failed"), KVOLoc::Get("dialog_save_title_main"), {});
            return;
        }
        AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_BUY_FOR_FREE);
        if (IBuyInterface* buyer = panel->takeBuyer()) buyer->onBuyElement();
        // Saved after the callback so that what the buyer gained is stored along with the used ad
        // attempt.
        if (RuvOruz* facade = RuvOruz::get()) facade->saveEvenInBackground();
        panel->onClickClose();
    });
}
