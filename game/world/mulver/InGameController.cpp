// provisional: completed by its owner
#include "game/world/mulver/InGameController.h"

MULVER_REGISTER_COMPONENT(InGameController)

Player* InGameController::getPlayer() { return nullptr; }
GameWorld* InGameController::getGameWorld() { return nullptr; }
void InGameController::teleportPlayerToCoordinates(float, float) {}
void InGameController::restartPlayerAfterDeath() {}
