#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace platform {

enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut, BounceOut, Overshoot };
enum class TweenStyle { Once, Loop, PingPong };

/// The base of the UI tweens: a value moved from `from` to `to` over `duration` seconds after `delay`,
/// shaped by a curve, played once, looped or ping-ponged, forward or in reverse. An enabled tween plays;
/// a tween played once disables itself at its end and then calls `onFinished`.
class Tween : public Component {
    MULVER_COMPONENT(Tween, Component)
public:
    TweenCurve curve = TweenCurve::Linear;
    TweenStyle style = TweenStyle::Once;
    float duration = 1;
    float delay = 0;
    /// Runs on real time, also while the game is paused.
    bool ignoreTimeScale = true;
    /// Play-tween triggers play only the tweens of their group.
    int group = 0;
    CallbackList onFinished;

    static void describe(Describe<Tween>& d);
    static float ease(TweenCurve curve, float t);

    /// 0 at `from`, 1 at `to`, before the curve.
    float factor() const { return factor_; }
    bool isForward() const { return direction_ > 0; }
    bool isPlaying() const { return enabled(); }

    void play(bool forward = true);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    /// Plays in the other direction from where it is.
    void toggle() { play(!isForward()); }
    /// Back to the start of the present direction, its delay to wait again.
    void resetToBeginning();
    /// Shows the value at a factor.
    void sample(float factor, bool finished);

    void onUpdate() override;

protected:
    /// Sets the tweened value for an eased factor (which a curve may take past 0..1).
    virtual void apply(float eased, bool finished) = 0;

private:
    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = -1; // negative: not yet counted down since the last start
};

} // namespace platform
