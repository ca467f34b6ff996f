/*
 * Fills the money-pack rows once when the panel awakes, refreshes only their prices on later
 * shows, and sends closing through an interstitial request. Packs and rows are matched purely by
 * position, so the order of iapMoneyList must agree with the order of btnDiamonds in the template.
 */
#include "game/screens/store/ShopIAPAction.h"

#include "game/screens/store/ButtonIAPMoneyScript.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Grid.h"
#include "services/ads/AdsPlacements.h"
#include "services/game_services/KVOGame.h"

MULVER_REGISTER_COMPONENT(ShopIAPAction)

void ShopIAPAction::describe(platform::Describe<ShopIAPAction>& d) {
    d.field("btnDiamonds", &ShopIAPAction::btnDiamonds).field("gridMoney", &ShopIAPAction::gridMoney);
    d.handler("closeWithoutBuying", &ShopIAPAction::closeWithoutBuying);
}

std::array<std::string, 4> ShopIAPAction::iapMoneyList() {
    return {KVOGame::IAP_MONEY_PACK_1(), KVOGame::IAP_MONEY_PACK_2(), KVOGame::IAP_MONEY_PACK_3(),
            KVOGame::IAP_MONEY_PACK_4()};
}

ShopIAPAction* ShopIAPAction::create() { return KVO::create<ShopIAPAction>(templatePath, panelName); }

void ShopIAPAction::onAwake(KVOData*) {
    const auto packs = iapMoneyList();
    // Stops at the shorter list: with three rows, packs 0 to 2 are placed and the fourth is left
    // out. Row 2 gets the special flag.
    for (std::size_t p = 0; p < packs.size() && p < btnDiamonds.size(); ++p)
        if (ButtonIAPMoneyScript* row = btnDiamonds[p].get()) row->initWithIAP(packs[p], int(p), p == SPECIAL_ROW);
    if (platform::Grid* grid = gridMoney.get()) grid->reposition();
}

void ShopIAPAction::onShowUpdate() {
    // The first show's rows were just filled by the set-up, which keeps "unknown" for an offline start.
    if (!std::exchange(pricesFilledOnce_, true)) return;
    for (const auto& ref : btnDiamonds)
        if (ButtonIAPMoneyScript* row = ref.get()) row->refreshPrice();
}

void ShopIAPAction::closeWithoutBuying() {
    // The callback may run later than this call, so it looks the panel up through a Ref.
    auto close = [self = platform::Ref<ShopIAPAction>(this)] {
        if (ShopIAPAction* shop = self.get()) shop->onClickClose();
    };
    if (RuvOruz* game = RuvOruz::get())
        game->onShowInterstitialAds(close, AdsPlacements::InterstitialAds_IapShop);
    else
        close();
}
