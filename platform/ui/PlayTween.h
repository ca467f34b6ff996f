#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

#include <vector>

namespace platform {

class Tween;

enum class TweenTrigger {
    OnClick,
    OnHover,
    OnHoverTrue,
    OnHoverFalse,
    OnPress,
    OnPressTrue,
    OnPressFalse,
    OnSelect,
    Manual
};
enum class TweenDirection { Reverse, Toggle, Forward };
/// What a play does when the target object is switched off.
enum class IfTargetInactive { DoNothing, ActivateThenPlay };
enum class AfterTweens { DoNothing, DeactivateAfterForward, DeactivateAfterReverse };

/// Plays the tweens of a target object (of one group, optionally with its children's) when its own object
/// hears a pointer event, or when told to; calls `onFinished` when they have all ended.
class PlayTween : public Component, public PointerHandler {
    MULVER_COMPONENT(PlayTween, Component)
public:
    /// This object when not set.
    Ref<SceneObject> tweenTarget;
    int tweenGroup = 0;
    bool includeChildren = false;
    TweenTrigger trigger = TweenTrigger::OnClick;
    TweenDirection direction = TweenDirection::Forward;
    bool resetOnPlay = false;
    IfTargetInactive ifTargetInactive = IfTargetInactive::DoNothing;
    AfterTweens afterTweens = AfterTweens::DoNothing;
    CallbackList onFinished;

    static void describe(Describe<PlayTween>& d);

    /// Plays forward (or, with `forward` false, the other way round from `direction`).
    void play(bool forward = true);
    void playForward() { play(true); }
    std::vector<Tween*> tweens() const;

    void onUpdate() override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerHover(bool over) override;
    void onPointerPress(bool pressed, const PointerEvent&) override;
    void onPointerSelect(bool selected) override;
    bool isClickable() const override { return trigger == TweenTrigger::OnClick; }

private:
    void triggered(TweenTrigger event, bool state);

    std::vector<Ref<Tween>> playing_;
    bool playedForward_ = true;
};

} // namespace platform
