// provisional: completed by its owner
#include "game/world/mulver/InGameController.h"

MULVER_REGISTER_COMPONENT(InGameController)

void InGameController::restartPlayerAfterVictory() {}
