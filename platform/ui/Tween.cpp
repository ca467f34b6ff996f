/*
 * Advances a linear factor between 0 and 1 and hands its eased value to the derived tween's apply.
 * A step first uses up the delay, then moves the factor in the current direction, and the play
 * style decides what happens past either end. Direction, factor and remaining delay persist
 * between calls, so playback can turn round midway.
 */
#include "platform/ui/Tween.h"

#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(Tween)

void Tween::describe(Describe<Tween>& d) {
    d.field("curve", &Tween::curve)
        .field("playStyle", &Tween::style)
        .field("duration", &Tween::duration)
        .field("delay", &Tween::delay)
        .field("ignoreTimeScale", &Tween::ignoreTimeScale)
        .field("group", &Tween::group)
        .field("onFinished", &Tween::onFinished)
        .handler("playForward", &Tween::playForward)
        .handler("playReverse", &Tween::playReverse)
        .handler("resetToBeginning", &Tween::resetToBeginning);
}

float Tween::ease(TweenCurve curve, float t) {
    switch (curve) {
    case TweenCurve::Linear: return t;
    case TweenCurve::EaseIn: return t * t;
    case TweenCurve::EaseOut: return 1 - (1 - t) * (1 - t);
    case TweenCurve::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TweenCurve::BounceOut: {
        constexpr float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        // The comma operator shifts t to the centre of this bounce before the parabola is
        // evaluated. In the last branch t = 1 becomes about 0.04545, giving 0.015625 + 0.984375 =
        // 1.
        if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
        if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
        return t -= 2.625f / d, n * t * t + 0.984375f;
    }
    case TweenCurve::Overshoot: {
        constexpr float s = 1.70158f;
        float u = t - 1;
        // Starts at 0 and ends at 1 but rises above 1 on the way: t = 0.5 gives about 1.088.
        return 1 + u * u * ((s + 1) * u + s);
    }
    }
    return t;
}

void Tween::play(bool forward) {
    direction_ = forward ? 1.f : -1.f;
    // Only a stopped tween waits for its delay again; one already playing changes direction at
    // once from its present factor.
    if (!enabled()) delayLeft_ = -1;
    setEnabled(true);
}

void Tween::resetToBeginning() {
    factor_ = direction_ > 0 ? 0.f : 1.f;
    delayLeft_ = -1;
    sample(factor_, false);
}

// The clamp comes before the curve, so an overshooting eased value still reaches apply.
void Tween::sample(float factor, bool finished) { apply(ease(curve, std::clamp(factor, 0.f, 1.f)), finished); }

void Tween::onFrame() {
    const FrameTime& time = frameTime();
    float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (delayLeft_ < 0) delayLeft_ = delay;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time left over after the delay goes into the movement: with 0.02 s left and a step of
        // 0.05 s, 0.03 s is played.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    // Without a positive duration, a step covers the whole range.
    factor_ += duration > 0 ? direction_ * dt / duration : direction_;
    if (style == TweenStyle::Loop) {
        // Wraps while keeping the excess: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is
        // left alone, so the end value can show.
        if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1) {
            factor_ = 2 - factor_;
            direction_ = -direction_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            direction_ = -direction_;
        }
        // One reflection is not enough for a very long step: 2.5 reflects to -0.5, which is held
        // at 0.
        factor_ = std::clamp(factor_, 0.f, 1.f);
    } else if (factor_ >= 1 || factor_ <= 0) {
        factor_ = std::clamp(factor_, 0.f, 1.f);
        sample(factor_, true);
        // Disabling comes before the callbacks, so one that starts the tween again leaves it
        // enabled.
        setEnabled(false);
        onFinished.invoke();
        return;
    }
    sample(factor_, false);
}

} // namespace platform
