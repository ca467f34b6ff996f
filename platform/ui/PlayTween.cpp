/*
 * Starts a target's tweens and watches them to their end. The pointer callbacks pass through
 * triggered, which checks the component's state and trigger before it calls play; play records the
 * started tweens in playing_, and onUpdate polls that list until none is running, then applies
 * afterTweens and calls onFinished.
 */
#include "platform/ui/PlayTween.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Tween.h"

namespace platform {

MULVER_REGISTER_COMPONENT(PlayTween)

void PlayTween::describe(Describe<PlayTween>& d) {
    d.field("tweenTarget", &PlayTween::tweenTarget)
        .field("tweenGroup", &PlayTween::tweenGroup)
        .field("includeChildren", &PlayTween::includeChildren)
        .field("trigger", &PlayTween::trigger)
        .field("direction", &PlayTween::direction)
        .field("resetOnPlay", &PlayTween::resetOnPlay)
        .field("ifTargetInactive", &PlayTween::ifTargetInactive)
        .field("afterTweens", &PlayTween::afterTweens)
        .field("onFinished", &PlayTween::onFinished)
        .handler("play", &PlayTween::playForward);
}

std::vector<Tween*> PlayTween::tweens() const {
    SceneObject& target = tweenTarget ? *tweenTarget : object();
    auto all = includeChildren ? target.getAllInChildren<Tween>(true) : target.getAll<Tween>();
    std::erase_if(all, [this](Tween* t) { return t->group != tweenGroup; });
    return all;
}

void PlayTween::play(bool forward) {
    SceneObject& target = tweenTarget ? *tweenTarget : object();
    if (!target.activeInHierarchy()) {
        if (ifTargetInactive == IfTargetInactive::DoNothing) return;
        target.setActive(true);
    }
    // A new play replaces the watched list, so an earlier play cut short here gives no onFinished
    // of its own.
    playing_.clear();
    for (Tween* t : tweens()) {
        if (direction == TweenDirection::Toggle) {
            // Toggling ignores both `forward` and resetOnPlay.
            t->toggle();
        } else {
            // Equal flags play forward: direction Reverse with `forward` false gives true, Reverse
            // with true gives false.
            bool tweenForward = (direction == TweenDirection::Forward) == forward;
            t->play(tweenForward);
            if (resetOnPlay) t->resetToBeginning();
        }
        playing_.emplace_back(t);
    }
    // The first tween's direction stands for the whole set when onUpdate picks the afterTweens
    // case.
    playedForward_ = playing_.empty() ? forward : playing_.front()->isForward();
}

void PlayTween::onUpdate() {
    // A play that matched no tweens also stops here, so it never reaches onFinished.
    if (playing_.empty()) return;
    for (auto& t : playing_)
        if (t && t->isPlaying()) return;
    // Cleared before the callbacks, so that a listener calling play again fills a fresh list and
    // the end is reported once.
    playing_.clear();
    SceneObject& target = tweenTarget ? *tweenTarget : object();
    if ((afterTweens == AfterTweens::DeactivateAfterForward && playedForward_) ||
        (afterTweens == AfterTweens::DeactivateAfterReverse && !playedForward_))
        target.setActive(false);
    onFinished.invoke();
}

void PlayTween::triggered(TweenTrigger event, bool state) {
    if (!isActiveAndEnabled()) return;
    // Plain OnHover and OnPress pass the state on, so leaving or releasing plays the other way;
    // the True and False variants below react to one state and play with `forward` true.
    if (trigger == event) play(state);
    if ((trigger == TweenTrigger::OnHoverTrue && event == TweenTrigger::OnHover && state) ||
        (trigger == TweenTrigger::OnHoverFalse && event == TweenTrigger::OnHover && !state) ||
        (trigger == TweenTrigger::OnPressTrue && event == TweenTrigger::OnPress && state) ||
        (trigger == TweenTrigger::OnPressFalse && event == TweenTrigger::OnPress && !state))
        play(true);
}

void PlayTween::onPointerClick(const PointerEvent&) { triggered(TweenTrigger::OnClick, true); }
void PlayTween::onPointerHover(bool over) { triggered(TweenTrigger::OnHover, over); }
void PlayTween::onPointerPress(bool pressed, const PointerEvent&) { triggered(TweenTrigger::OnPress, pressed); }
void PlayTween::onPointerSelect(bool selected) { triggered(TweenTrigger::OnSelect, selected); }

} // namespace platform
