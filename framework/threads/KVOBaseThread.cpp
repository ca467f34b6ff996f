/*
 * Runs a worker's function on a detached thread while a coroutine on the owner polls for its end
 * once a frame. The two sides meet in m_IsDone, guarded by m_Handle, and that flag moves the
 * finish step to the main thread.
 */
#include "framework/threads/KVOBaseThread.h"

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "platform/core/Log.h"

#include <atomic>
#include <thread>

namespace {

std::atomic<int> runningWorkers = 0;

// The shared pointer is taken by value, so the coroutine keeps the worker alive between frames.
platform::Routine poll(std::shared_ptr<KVOBaseThread> worker) {
    while (!worker->pollStep()) {
        // A worker still running when the app quits is abandoned without its finish step.
        if (KVOConst::isClosing) co_return;
        co_await platform::nextFrame();
    }
}

} // namespace

int KVOBaseThread::running() { return runningWorkers; }

void KVOBaseThread::setDone() {
    std::lock_guard lock(m_Handle);
    m_IsDone = true;
}

void KVOBaseThread::goWithThread(KVOBehaviour* owner) {
    auto self = shared_from_this();
    ++runningWorkers;
    std::thread([self] {
        try {
            self->threadFunction();
        } catch (const std::exception& e) {
            platform::logWarning(std::string("worker failed: ") + e.what());
        } catch (...) { platform::logWarning("worker failed"); }
        // Reached after a caught exception too, so a failed worker still gets its finish step.
        self->setDone();
        --runningWorkers;
    }).detach();
    if (!owner) {
        KVOLogController::loge("ParentToRun for thread is null!!! - goWithThread");
        return;
    }
    owner->startRoutine(poll(self));
}

bool KVOBaseThread::pollStep() {
    if (isDone()) {
        onFinished();
        return true;
    }
    onUpdateOnMainThread();
    return false;
}
