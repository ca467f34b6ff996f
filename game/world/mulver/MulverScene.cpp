/*
 * Looks up the controller, HUD and sound factory anew on each call, and turns a missing one into
 * null, false or a skipped call, so callers test the result at the point of use.
 */
#include "game/world/mulver/MulverScene.h"

#include "game/screens/hud/GameActions.h"
#include "game/state/GameController.h"
#include "game/state/TutorialType.h"
#include "game/state/media/FactorySoundManager.h"

GameActions* MulverScene::hud() {
    GameController* scene = GameController::get();
    return scene ? scene->mainUI.get() : nullptr;
}

KVOGameSceneController* MulverScene::controller() { return GameController::get(); }

BossController* MulverScene::boss() { return GameController::getBossCtr(); }

void MulverScene::sound(const std::function<void(FactorySoundManager&)>& play) {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) play(*sounds);
}

bool MulverScene::isStartTutorialOpen() {
    const GameController* scene = GameController::get();
    return scene && scene->isTutorialOpened(TutorialType::TUTORIAL_START);
}

void MulverScene::advanceTutorial() {
    if (GameController* scene = GameController::get()) scene->onGoNextWithTutorial();
}

// Equal tags give equal numbers within one run, which is what the comparisons need. The value is
// cut to int and std::hash may differ between runs, so it is not fit for saving.
int MulverScene::tagHash(std::string_view tag) { return int(std::hash<std::string_view>{}(tag)); }
