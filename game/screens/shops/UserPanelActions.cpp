// provisional: completed by its owner
#include "game/screens/shops/UserPanelActions.h"

MULVER_REGISTER_COMPONENT(UserPanelActions)

UserPanelActions* UserPanelActions::create() {
    return KVOGuiPanelInterface::create<UserPanelActions>("NEWUI/UserPanelActions", "UserPanelActions");
}
