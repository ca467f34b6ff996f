#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <functional>

using KVODelegateOnFinishTimer = std::function<void()>;

/// A countdown label: "hh:mm:ss" of the seconds left, one tick a second of real time; the label is emptied
/// and the finish callback called once the count has gone below 0.
class KVOTimerScript : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(KVOTimerScript, KVOCustomTimeRefreshScript)
public:
    /// Its own label when not set.
    platform::Ref<platform::Label> lTimer;
    bool isTimerWorking = false;
    /// -1 when stopped.
    std::int64_t startTimeInSeconds = -1;
    KVODelegateOnFinishTimer finishDelegate;

    static void describe(platform::Describe<KVOTimerScript>& d);

    /// Shows `timeInSeconds` at once and counts down; 0 or less ends at once, calling `endDel`.
    void startTimerFrom(std::int64_t timeInSeconds, KVODelegateOnFinishTimer endDel);
    /// Stops and empties the label, without the callback.
    void finishTimer();
    /// Stops and calls back.
    void finishedTimer();

    void customUpdate() override;
    void onCreated() override;

private:
    void takeLabel();
    void callFinish();
};

class TulvoTimerScript : public KVOTimerScript {
    MULVER_COMPONENT(TulvoTimerScript, KVOTimerScript)
};
