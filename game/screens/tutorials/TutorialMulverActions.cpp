/*
 * Walks through a lesson's steps by index and performs a game action each time a step is left.
 * startTutorialFor numbers the steps and shows the first; goNextWithTutorial or a step's own close
 * then goes through leaveStep, which acts, advances and shows the next. Past the last step the
 * game is saved, time is set to 1 and the overlay is told to close. stepActive drives both the
 * display and the choice of action.
 */
#include "game/screens/tutorials/TutorialMulverActions.h"

#include "framework/localization/KVOLoc.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/shops/AskIAPAction.h"
#include "game/screens/shops/BackpackSelectableActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/screens/tutorials/TutorialScript.h"
#include "game/state/ActionButtonType.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/mulver/MulverInputManager.h"

MULVER_REGISTER_COMPONENT(TutorialMulverActions)

namespace {

void stopEngineSounds() {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) sounds->stopAllSounds();
}

void showHud(bool visible) {
    GameActions* hud = GameController::getMainUI();
    if (!hud) return;
    if (visible)
        hud->onShow();
    else
        hud->onHide();
}

GameSaveData* slot() { return RuvOruz::get() ? RuvOruz::game() : nullptr; }

void addRepairKits(int howMany) {
    GameSaveData* save = slot();
    // MedKit is index 0, so a list that is not empty is enough for the access below.
    if (!save || !save->activeAction || save->activeAction->empty()) return;
    auto& kits = (*save->activeAction)[std::size_t(ActionButtonType::MedKit)];
    kits = std::int16_t(kits + howMany);
}

} // namespace

void TutorialMulverActions::describe(platform::Describe<TutorialMulverActions>& d) {
    d.field("tutType", &TutorialMulverActions::tutType).field("tutorialArray", &TutorialMulverActions::tutorialArray);
    d.handler("goNextWithTutorial", &TutorialMulverActions::goNextWithTutorial)
        .handler("closeAllTutorials", &TutorialMulverActions::closeAllTutorials);
}

void TutorialMulverActions::startTutorialFor(TutorialType type, TutorialGui* overlay) {
    parent = overlay;
    tutType = type;
    stepActive = 0;
    for (std::size_t i = 0; i < tutorialArray.size(); ++i)
        if (TutorialScript* step = tutorialArray[i].get()) {
            // The index given here comes back in closedTutorialFor, where it is compared with
            // stepActive.
            step->setAs(int(i), this);
            step->object().setActive(false);
        }
    if (MulverInputManager* arrows = MulverInputManager::input()) arrows->reset();
    stopEngineSounds();
    showTutorialForNextStep();
    object().setActive(true);
}

void TutorialMulverActions::showTutorialForNextStep() {
    if (stepActive >= 0 && stepActive < int(tutorialArray.size())) {
        // An empty reference shows nothing but still counts as a step; goNextWithTutorial moves
        // past it.
        if (TutorialScript* step = tutorialArray[std::size_t(stepActive)].get()) {
            step->object().setActive(true);
            step->showTutorial();
        }
        return;
    }
    // Saving and restoring time come before onHide, because onHide reaches the overlay's end
    // callback, which may start something new.
    if (RuvOruz* game = RuvOruz::get()) game->saveGame();
    KVOUtils::updateTime(1);
    onHide();
}

void TutorialMulverActions::goNextWithTutorial() {
    // After the last step stepActive equals the list size, so a late tap is ignored and the lesson
    // does not end twice.
    if (stepActive < 0 || stepActive >= int(tutorialArray.size())) return;
    if (TutorialScript* step = tutorialArray[std::size_t(stepActive)].get()) step->object().setActive(false);
    leaveStep();
}

void TutorialMulverActions::closedTutorialFor(int stepToClose, TutorialScript* toClose) {
    if (stepToClose != stepActive) return;
    if (toClose) toClose->object().setActive(false);
    leaveStep();
}

void TutorialMulverActions::leaveStep() {
    // Has to run before the increment, since the actions switch on the step being left: leaving
    // step 1 performs case 1 and then shows step 2.
    takeActionForStep();
    ++stepActive;
    showTutorialForNextStep();
}

void TutorialMulverActions::takeActionForStep() {
    stopEngineSounds();
    // The start lesson has no case of its own; leaving its steps only stops the sounds.
    switch (tutType) {
    case TutorialType::TUTORIAL_SELL_MINERALS:
        if (GameActions* hud = GameController::getMainUI())
            hud->enableCompasAnim(CompasType::compasNearBuildedBaseFreeType);
        break;
    case TutorialType::TUTORIAL_LOW_LIFE: actionsForLife(); break;
    case TutorialType::TUTORIAL_LOW_FUEL: actionsForFuel(); break;
    default: break;
    }
}

// Step 0 has no action. Step 1 lends a repair kit and opens the quick-slot tab, step 2 puts the
// kit in place, step 3 returns to the running game, and step 4 takes the kit back and refills
// life. Over the whole lesson the kit count changes by +1 - 1 = 0.
void TutorialMulverActions::actionsForLife() {
    switch (stepActive) {
    case 1: {
        addRepairKits(1);
        showHud(false);
        if (UserPanelActions* panel = UserPanelActions::create()) {
            panel->onShow();
            panel->openTab(QUICK_SLOT_TAB);
        }
        break;
    }
    case 2: {
        if (GameSaveData* save = slot()) {
            // The active call comes second so that it has the last word.
            save->setActionAsInActive(ActionButtonType::MedKit);
            save->setActionAsActive(ActionButtonType::MedKit);
        }
        if (FactorySoundManager* sounds = FactorySoundManager::factory()) sounds->playClickButton();
        if (UserPanelActions* panel = UserPanelActions::create())
            if (KVOGuiPanelInterface* tab = panel->getTab(QUICK_SLOT_TAB)) {
                // The slot was just changed, so the tab is refreshed before the click is played on
                // it.
                tab->onShowUpdate();
                if (auto* choice = dynamic_cast<BackpackSelectableActions*>(tab)) choice->tutorialClick();
            }
        break;
    }
    case 3:
        if (UserPanelActions* panel = UserPanelActions::create()) panel->onHide();
        showHud(true);
        KVOUtils::updateTime(1);
        break;
    case 4: {
        addRepairKits(-1);
        // Life is bar 0 in both lists, so each must exist and hold an entry. With a maximum of 100
        // the share of 0.4 stands for 40.
        if (GameSaveData* save = slot(); save && save->activeProgressBars && save->maxProgressBars &&
                                         !save->activeProgressBars->empty() && !save->maxProgressBars->empty()) {
            float& life = (*save->activeProgressBars)[0];
            life = PlayerLogic::getRefilledBar(life, (*save->maxProgressBars)[0], KIT_LIFE_SHARE);
        }
        RuvOruz::hooks().showAction(KVOLoc::Get("action_repaired_kit"), ActionTextType::ACTION_INFO);
        break;
    }
    default: break;
    }
}

void TutorialMulverActions::actionsForFuel() {
    switch (stepActive) {
    case 0:
        // Granted before the refill dialog opens, so that onBuy in step 1 has the diamonds to pay
        // with.
        RuvOruz::addDiamonds(FUEL_LESSON_DIAMONDS, EventSpendOn::Spend_Other);
        showHud(false);
        if (AskIAPAction* refill = AskIAPAction::create()) refill->onShowAs(CoinSpendType::COIN_FUEL);
        break;
    case 1:
        if (AskIAPAction* refill = AskIAPAction::create()) refill->onBuy();
        showHud(true);
        break;
    default: break;
    }
}

void TutorialMulverActions::takeCloseActionForStep() {
    GameController::mainGS = GameLiveStatus::Pause;
    KVOUtils::updateTime(0);
    stopEngineSounds();
}

void TutorialMulverActions::closeAllTutorials() {
    for (const auto& ref : tutorialArray)
        if (TutorialScript* step = ref.get()) step->object().setActive(false);
}

// Hides the steps and reports the lesson as finished. Without an overlay the steps still hide, but
// no flag is stored here.
void TutorialMulverActions::onHide() {
    closeAllTutorials();
    if (TutorialGui* overlay = parent.get()) overlay->onCloseTutorial(int(tutType));
}
