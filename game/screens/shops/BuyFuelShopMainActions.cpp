/*
 * Quotes, sells and gives away refills of the Life and Fuel bars. The main view hands itself to
 * its rows and has them quote; a row turns the bar's missing amount and the money held into a
 * quantity and a cost, which then drive its price label and button. Rows draw on the same money,
 * so a purchase in one goes back through the main view to requote the others and re-evaluate the
 * ad button. The ad path skips quotes and writes the bar maxima directly through the pointers that
 * barOf returns.
 */
#include "game/screens/shops/BuyFuelShopMainActions.h"

#include "framework/gui/KVOButton.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOConst.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/rules/EconomyLogic.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"

#include <algorithm>
#include <string>

MULVER_REGISTER_COMPONENT(BuyFuelShopMainActions)
MULVER_REGISTER_COMPONENT(BuyFuelShopActions)

using shop_slot::Bar;
using shop_slot::barOf;

void BuyFuelShopMainActions::describe(platform::Describe<BuyFuelShopMainActions>& d) {
    d.field("actions", &BuyFuelShopMainActions::actions).field("btnAdsBuy", &BuyFuelShopMainActions::btnAdsBuy);
    d.handler("onBtnAdsClicked", &BuyFuelShopMainActions::onBtnAdsClicked);
}

void BuyFuelShopMainActions::onShowUpdate() {
    updateAdsButton();
    recountRows();
}

void BuyFuelShopMainActions::recountRows() {
    for (auto& ref : actions)
        if (auto* row = ref.get()) {
            // The row needs this link before a purchase, since it reaches the other rows and the
            // ad button through its parent; a row without one requotes only itself.
            row->parent = this;
            row->recountForCurrentProgressType();
        }
}

void BuyFuelShopMainActions::updateAdsButton() {
    if (!btnAdsBuy) return;
    const Bar life = barOf(ProgressType::Life);
    const Bar fuel = barOf(ProgressType::Fuel);
    // Both bars must exist before they are dereferenced; a null active pointer means there is no
    // value to read, and the offer is then not worth making.
    const bool worth = life.active && fuel.active &&
                       EconomyLogic::isRepairAdWorthOffering(life.max, *life.active, fuel.max, *fuel.active);
    btnAdsBuy->setActive(KVOConst::isInternetConnection && worth && RuvOruz::hooks().isRewardAdsAvailable() &&
                         AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_REPAIR_REFUEL_DAILY));
}

void BuyFuelShopMainActions::onBtnAdsClicked() {
    // Hidden at once so that a second press cannot start another ad while this one is running.
    if (btnAdsBuy) btnAdsBuy->setActive(false);
    RuvOruz* game = RuvOruz::get();
    if (!game) return;
    platform::Ref<BuyFuelShopMainActions> self = this;
    game->onShowRewardAds(AdsPlacements::RewardAds_FreeRefueling, [self](bool watched) {
        if (watched) {
            for (ProgressType type : {ProgressType::Life, ProgressType::Fuel})
                if (Bar bar = barOf(type); bar.active) *bar.active = bar.max;
            // Counted only for a watched ad, and before the save, so that the used attempt and the
            // filled bars are stored together.
            AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_REPAIR_REFUEL_DAILY);
            if (RuvOruz* facade = RuvOruz::get()) facade->saveEvenInBackground();
        }
        // Runs for an unwatched ad too, which brings the button back if the offer still holds. The
        // refill above does not depend on the view still existing.
        if (auto* view = self.get()) view->onShowUpdate();
    });
}

void BuyFuelShopActions::describe(platform::Describe<BuyFuelShopActions>& d) {
    d.field("typeId", &BuyFuelShopActions::typeId)
        .field("tvCost", &BuyFuelShopActions::tvCost)
        .field("btnBuy", &BuyFuelShopActions::btnBuy);
    d.handler("onBtnBuyClicked", &BuyFuelShopActions::onBtnBuyClicked);
}

void BuyFuelShopActions::recountForCurrentProgressType() {
    // Cleared first so that a row whose bar has no active value ends with an empty quote instead
    // of keeping the previous one.
    missingProgress = 0;
    costNeeded = 0;
    costOneItem = typeId == ProgressType::Fuel ? Config::FUEL_COST : Config::LIFE_COST;
    ShopsGame& game = ShopsGame::get();
    // The unit cost starts from the Config price on each call, so the level adjustment is applied
    // once and does not build up over repeated quotes.
    if (game.hasMulver()) costOneItem = EconomyLogic::getRefillUnitCost(costOneItem, game.recountMulverLevel());
    if (const Bar bar = barOf(typeId); bar.active) {
        const RefillQuote quote = EconomyLogic::getRefillQuote(bar.max, *bar.active, shop_slot::money(), costOneItem);
        missingProgress = quote.missing;
        costNeeded = quote.cost;
    }
    updateButton();
}

bool BuyFuelShopActions::canBuy() const {
    return EconomyLogic::canBuyRefill(missingProgress, costNeeded, shop_slot::money(), costOneItem);
}

void BuyFuelShopActions::updateButton() {
    // The cost is cut to whole money exactly as the charge is, so 12.7 shows as 12 and takes 12.
    // The floor at zero keeps a negative value from turning into a huge unsigned number.
    if (tvCost)
        tvCost->setText(
            RuvOruz::showMoney(std::uint64_t(std::max<std::int64_t>(0, platform::truncToLong(costNeeded)))));
    if (auto* button = btnBuy.get()) {
        if (canBuy())
            button->enableBtn();
        else
            button->disableBtn();
    }
}

void BuyFuelShopActions::onBtnBuyClicked() {
    // The money may have changed since the quote (the other row, an ad): quote again before charging.
    recountForCurrentProgressType();
    if (!canBuy()) return;
    ShopsGame::get().playSound("sell_buy");
    const bool fuel = typeId == ProgressType::Fuel;
    RuvOruz::addMoney(-platform::truncToLong(costNeeded), fuel ? EventSpendOn::Spend_Fuel : EventSpendOn::Spend_Life);
    // Must run before missingProgress is cleared below. The cap keeps float rounding from lifting
    // the bar above its maximum.
    if (Bar bar = barOf(typeId); bar.active) *bar.active = std::min(bar.max, *bar.active + missingProgress);
    missingProgress = 0;
    costNeeded = 0;
    if (auto* view = parent.get()) {
        view->recountRows();
        view->updateAdsButton();
    } else {
        recountForCurrentProgressType();
    }
}
