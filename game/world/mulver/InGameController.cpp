// provisional: completed by its owner
#include "game/world/mulver/InGameController.h"

#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(InGameController)

namespace {
InGameController* current = nullptr;
}

void InGameController::describe(platform::Describe<InGameController>& d) {
    d.field("player1", &InGameController::player1)
        .field("gameWorld", &InGameController::gameWorld)
        .field("onePlayerCamera", &InGameController::onePlayerCamera);
}

InGameController* InGameController::get() { return current; }
Player* InGameController::getPlayer() { return current ? current->player1.get() : nullptr; }
GameWorld* InGameController::getGameWorld() { return current ? current->gameWorld.get() : nullptr; }
void InGameController::restartPlayers(GameSaveData*) {}
void InGameController::startPlayers() {}
void InGameController::restartPlayerAfterDeath(GameSaveData*, bool) {}
void InGameController::updatePlayerCam() {}
void InGameController::onCreated() { current = this; }
void InGameController::onDestroyed() {
    if (current == this) current = nullptr;
}
