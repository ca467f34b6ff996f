/*
 * Sells a full refill of the fuel or life bar for diamonds. onShowAs stores the kind, takes texts
 * and price by its number and shows the panel; onBuy checks that number, the diamonds and the bar
 * before it fills and charges. With too few diamonds the dialog gives way to the diamond shop,
 * whose callback shows it again. Otherwise onBuy ends in onClickClose, which resumes the game.
 */
#include "game/screens/shops/AskIAPAction.h"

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

MULVER_REGISTER_COMPONENT(AskIAPAction)

void AskIAPAction::describe(platform::Describe<AskIAPAction>& d) {
    d.field("tvTitle", &AskIAPAction::tvTitle)
        .field("tvDesc", &AskIAPAction::tvDesc)
        .field("tvPrice", &AskIAPAction::tvPrice);
    d.handler("onBuy", &AskIAPAction::onBuy).handler("closeWithoutBuying", &AskIAPAction::closeWithoutBuying);
}

AskIAPAction* AskIAPAction::create() {
    return KVOGuiPanelInterface::create<AskIAPAction>("NEWUI/AskIAPAction", "AskIAPAction");
}

AskIAPAction* AskIAPAction::onShowAs(CoinSpendType type) {
    typeId = type;
    const int index = int(type);
    const std::string id = std::to_string(index);
    if (tvTitle) tvTitle->setText(KVOLoc::Get("dialog_buy_iap_" + id));
    if (tvDesc) tvDesc->setText(KVOLoc::Get("dialog_buy_iap_desc_" + id));
    // COIN_TST is 2 and the table holds two prices, so for that kind the price label keeps its
    // earlier text.
    if (tvPrice && index >= 0 && index < int(PRICE_TABLE.size()))
        tvPrice->setText(std::to_string(PRICE_TABLE[std::size_t(index)]));
    onShow();
    return this;
}

void AskIAPAction::onBuy() {
    const int index = int(typeId);
    if (index < 0 || index >= int(PRICE_TABLE.size())) {
        onClickClose();
        return;
    }
    const int price = PRICE_TABLE[std::size_t(index)];
    if (RuvOruz::getDiamonds() < price) {
        // Hidden, not closed: onClickClose would resume the game behind the diamond shop.
        onHide();
        platform::Ref<AskIAPAction> self = this;
        const CoinSpendType kind = typeId;
        // The callback ignores its arguments, so the dialog returns whatever was chosen in the
        // shop. It runs later, hence the Ref that is tested before use.
        ShopsGame::get().showDiamondShop([self, kind](int, KVODialogButtonType) {
            if (auto* dialog = self.get()) dialog->onShowAs(kind);
        });
        return;
    }
    const ProgressType barType = typeId == CoinSpendType::COIN_LIFE ? ProgressType::Life : ProgressType::Fuel;
    shop_slot::Bar bar = shop_slot::barOf(barType);
    // Checked before anything is taken: with no bar or a refused refill the dialog closes and no
    // diamonds are spent.
    if (!bar.active || !EconomyLogic::canBuyFullRefillWithDiamonds(*bar.active, bar.max)) {
        onClickClose();
        return;
    }
    *bar.active = bar.max;
    RuvOruz::addDiamonds(-price, barType == ProgressType::Life ? EventSpendOn::Spend_Life : EventSpendOn::Spend_Fuel);
    onClickClose();
}

void AskIAPAction::onClickClose() {
    TulvoPanel::onClickClose();
    ShopsGame::get().resumeGame();
}
