#include "game/state/GameController.h"

#include "framework/facade/KVO.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/hud/GameActions.h"
#include "game/world/boss/BossController.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/Player.h"

MULVER_REGISTER_COMPONENT(GameController)

namespace {
GameController* controllerInstance = nullptr;
}

void GameController::describe(platform::Describe<GameController>& d) {
    d.field("gameWorldObj", &GameController::gameWorldObj)
        .field("playerObj", &GameController::playerObj)
        .field("bossObj", &GameController::bossObj)
        .handler("onStackUserClicked", &GameController::onStackUserClicked);
}

GameController* GameController::get() { return controllerInstance; }

GameWorld* GameController::getGameWorld() {
    return controllerInstance ? controllerInstance->gameWorldObj.get() : nullptr;
}

void GameController::onCreated() {
    controllerInstance = this;
    instance = this;
}

void GameController::onDestroyed() {
    if (controllerInstance == this) controllerInstance = nullptr;
    if (instance == this) instance = nullptr;
}

GameActions* GameController::getMainUI() { return GameActions::create(); }
RespawnUI* GameController::getEndGameUI() { return RespawnUI::create(); }
BossController* GameController::getBossCtr() { return instance ? instance->bossObj.get() : nullptr; }
void GameController::showTutorialFor(int, std::function<void()> endTutorialDel) {
    if (endTutorialDel) endTutorialDel();
}
bool GameController::isAnyTutorialOpened() const { return false; }
void GameController::onStackUserClicked() {
    if (auto* hud = getMainUI()) hud->onShowTeleportScript();
}
platform::Vec2 GameController::getNearestBaseToBuild(platform::Label*) { return {9999999, 9999999}; }
platform::Vec2 GameController::getNearestBuildedBase(platform::Label*) { return {9999998, 9999998}; }
void GameController::buyNewLifeForMulvi(int, float, float) { resumeGame(); }
void GameController::hideAllUI() { KVO::hideAllIfExist(); }
void GameController::resume() {
    if (auto* hud = getMainUI()) hud->onShow();
    mainGS = GameLiveStatus::Run;
}
