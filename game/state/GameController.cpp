#include "game/state/GameController.h"

#include "game/screens/hud/GameActions.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/boss/BossController.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/Player.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(GameController)

namespace {
GameController* controllerInstance = nullptr;
}

void GameController::describe(platform::Describe<GameController>& d) {
    d.field("gameWorldObj", &GameController::gameWorldObj).field("playerObj", &GameController::playerObj)
        .field("bossObj", &GameController::bossObj);
}

GameController* GameController::get() { return controllerInstance; }

GameWorld* GameController::getGameWorld() {
    return controllerInstance ? controllerInstance->gameWorldObj.get() : nullptr;
}

void GameController::onCreated() { controllerInstance = this; }

void GameController::onDestroyed() {
    if (controllerInstance == this) controllerInstance = nullptr;
}

BossController* GameController::getBossCtr() { return controllerInstance ? controllerInstance->bossObj.get() : nullptr; }

GameActions* GameController::getMainUI() { return nullptr; }

void GameController::finishAndEndGame() {
    if (GameSaveData* slot = RuvOruz::game()) slot->isBossDead = GameSaveData::BOSS_BEATEN;
    if (platform::Engine::exists()) platform::Engine::current().setTimeScale(1);
}
