#include "game/state/GameController.h"

#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(GameController)

namespace {
GameController* controllerInstance = nullptr;
}

void GameController::describe(platform::Describe<GameController>& d) {
    d.field("gameWorldObj", &GameController::gameWorldObj).field("playerObj", &GameController::playerObj);
}

GameController* GameController::get() { return controllerInstance; }

GameWorld* GameController::getGameWorld() {
    return controllerInstance ? controllerInstance->gameWorldObj.get() : nullptr;
}

void GameController::onCreated() { controllerInstance = this; }

void GameController::onDestroyed() {
    if (controllerInstance == this) controllerInstance = nullptr;
}
