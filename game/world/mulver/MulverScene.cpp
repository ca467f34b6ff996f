#include "game/world/mulver/MulverScene.h"

#include "framework/facade/KVO.h"
#include "framework/scene/KVOGameSceneController.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/GameController.h"
#include "game/state/TutorialType.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/world/boss/BossController.h"
#include "platform/scene/Engine.h"

GameActions* MulverScene::hud() { return dynamic_cast<GameActions*>(KVO::findUI("GameActions")); }

KVOGameSceneController* MulverScene::controller() {
    return dynamic_cast<KVOGameSceneController*>(static_cast<platform::Component*>(GameController::get()));
}

BossController* MulverScene::boss() {
    if (!platform::Engine::exists()) return nullptr;
    for (platform::SceneObject* root : platform::Engine::current().allRoots())
        if (auto* found = root->getInChildren<BossController>(true)) return found;
    return nullptr;
}

void MulverScene::sound(const std::function<void(FactorySoundManager&)>& play) {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) play(*sounds);
}

namespace {
TutorialGui* openTutorial() {
    auto* tutorial = dynamic_cast<TutorialGui*>(KVO::findUI("TutorialGui"));
    return tutorial && tutorial->object().activeInHierarchy() ? tutorial : nullptr;
}
} // namespace

bool MulverScene::isStartTutorialOpen() {
    TutorialGui* tutorial = openTutorial();
    return tutorial && tutorial->currentOpenTutorial == TutorialType::TUTORIAL_START;
}

void MulverScene::advanceTutorial() {
    if (TutorialGui* tutorial = openTutorial()) tutorial->onGoNextWithTutorial();
}

int MulverScene::tagHash(std::string_view tag) { return int(std::hash<std::string_view>{}(tag)); }
