/*
 * Moves the game between its states by setting the shared status and the time scale, hiding the
 * panels and running the subclass's hook for that transition. The paused query reads the engine's
 * time scale, not the stored status.
 */
#include "framework/scene/KVOGameSceneController.h"

#include "framework/facade/KVO.h"
#include "framework/utils/KVOUtils.h"
#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOGameSceneController)

void KVOGameSceneController::pauseGame() {
    mainGameState = KVOGameStatus::GamePause;
    KVOUtils::updateTime(0);
    hideAllUI();
    pause();
    KVO::checkInternetConnection();
}

void KVOGameSceneController::resumeGame() {
    mainGameState = KVOGameStatus::GameRun;
    KVOUtils::updateTime(1);
    hideAllUI();
    resume();
}

void KVOGameSceneController::restartGame() {
    auto& engine = platform::Engine::current();
    engine.loadScene(engine.activeScene().buildIndex(), platform::SceneLoadMode::Single);
    restartGameWithoutReloadScene();
}

void KVOGameSceneController::restartGameWithoutReloadScene() {
    mainGameState = KVOGameStatus::GameUnstarted;
    KVOUtils::updateTime(0);
    hideAllUI();
    restart();
}

void KVOGameSceneController::startGame() {
    hideAllUI();
    KVOUtils::updateTime(1);
    // The hook still sees the previous status, since GameRun is stored only after it returns.
    start();
    mainGameState = KVOGameStatus::GameRun;
}

void KVOGameSceneController::endGame() {
    hideAllUI();
    end();
    mainGameState = KVOGameStatus::GameEnd;
    KVOUtils::updateTime(0);
}

bool KVOGameSceneController::isGamePaused() {
    // Without an engine the game counts as paused. The small margin avoids an exact comparison of
    // a float with 0.
    return !platform::Engine::exists() || platform::Engine::current().time().timeScale <= 0.01f;
}
