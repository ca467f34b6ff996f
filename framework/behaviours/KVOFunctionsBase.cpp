#include "framework/behaviours/KVOFunctionsBase.h"

#include "platform/scene/Engine.h"

MULVER_REGISTER_COMPONENT(KVOFunctionsBase)

void KVOFunctionsBase::updateTimer() {
    if (timerTimeToEnd <= 0) return;
    timerTimeToEnd -= platform::frameTime().unscaledDeltaTime;
    onTimerUpdate(timerTimeToEnd);
    if (timerTimeToEnd <= 0) {
        timerTimeToEnd = 0;
        onTimerEnd();
    }
}
