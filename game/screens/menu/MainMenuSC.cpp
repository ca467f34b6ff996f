/*
 * Runs the menu scene around one shared controller pointer, set on creation and cleared on
 * destruction. Creation makes the panels and hides them, and the start of the scene shows the main
 * menu panel. Static helpers reach the controller through that pointer, so other screens can hide
 * the menu or open a panel over it without holding a reference.
 */
#include "game/screens/menu/MainMenuSC.h"

#include "framework/facade/KVO.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/menu/ChooseWorldPanel.h"
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"
#include "game/screens/menu/RateGamePanelActions.h"
#include "game/screens/menu/StartActions.h"
#include "game/state/media/FactorySoundManager.h"
#include "platform/app/Application.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/input/Key.h"

MULVER_REGISTER_COMPONENT(MainMenuSC)

namespace {

MainMenuSC* menuInstance = nullptr;

// A local static is built on first use, so setQuitAction works however early it is called.
std::function<void()>& quitAction() {
    static std::function<void()> quit;
    return quit;
}

} // namespace

void MainMenuSC::describe(platform::Describe<MainMenuSC>& d) { d.field("faqUI", &MainMenuSC::faqUI); }

MainMenuSC* MainMenuSC::get() { return menuInstance; }

void MainMenuSC::setQuitAction(std::function<void()> quit) { quitAction() = std::move(quit); }

void MainMenuSC::quitGame() {
    if (quitAction()) {
        quitAction()();
        return;
    }
    if (auto* app = platform::Application::current()) app->requestQuit();
}

void MainMenuSC::hideAllMenuUI() {
    if (MainMenuSC* menu = get()) menu->hideAllUI();
}

void MainMenuSC::showOverMenu(KVOGuiPanelInterface* panel) {
    // Hiding comes before onShow, because the sweep covers registered panels and would take the
    // new one away too.
    hideAllMenuUI();
    if (!panel) {
        // A screen that cannot be made leaves the player in the menu rather than before an empty screen.
        if (StartActions* menu = StartActions::create()) menu->onShow();
        return;
    }
    // The delegate ignores which button answered: any answer leads back to the main menu. It is
    // set before onShow, so it is in place by the time the panel can answer.
    panel->setDelegate([](int, KVODialogButtonType) {
        if (StartActions* menu = StartActions::create()) menu->onShow();
    });
    panel->onShow();
}

void MainMenuSC::hideAllUI() { KVO::hideAllIfExist(); }

void MainMenuSC::enableAllUIForCreate() {
    StartActions::create();
    ChooseWorldPanel::create();
    PanelMultipleSaveLoadActions::create();
}

void MainMenuSC::resume() {
    if (StartActions* menu = StartActions::create()) menu->onShow();
}

void MainMenuSC::start() {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) sounds->updateMusic(1);
    if (StartActions* menu = StartActions::create()) menu->onShow();
    // canOpenDialog is more than a question: a yes stamps and saves the time, so ask it only when
    // showRate follows.
    if (RateGamePanelActions::canOpenDialog()) RateGamePanelActions::showRate();
}

void MainMenuSC::onShowFAQ() {
    if (faqUI) faqUI->setActive(true);
}

void MainMenuSC::onCreated() {
    platform::RandomGuidSource guids;
    CtrlID = guids.next();
    menuInstance = this;
    // Making the panels here and hiding them at once leaves start with a clean screen on which to
    // show the main menu.
    enableAllUIForCreate();
    hideAllUI();
}

void MainMenuSC::onLateFrame() {
    if (KVOUtils::GetKeyUp(int(platform::Key::Escape))) quitGame();
}

void MainMenuSC::onDestroyed() {
    // The test matters if a newer controller was created before this one is destroyed: its pointer
    // must stay.
    if (menuInstance == this) menuInstance = nullptr;
}
