// provisional: completed by its owner
#include "game/screens/hud/GameActions.h"

MULVER_REGISTER_COMPONENT(GameActions)

GameActions* GameActions::create() { return nullptr; }
void GameActions::enableCompasAnim(CompasType) {}
void GameActions::updateSpecialPacks() {}
