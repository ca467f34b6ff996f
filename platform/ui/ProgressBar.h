#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class Widget;

enum class ProgressDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value 0..1 shown by a foreground widget: a filled sprite's fill amount (a sprite with a fill method), or else
/// the foreground stretched
/// from its start edge. An optional thumb sits at the value's edge.
class ProgressBar : public Component {
    MULVER_COMPONENT(ProgressBar, Component)
public:
    Ref<Widget> foreground;
    Ref<SceneObject> thumb;
    ProgressDirection direction = ProgressDirection::LeftToRight;
    /// Above 1, the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    CallbackList onChange;

    static void describe(Describe<ProgressBar>& d);

    float value() const { return value_; }
    void setValue(float value);
    /// Shows the present value again, after the foreground changed.
    void forceUpdate();

    void onStart() override { forceUpdate(); }

private:
    float value_ = 1;
    // The stretched foreground's full box, in its parent's space, taken at first use.
    std::optional<Rect> full_;
};

} // namespace platform
