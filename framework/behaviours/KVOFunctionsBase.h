#pragma once

#include "framework/behaviours/IButtonToParentNotifier.h"
#include "framework/behaviours/KVOBehaviour.h"

/// A countdown on unscaled time and the hooks through which buttons report to their owner.
class KVOFunctionsBase : public KVOBehaviour, public IButtonToParentNotifier {
    MULVER_COMPONENT(KVOFunctionsBase, KVOBehaviour)
public:
    void startTimer(float ms) { timerTimeToEnd = ms / 1000; }
    void stopTimer() { timerTimeToEnd = -1; }
    /// One step of the countdown; owners that use it call this from their own per-frame work.
    void updateTimer();
    float timeToEnd() const { return timerTimeToEnd; }

    virtual void onTimerEnd() {}
    virtual void onTimerUpdate(float /*toEnd*/) {}
    void onNotifyFromButton(int /*btnID*/, int /*actionID*/) override {}
    void onNotifyFromButton(int /*btnID*/, int /*actionID*/, platform::SceneObject* /*sender*/) override {}

private:
    float timerTimeToEnd = 0;
};
