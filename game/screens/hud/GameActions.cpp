// provisional: completed by its owner
#include "game/screens/hud/GameActions.h"

MULVER_REGISTER_COMPONENT(GameActions)

GameActions* GameActions::create() { return nullptr; }
void GameActions::showActionAs(const std::string&, ActionTextType, bool) {}
void GameActions::clearConsole() {}
void GameActions::showShoopButton() { isInBase = true; }
void GameActions::hideShoopButton() { isInBase = false; }
void GameActions::showBuildButton(bool, platform::SceneObject*) {}
void GameActions::updateBtnStackVisibility(bool) {}
void GameActions::onShowTeleportScript() {}
void GameActions::playAddingMineralToBackpack() {}
void GameActions::showAchievementDialog(int) {}
void GameActions::enableCompasAnim(CompasType) {}
void GameActions::disableCompas() {}
void GameActions::updateSpecialPacks() {}
