// provisional: completed by its owner
#include "game/screens/shops/BuyPanelActions.h"

MULVER_REGISTER_COMPONENT(BuyPanelActions)

BuyPanelActions* BuyPanelActions::create() { return nullptr; }
bool BuyPanelActions::onShowFor(std::int64_t, IBuyInterface*, bool) { return false; }
