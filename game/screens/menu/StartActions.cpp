/*
 * Answers the main menu's buttons: a handler swaps the menu for another screen, asks the KVO
 * facade for a service, or passes a link to MenuLinks. New game and load game hide the menu first,
 * so their failure and cancel paths lead back through showMainMenu, which creates the panel again.
 * Game, config and facade are looked up at the moment of use and checked for null, because the
 * panel keeps no pointers to them.
 */
#include "game/screens/menu/StartActions.h"

#include "framework/facade/KVO.h"
#include "game/screens/menu/ChooseSaveUI.h"
#include "game/screens/menu/MainMenuSC.h"
#include "game/screens/menu/MenuLinks.h"
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"
#include "game/screens/menu/SettingsPanelActions.h"
#include "game/screens/menu/WikiMineralActions.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Grid.h"
#include "services/game_services/KVOGame.h"

MULVER_REGISTER_COMPONENT(StartActions)

namespace {
// Captures no panel, so callbacks can call it long after the StartActions that set them has been
// hidden. If create returns null, nothing is shown.
void showMainMenu() {
    if (StartActions* menu = StartActions::create()) menu->onShow();
}
} // namespace

void StartActions::describe(platform::Describe<StartActions>& d) {
    d.field("buttonsGrid", &StartActions::buttonsGrid)
        .handler("onClickedNewGame", &StartActions::onClickedNewGame)
        .handler("onClickedLoadGame", &StartActions::onClickedLoadGame)
        .handler("onClickedSettings", &StartActions::onClickedSettings)
        .handler("onClickedDiamondsOpen", &StartActions::onClickedDiamondsOpen)
        .handler("onClickedWiki", &StartActions::onClickedWiki)
        .handler("onClickedFAQ", &StartActions::onClickedFAQ)
        .handler("onClickedOpenLeaderboards", &StartActions::onClickedOpenLeaderboards)
        .handler("onClickedAchievements", &StartActions::onClickedAchievements)
        .handler("onClickedRemoveAds", &StartActions::onClickedRemoveAds)
        .handler("onClickedLikeUsOnFB", &StartActions::onClickedLikeUsOnFB)
        .handler("onClickedDownloadMulver2", &StartActions::onClickedDownloadMulver2)
        .handler("onAboutOpenFacebook", &StartActions::onAboutOpenFacebook)
        .handler("onAboutOpenTwitter", &StartActions::onAboutOpenTwitter)
        .handler("onAboutOpenWebsite", &StartActions::onAboutOpenWebsite);
}

StartActions* StartActions::create() {
    return KVOGuiPanelInterface::create<StartActions>("NEWUI/StartActions", "StartActions");
}

void StartActions::onShowUpdate() {
    if (!buttonsGrid) return;
    buttonsGrid->setEnabled(true);
    buttonsGrid->reposition();
}

void StartActions::onClickedNewGame() {
    MainMenuSC::hideAllMenuUI();
    ChooseSaveUI* chooser = ChooseSaveUI::create();
    // The menu is already hidden here, so without a chooser it has to come back or the player is
    // left with no screen.
    if (!chooser) return showMainMenu();
    // Choosing a slot hides the chooser without an answer: the world chooser takes over.
    chooser->setDelegate([](int, KVODialogButtonType button) {
        if (button == KVODialogButtonType::DialogClose) showMainMenu();
    });
    // Shown last, with the delegate already in place to catch the first answer.
    chooser->onShow();
}

void StartActions::onClickedLoadGame() {
    MainMenuSC::hideAllMenuUI();
    PanelMultipleSaveLoadActions* load = PanelMultipleSaveLoadActions::onShowAs();
    if (!load) return showMainMenu();
    // The callback can only be attached once onShowAs has returned the panel; without it,
    // cancelling would not bring the hidden menu back.
    load->canceledLoadingSavingDel = [] { showMainMenu(); };
}

void StartActions::onClickedSettings() { MainMenuSC::showOverMenu(SettingsPanelActions::create()); }

void StartActions::onClickedDiamondsOpen() { MainMenuSC::showOverMenu(ShopIAPAction::create()); }

void StartActions::onClickedWiki() { MainMenuSC::showOverMenu(WikiMineralActions::create()); }

void StartActions::onClickedFAQ() {
    MainMenuSC::hideAllMenuUI();
    if (MainMenuSC* menu = MainMenuSC::get()) menu->onShowFAQ();
}

void StartActions::onClickedOpenLeaderboards() {
    if (KVO* facade = KVO::instance()) facade->showLeaderboards();
}

void StartActions::onClickedAchievements() {
    if (KVO* facade = KVO::instance()) facade->showAchievements();
}

void StartActions::onClickedRemoveAds() {
    KVO* facade = KVO::instance();
    if (!facade) return;
    // The result may arrive later, so the callback captures nothing and looks config and game up
    // again. The flag is set before saveConfig so that the saved config contains it. A failed
    // purchase leaves the flag as it was, and the config is still saved.
    facade->onPurchaseItem(KVOGame::IAP_REMOVE_ADS(), [](bool success) {
        Config* config = RuvOruz::cf();
        if (success && config) config->isFullVersionBought = true;
        if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
    });
}

void StartActions::onClickedLikeUsOnFB() { MenuLinks::likeUs(); }

void StartActions::onClickedDownloadMulver2() { MenuLinks::open(MenuLinks::SEQUEL); }

void StartActions::onAboutOpenFacebook() { MenuLinks::open(MenuLinks::SOCIAL_1); }

void StartActions::onAboutOpenTwitter() { MenuLinks::open(MenuLinks::SOCIAL_2); }

void StartActions::onAboutOpenWebsite() { MenuLinks::open(MenuLinks::WEBSITE); }
