#include "framework/facade/KVO.h"

#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOSyncThread.h"

#include <algorithm>
#include <atomic>
#include <mutex>

MULVER_REGISTER_COMPONENT(KVO)

namespace {

KVO* facadeInstance = nullptr;

struct MainThreadQueue {
    std::mutex lock;
    std::atomic<bool> queued = false;
    std::vector<KVO::Action> backlog;
    std::vector<KVO::Action> actions;
    MainThreadQueue() {
        backlog.reserve(32);
        actions.reserve(32);
    }
};

MainThreadQueue& queue() {
    static MainThreadQueue q;
    return q;
}

constexpr std::int64_t kTimerIdLimit = 10'000'000'000;

} // namespace

KVO* KVO::instance() { return facadeInstance; }

void KVO::runOnMain(Action action) {
    auto& q = queue();
    std::lock_guard guard(q.lock);
    q.backlog.push_back(std::move(action));
    q.queued = true;
}

void KVO::threadUpdate() {
    auto& q = queue();
    if (!q.queued) return;
    {
        std::lock_guard guard(q.lock);
        std::swap(q.backlog, q.actions);
        q.queued = false;
    }
    for (auto& action : q.actions) {
        try {
            action();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "Error in threadUpdate!"); }
    }
    q.actions.clear();
}

void KVO::addTimer(const std::shared_ptr<KVOSyncThread>& timer) {
    if (!timer) return;
    timer->ID = uniqueTimerID++;
    syncTimers.push_back(timer);
    if (uniqueTimerID >= kTimerIdLimit) uniqueTimerID = 0;
}

void KVO::removeTimer(const KVOSyncThread* timer) {
    if (!timer) return;
    auto it = std::find_if(syncTimers.begin(), syncTimers.end(), [&](auto& t) { return t && t->ID == timer->ID; });
    if (it != syncTimers.end()) syncTimers.erase(it);
}

void KVO::clearTimers() { syncTimers = {}; }

void KVO::updateTimers() {
    // Backwards by index over the live list: callbacks may add timers (they wait for the next frame) or remove some.
    for (std::size_t i = syncTimers.size(); i-- > 0;) {
        if (i >= syncTimers.size()) continue;
        auto timer = syncTimers[i];
        if (!timer) continue;
        bool finished = true;
        try {
            finished = timer->updateTimer();
        } catch (...) { KVOLogController::logexc(std::current_exception(), "Error in a timer"); }
        if (finished) std::erase(syncTimers, timer);
    }
}

void KVO::onCreated() {
    if (facadeInstance && facadeInstance != this) {
        object().destroy();
        return;
    }
    facadeInstance = this;
    object().keepAcrossScenes();
}

void KVO::onFrame() {
    threadUpdate();
    updateTimers();
    onAppUpdate();
}

void KVO::onDestroyed() {
    if (facadeInstance == this) facadeInstance = nullptr;
}
