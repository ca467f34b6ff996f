#pragma once

#include "framework/threads/KVOBaseThread.h"

#include <cstdint>
#include <memory>

/// A countdown on scaled game time, stepped by the facade every frame.
class KVOSyncBaseThread {
public:
    virtual ~KVOSyncBaseThread() = default;

    void startTimer(float ms) { timerTimeToEnd = ms / 1000; }
    void stopTimer() { timerTimeToEnd = -1; }
    /// One step: true when the timer has finished or was stopped (its callback runs on the finishing step).
    bool updateTimer();

    virtual void onTimerEnd() {}
    virtual void onTimerUpdate(float /*toEnd*/) {}
    virtual void OnFinished() {}

protected:
    float timerTimeToEnd = 0;
};

/// A frame timer: `onFinish` runs once on the main thread when the delay has passed in scaled game time,
/// so it waits while the game is paused.
class KVOSyncThread : public KVOSyncBaseThread {
public:
    RunOnThreadFinish onFinish;
    std::int64_t ID = -1;

    /// Needs the facade; null without one.
    static std::shared_ptr<KVOSyncThread> onPostStart(std::int32_t timeToWaitInMs, RunOnThreadFinish onMainDel);
    /// Cancels the timer; nothing when it already ran out.
    void destroy();

    void OnFinished() override {
        if (onFinish) onFinish();
    }
};
