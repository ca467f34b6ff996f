// provisional: completed by its owner
#include "game/screens/shops/AskIAPAction.h"

MULVER_REGISTER_COMPONENT(AskIAPAction)

AskIAPAction* AskIAPAction::create() { return nullptr; }
AskIAPAction* AskIAPAction::onShowAs(CoinSpendType) { return this; }
void AskIAPAction::onBuy() {}
