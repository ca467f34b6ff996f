/*
 * Shows a grid of statistics at the end of a game and carries out the player's next step. The grid
 * is built once on awake, and each show refreshes its cells, hides parts of the HUD and then
 * saves. Leaving for the menu saves again and loads scene 1, while continuing restarts the player
 * in the current world and closes the panel.
 */
#include "game/screens/menu/EndGamePanelActions.h"

#include "framework/localization/KVOLoc.h"
#include "framework/scene/KVOGameSceneController.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/menu/RateGamePanelActions.h"
#include "game/screens/shops/StatisticsButtonScript.h"
#include "game/screens/shops/StatisticsPanelActions.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "game/world/mulver/InGameController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

MULVER_REGISTER_COMPONENT(EndGamePanelActions)

namespace {

/// The running scene's controller, which hands texts to the share stub.
KVOGameSceneController* sceneController() {
    if (!platform::Engine::exists()) return nullptr;
    platform::Scene& scene = platform::Engine::current().activeScene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* found = scene.root(i).getInChildren<KVOGameSceneController>(true)) return found;
    return nullptr;
}

} // namespace

void EndGamePanelActions::describe(platform::Describe<EndGamePanelActions>& d) {
    d.handler("onRateApp", &EndGamePanelActions::onRateApp)
        .handler("onShareEndGame", &EndGamePanelActions::onShareEndGame)
        .handler("onClickedMainMenu", &EndGamePanelActions::onClickedMainMenu)
        .handler("onClickedContinue", &EndGamePanelActions::onClickedContinue);
}

EndGamePanelActions* EndGamePanelActions::create() {
    return KVOGuiPanelInterface::create<EndGamePanelActions>("NEWUI/EndGamePanelActions", "EndGamePanelActions");
}

void EndGamePanelActions::createButton(StatisticsButtonScript& cell, int position) {
    // Positions outside IDS_WORLDS leave the cell as it is; position 2, for example, shows
    // statistic 41.
    if (position < 0 || std::size_t(position) >= IDS_WORLDS.size()) return;
    cell.initAs(IDS_WORLDS[std::size_t(position)], nullptr);
}

// The cell count comes from IDS_WORLDS, so adding an entry there also adds a cell.
void EndGamePanelActions::onAwake(KVOData*) { createGridWith(int(IDS_WORLDS.size()), true); }

void EndGamePanelActions::onShowUpdate() {
    updateGrid();
    // The game scene's HUD, when it was made; the end of a game never makes one.
    if (auto* hud = dynamic_cast<GameActions*>(KVO::findUI("GameActions"))) {
        hud->updateBtnStackVisibility(false);
        hud->disableCompas();
    }
}

void EndGamePanelActions::onShowLateUpdate() {
    // This save happens on showing, so progress is kept even if the player never presses a button
    // here.
    if (RuvOruz* game = RuvOruz::get()) game->forceSave();
}

void EndGamePanelActions::OnCreateButton(platform::SceneObject& newButton, int position) {
    if (auto* cell = newButton.get<StatisticsButtonScript>()) createButton(*cell, position);
}

// An update binds the cell again just as creation does, so both paths give a position the same
// statistic.
void EndGamePanelActions::OnUpdateButton(platform::SceneObject& updateButton, int position) {
    if (auto* cell = updateButton.get<StatisticsButtonScript>()) createButton(*cell, position);
}

void EndGamePanelActions::onRateApp() {
    if (RateGamePanelActions* rate = RateGamePanelActions::create()) rate->onShow();
}

void EndGamePanelActions::onShareEndGame() {
    const Config* config = RuvOruz::cf();
    // Without a config the shared score is 0; a high score of 1200 gives the message, a space and
    // 1200.
    const std::string text =
        KVOLoc::Get("shared_highscore_message") + " " + std::to_string(config ? config->highscore : 0);
    if (KVOGameSceneController* controller = sceneController()) controller->share(text, true);
}

void EndGamePanelActions::onClickedMainMenu() {
    // The save comes before the scene load, which leaves the running game behind.
    if (RuvOruz* game = RuvOruz::get()) game->saveGame();
    KVOUtils::updateTime(0);
    KVO::onLoadScene(1, true);
}

void EndGamePanelActions::onClickedContinue() {
    // The player is restarted before the panel closes; without a world controller the panel still
    // closes.
    if (InGameController* world = InGameController::get()) world->restartPlayerAfterVictory();
    onClickClose();
}
