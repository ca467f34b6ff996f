// provisional: completed by its owner
#include "game/screens/hud/GameActions.h"

MULVER_REGISTER_COMPONENT(GameActions)

GameActions* GameActions::create() {
    return KVOGuiPanelInterface::create<GameActions>("NEWUI/GameActions", "GameActions");
}
void GameActions::updateBtnStackVisibility(bool) {}
void GameActions::disableCompas() {}
