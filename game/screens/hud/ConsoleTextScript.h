#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"

#include <string>

namespace platform {
class Animator;
class Label;
} // namespace platform

/// One HUD message label: shows a message while its animation "MoveUpAndFadeOut" lifts and fades it, and is
/// free again once that animation calls `stopAnimationsWorking` at its end. The text may sit on a child, which
/// can then be raised above the animated path to keep the message clear of a newer one below it.
class ConsoleTextScript : public KVOBehaviour {
    MULVER_COMPONENT(ConsoleTextScript, KVOBehaviour)
public:
    static constexpr const char* ANIMATION = "MoveUpAndFadeOut";

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Label> tvLabel;
    bool isWorking = false;

    static void describe(platform::Describe<ConsoleTextScript>& d);

    void start(const std::string& txt, platform::Color color);
    void stopAnimationsWorking();
    /// Ends a message as its animation's end does.
    void clear();
    /// Hides the message before its animation ends; the label stays taken until that end, as the queue expects.
    void leave();
    /// Working and not yet left: the text is on screen.
    bool isShown() const { return isWorking && !left_; }

    /// The lower and upper edge of the shown text, in the space of this label's parent.
    float textBottom();
    float textTop();
    /// The box of the shown lines in world UI units: the label's width, the printed text's height.
    platform::Rect shownText();
    /// Lifts the text above the animated path; nothing when the text stands on the animated object itself.
    void raiseText(float by);
    /// Keeps the text's box between `left` and `right` (in the space of this label's parent), as near the middle
    /// as it can stand and no wider than designed; a text too long for the narrower box shrinks to fit.
    void fitWithin(float left, float right);

    void onCreated() override;

private:
    void bind();
    bool starting_ = false;
    bool left_ = false;
    float designedWidth_ = 0;
};
