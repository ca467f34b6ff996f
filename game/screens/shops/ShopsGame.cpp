/*
 * Answers the shop screens' requests by passing them to the scene's controllers and Player, or by
 * opening another dialog. Screens reach it through get(), which returns the installed object if
 * there is one and the default otherwise. Where a controller or Player is null, the calls do
 * nothing or fall back, for the level, to the save slot.
 */
#include "game/screens/shops/ShopsGame.h"

#include "framework/audio/KVOAudio.h"
#include "framework/audio/KVOSoundSwitches.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/InfoDialogAction.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/shops/BuyPanelActions.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/Player.h"

namespace {

std::shared_ptr<ShopsGame>& installed() {
    // Kept inside the function so that it is built at first use, whatever the order of static
    // set-up across source files.
    static std::shared_ptr<ShopsGame> game;
    return game;
}

} // namespace

ShopsGame& ShopsGame::get() {
    static ShopsGame sceneGame;
    auto& game = installed();
    return game ? *game : sceneGame;
}

// Lets go of the earlier object, so a reference taken from get() must not be kept across this
// call.
void ShopsGame::install(std::shared_ptr<ShopsGame> game) { installed() = std::move(game); }

bool ShopsGame::checkMoney(std::int64_t price, IBuyInterface* buyer, bool allowBuyViaAds) {
    if (GameController::get()) return GameController::checkMoney(price, buyer, allowBuyViaAds);
    // Outside a game scene (tools) the panel is the gate on its own.
    BuyPanelActions* panel = BuyPanelActions::create();
    // True just when onShowFor returns null. A panel that could not be created gives false, so the
    // caller does not complete an unpaid purchase.
    return panel && !panel->onShowFor(price, buyer, allowBuyViaAds);
}

void ShopsGame::resumeGame() {
    if (auto* controller = GameController::get()) controller->resumeGame();
}

KVOBehaviour* ShopsGame::sceneHost() { return GameController::get(); }

bool ShopsGame::hasMulver() { return InGameController::getPlayer() != nullptr; }

// Takes the level stored in the Player while there is one, with no recount; otherwise the slot is
// read at each call.
int ShopsGame::mulverLevel() {
    if (Player* player = InGameController::getPlayer()) return player->activeLvl;
    return recountMulverLevel();
}

// Without a Player the result is returned but stored nowhere.
int ShopsGame::recountMulverLevel() {
    if (Player* player = InGameController::getPlayer()) return player->recountPlayerLevel();
    GameSaveData* slot = RuvOruz::game();
    return slot ? PlayerLogic::getMulverLevel(slot->activePartsLevels) : 0;
}

void ShopsGame::rebuildMulver() {
    if (auto* controller = InGameController::get()) controller->updatePlayer();
}

void ShopsGame::startMulverWithParticle() {
    if (Player* player = InGameController::getPlayer()) player->startPlayerWithParticle();
}

void ShopsGame::playSound(std::string_view name) {
    if (auto switches = KVOSoundSwitches::current(); switches && switches->isSound) KVOAudio::get().play(name);
}

void ShopsGame::showInfoDialog(const std::string& messageKey, const std::string& titleKey, const std::string& sprite) {
    if (auto* dialog = InfoDialogAction::create())
        dialog->onShowAs(KVOLoc::Get(messageKey), KVOLoc::Get(titleKey), sprite);
}

void ShopsGame::showDiamondShop(DelegateOnDialogClicked onClose) {
    auto* shop = ShopIAPAction::create();
    if (!shop) {
        // The callback runs even when the shop cannot be created, since a caller may depend on it
        // to go on, for example to resume the game.
        if (onClose) onClose(-1, KVODialogButtonType::DialogClose);
        return;
    }
    shop->onShow();
    shop->setDelegate(std::move(onClose));
}

void ShopsGame::showRewards(std::string_view label, std::vector<GlobalRewardItems> rewards, bool allowsDouble) {
    if (auto* dialog = RewardAchieveGUI::create()) dialog->onShowWithItems(label, rewards, allowsDouble);
}
