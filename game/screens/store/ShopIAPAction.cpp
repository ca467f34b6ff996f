// provisional: completed by its owner
#include "game/screens/store/ShopIAPAction.h"

MULVER_REGISTER_COMPONENT(ShopIAPAction)

ShopIAPAction* ShopIAPAction::create() {
    return KVOGuiPanelInterface::create<ShopIAPAction>("NEWUI/ShopIAPAction", "ShopIAPAction");
}
