/*
 * Counts a delay down in frame time and runs a callback once it is used up. The facade holds the
 * timer from onPostStart until it ends or destroy removes it.
 */
#include "framework/threads/KVOSyncThread.h"

#include "framework/facade/KVO.h"
#include "platform/scene/Engine.h"

bool KVOSyncBaseThread::updateTimer() {
    // Negative means stopped or finished, so no callback runs.
    if (timerTimeToEnd < 0) return true;
    timerTimeToEnd -= platform::frameTime().deltaTime;
    if (timerTimeToEnd > 0) return false;
    timerTimeToEnd = -1;
    OnFinished();
    return true;
}

std::shared_ptr<KVOSyncThread> KVOSyncThread::onPostStart(std::int32_t timeToWaitInMs, RunOnThreadFinish onMainDel) {
    KVO* facade = KVO::instance();
    if (!facade) return nullptr;
    auto timer = std::make_shared<KVOSyncThread>();
    timer->onFinish = std::move(onMainDel);
    timer->startTimer(float(timeToWaitInMs));
    facade->addTimer(timer);
    return timer;
}

void KVOSyncThread::destroy() {
    if (KVO* facade = KVO::instance()) facade->removeTimer(this);
}
