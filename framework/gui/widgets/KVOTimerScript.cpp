/*
 * Counts seconds down on a label. `startTimerFrom` draws the first value itself, each later
 * `customUpdate` draws the next, and both ways of ending pass through `finishTimer`.
 */
#include "framework/gui/widgets/KVOTimerScript.h"

#include <fmt/format.h>

MULVER_REGISTER_COMPONENT(KVOTimerScript)
MULVER_REGISTER_COMPONENT(TulvoTimerScript)

void KVOTimerScript::describe(platform::Describe<KVOTimerScript>& d) { d.field("lTimer", &KVOTimerScript::lTimer); }

void KVOTimerScript::takeLabel() {
    if (!lTimer) lTimer = object().get<platform::Label>();
}

void KVOTimerScript::onCreated() {
    takeLabel();
    updateNumberPerSecond = 1;
}

void KVOTimerScript::startTimerFrom(std::int64_t timeInSeconds, KVODelegateOnFinishTimer endDel) {
    // Takes the place of an earlier callback, which is then not called.
    finishDelegate = std::move(endDel);
    updateNumberPerSecond = 1;
    takeLabel();
    if (timeInSeconds > 0) {
        isTimerWorking = true;
        startTimeInSeconds = timeInSeconds;
        customUpdate();
    } else {
        finishTimer();
        callFinish();
    }
}

void KVOTimerScript::customUpdate() {
    if (!isTimerWorking) return;
    const std::int64_t t = startTimeInSeconds;
    // 3725 seconds read "01:02:05"; hours are not capped at 24.
    if (auto* label = lTimer.get()) label->setText(fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60));
    // Drawn first, then lowered. From 2, the calls draw 2, 1 and 0; the last one reaches -1 and
    // empties the label at once, so the end comes two ticks after the start.
    if (--startTimeInSeconds < 0) finishedTimer();
}

void KVOTimerScript::finishTimer() {
    // The callback is kept here, so `finishedTimer` can still call it afterwards.
    startTimeInSeconds = -1;
    isTimerWorking = false;
    updateNumberPerSecond = 1;
    if (auto* label = lTimer.get()) label->setText("");
}

void KVOTimerScript::finishedTimer() {
    finishTimer();
    callFinish();
}

void KVOTimerScript::callFinish() {
    // A copy: the callback may start the next countdown with a new one.
    if (auto finish = finishDelegate) finish();
}
