// provisional: completed by its owner
#include "game/screens/hud/GameActions.h"

MULVER_REGISTER_COMPONENT(GameActions)

void GameActions::showActionAs(const std::string& /*text*/, ActionTextType /*type*/, bool /*timeout*/) {}
