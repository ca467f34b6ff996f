#pragma once

#include "framework/threads/KVOBaseThread.h"

#include <cstdint>
#include <memory>

/// A worker with a function, a finish callback and a per-poll callback, all optional.
class KVOThread : public KVOBaseThread {
public:
    RunOnThread onThread;
    RunOnThreadFinish onFinish;
    RunOnThreadFinish onRunOnMainUpdate;

    /// Null owner: no worker, nothing runs.
    static std::shared_ptr<KVOThread> onStart(KVOBehaviour* owner, RunOnThread onThreadFunc,
                                              RunOnThreadFinish onFinishFunc = {}, RunOnThreadFinish onMainUpdate = {});
    /// Runs `onMainDel` on the main thread after `timeToWaitInMs` of real time, unless the app is closing.
    static void onPostStart(KVOBehaviour* owner, std::int32_t timeToWaitInMs, RunOnThread onMainDel);
    static void wait(std::int32_t miliseconds);
    static void sleep(std::int32_t miliseconds) { wait(miliseconds); }

protected:
    void threadFunction() override {
        if (onThread) onThread();
    }
    void onFinished() override {
        if (onFinish) onFinish();
    }
    void onUpdateOnMainThread() override {
        if (onRunOnMainUpdate) onRunOnMainUpdate();
    }
};
