#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/TutorialType.h"

#include <vector>

class TutorialGui;
class TutorialScript;

/// One lesson: its steps in order, and the game action each step teaches, done when the step is left.
class TutorialMulverActions : public KVOBehaviour {
    MULVER_COMPONENT(TutorialMulverActions, KVOBehaviour)
public:
    /// Life a repair kit of the low-life lesson gives back, as a share of the maximum.
    static constexpr float KIT_LIFE_SHARE = 0.4f;
    /// Diamonds the low-fuel lesson hands out: the price of one full refill.
    static constexpr int FUEL_LESSON_DIAMONDS = 10;
    /// The player panel's tab of the quick-slot choice.
    static constexpr int QUICK_SLOT_TAB = 2;

    platform::Ref<TutorialGui> parent;
    TutorialType tutType = TutorialType::TUTORIAL_NONE;
    int stepActive = 0;
    std::vector<platform::Ref<TutorialScript>> tutorialArray;

    static void describe(platform::Describe<TutorialMulverActions>& d);

    void startTutorialFor(TutorialType type, TutorialGui* overlay);
    /// Shows the step at `stepActive`, or ends the lesson when there is none.
    void showTutorialForNextStep();
    void goNextWithTutorial();
    /// A step's own close; a step other than the shown one (a stale second tap) changes nothing.
    void closedTutorialFor(int stepToClose, TutorialScript* toClose);
    void takeActionForStep();
    void actionsForLife();
    void actionsForFuel();
    /// Stops the game for good; kept for content that wants a lesson to end the run.
    void takeCloseActionForStep();
    void closeAllTutorials();
    void onHide();

private:
    void leaveStep();
};
