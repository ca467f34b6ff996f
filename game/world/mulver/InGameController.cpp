// provisional: completed by its owner
#include "game/world/mulver/InGameController.h"

MULVER_REGISTER_COMPONENT(InGameController)

InGameController* InGameController::instance() { return nullptr; }
Player* InGameController::getPlayer() { return nullptr; }
void InGameController::updatePlayer() {}
