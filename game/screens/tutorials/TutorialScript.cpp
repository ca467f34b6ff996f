/*
 * Plays one step's entrance and passes its close on to the lesson that owns it. The lesson must
 * call setAs first, because the close reports the stored index to the stored parent.
 */
#include "game/screens/tutorials/TutorialScript.h"

#include "game/screens/tutorials/TutorialMulverActions.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenPosition.h"

MULVER_REGISTER_COMPONENT(TutorialScript)

void TutorialScript::describe(platform::Describe<TutorialScript>& d) {
    d.field("tvInfo", &TutorialScript::tvInfo)
        .field("animPos", &TutorialScript::animPos)
        .field("toPlay", &TutorialScript::toPlay);
    d.handler("closeThisStep", &TutorialScript::closeThisStep);
}

void TutorialScript::onCreated() {
    if (!movieAnim) movieAnim = object().get<platform::Animator>();
}

void TutorialScript::setAs(int id, TutorialMulverActions* parent) {
    tutorialStep = id;
    parentActions = parent;
}

void TutorialScript::showTutorial() {
    if (platform::TweenPosition* tween = animPos.get()) {
        tween->setEnabled(true);
        // Rewound so that a step shown again plays its tween from the start.
        tween->resetToBeginning();
        tween->playForward();
    }
    // Tried again here in case onCreated found no animator.
    if (!movieAnim) movieAnim = object().get<platform::Animator>();
    if (platform::Animator* animator = movieAnim.get()) animator->play(toPlay, 0);
}

void TutorialScript::closeThisStep() {
    // The step hides itself even when the lesson then ignores the call as stale.
    object().setActive(false);
    if (TutorialMulverActions* lesson = parentActions.get()) lesson->closedTutorialFor(tutorialStep, this);
}
