#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

namespace platform {
class Animator;
class Label;
class TweenPosition;
} // namespace platform
class TutorialMulverActions;

/// One step of a lesson: its text, and how it comes in (a position tween and an animator state).
class TutorialScript : public KVOBehaviour {
    MULVER_COMPONENT(TutorialScript, KVOBehaviour)
public:
    platform::Ref<TutorialMulverActions> parentActions;
    int tutorialStep = 0;
    platform::Ref<platform::Label> tvInfo;
    platform::Ref<platform::TweenPosition> animPos;
    platform::Ref<platform::Animator> movieAnim;
    std::string toPlay{"tutorialShowAnim"};

    static void describe(platform::Describe<TutorialScript>& d);

    void setAs(int id, TutorialMulverActions* parent);
    void showTutorial();
    /// The step's own control: the step hides and its lesson moves on.
    void closeThisStep();

    void onCreated() override;
};
