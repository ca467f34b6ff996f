/*
 * Offers two ways to run code later: onStart gives a worker thread its callbacks, and onPostStart
 * waits in a coroutine of the owner without any thread. Both need an owner and do nothing without
 * one.
 */
#include "framework/threads/KVOThread.h"

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"

#include <chrono>
#include <thread>

namespace {

platform::Routine delayed(float seconds, RunOnThread action) {
    co_await platform::waitRealSeconds(seconds);
    // Checked after the wait, because the app may have begun closing meanwhile.
    if (KVOConst::isClosing) co_return;
    try {
        action();
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOThread.onPostStart callback"); }
}

} // namespace

std::shared_ptr<KVOThread> KVOThread::onStart(KVOBehaviour* owner, RunOnThread onThreadFunc,
                                              RunOnThreadFinish onFinishFunc, RunOnThreadFinish onMainUpdate) {
    if (!owner) return nullptr;
    auto worker = std::make_shared<KVOThread>();
    // The callbacks go in before goWithThread, since the new thread may read onThread at once.
    worker->onThread = std::move(onThreadFunc);
    worker->onFinish = std::move(onFinishFunc);
    worker->onRunOnMainUpdate = std::move(onMainUpdate);
    worker->goWithThread(owner);
    return worker;
}

void KVOThread::onPostStart(KVOBehaviour* owner, std::int32_t timeToWaitInMs, RunOnThread onMainDel) {
    if (!owner) return;
    owner->startRoutine(delayed(float(timeToWaitInMs) / 1000.f, std::move(onMainDel)));
}

void KVOThread::wait(std::int32_t miliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(miliseconds)); }
