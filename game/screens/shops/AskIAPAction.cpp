// provisional: completed by its owner
#include "game/screens/shops/AskIAPAction.h"

MULVER_REGISTER_COMPONENT(AskIAPAction)

AskIAPAction* AskIAPAction::create() { return KVOGuiPanelInterface::create<AskIAPAction>("NEWUI/AskIAPAction", "AskIAPAction"); }

AskIAPAction* AskIAPAction::onShowAs(CoinSpendType) {
    onShow();
    return this;
}
