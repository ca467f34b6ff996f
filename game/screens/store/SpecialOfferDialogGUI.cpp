/*
 * Sells one fixed product: each show writes its price and diamond amount, and a tap starts the
 * purchase and closes the dialog when the result arrives. Both the price lookup and the purchase
 * use the same product id.
 */
#include "game/screens/store/SpecialOfferDialogGUI.h"

#include "platform/ui/Label.h"
#include "services/game_services/KVOGame.h"
#include "services/purchases/PurchaseLogic.h"

MULVER_REGISTER_COMPONENT(SpecialOfferDialogGUI)

void SpecialOfferDialogGUI::describe(platform::Describe<SpecialOfferDialogGUI>& d) {
    d.field("costOfItem", &SpecialOfferDialogGUI::costOfItem)
        .field("lToAddDiamonds", &SpecialOfferDialogGUI::lToAddDiamonds);
    d.handler("onClickedBuyItem", &SpecialOfferDialogGUI::onClickedBuyItem);
}

SpecialOfferDialogGUI* SpecialOfferDialogGUI::create() {
    return KVO::create<SpecialOfferDialogGUI>(templatePath, panelName);
}

void SpecialOfferDialogGUI::onAwake(KVOData*) { destroyOnHide = true; }

void SpecialOfferDialogGUI::onShowUpdate() {
    // The price comes from the KVO facade; without one the label is blanked, so no stale price
    // stays.
    if (platform::Label* price = costOfItem.get())
        price->setText(KVO::instance() ? KVO::instance()->getProductPriceFor(KVOGame::IAP_MONEY_PACK_5()) : "");
    if (platform::Label* amount = lToAddDiamonds.get()) amount->setText(std::to_string(PurchaseLogic::IAP_MONEY_5));
}

void SpecialOfferDialogGUI::onClickedBuyItem() {
    KVO* facade = KVO::instance();
    if (!facade) return;
    // The Ref covers a dialog that is gone before the purchase reports back.
    facade->onPurchaseItem(KVOGame::IAP_MONEY_PACK_5(), [self = platform::Ref<SpecialOfferDialogGUI>(this)](bool) {
        if (SpecialOfferDialogGUI* dialog = self.get()) dialog->onClickClose();
    });
}
