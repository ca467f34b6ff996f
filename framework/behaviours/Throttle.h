#pragma once

/// The rule every throttled base shares: a call when the period has run out, the overshoot dropped.
/// Starts at 0, so the first frame always brings a call; a rate of 0 gives one call and an endless period.
struct Throttle {
    float timerWaiting = 0;

    bool tick(float frameSeconds, float updateNumberPerSecond) {
        timerWaiting -= frameSeconds;
        if (timerWaiting > 0) return false;
        timerWaiting = 1 / updateNumberPerSecond;
        return true;
    }
};

/// Real time runs on while the game is paused; game time stops with it.
enum class ThrottleClock { Real, Game };

/// This frame's length on that clock.
float throttleFrameSeconds(ThrottleClock clock);

/// A component base with a throttled `customUpdate`: `updateNumberPerSecond` calls a second of the clock, after
/// `everyFrame`, which a base with a per-frame hook fills.
template <class Base, ThrottleClock clock>
class ThrottledBehaviour : public Base {
public:
    float updateNumberPerSecond = 4;

    virtual void customUpdate() = 0;
    void forceUpdate() { customUpdate(); }
    float timerWaiting() const { return throttle.timerWaiting; }

    void onFrame() override {
        everyFrame();
        if (throttle.tick(throttleFrameSeconds(clock), updateNumberPerSecond)) customUpdate();
    }

protected:
    virtual void everyFrame() {}

    Throttle throttle;
};
