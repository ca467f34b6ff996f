#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class KVOSyncThread;

/// The application facade: one persistent scene component from the boot scene to the end of the process.
/// It owns the main-thread queue and the frame timers, and runs them every frame.
class KVO : public KVOBehaviour {
    MULVER_COMPONENT(KVO, KVOBehaviour)
public:
    using Action = std::function<void()>;

    /// The singleton; null before the first facade is created.
    static KVO* instance();

    /// Callable from any thread, also before the facade exists: runs `action` on the main thread in the
    /// facade's next frame step.
    static void runOnMain(Action action);
    /// Drains the main-thread queue: what was queued before this call runs now, in order.
    static void threadUpdate();

    void addTimer(const std::shared_ptr<KVOSyncThread>& timer);
    void removeTimer(const KVOSyncThread* timer);
    void clearTimers();
    void updateTimers();
    std::size_t pendingTimerCount() const { return syncTimers.size(); }

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

protected:
    /// The game's per-frame hook, last step of every frame.
    virtual void onAppUpdate() {}

private:
    std::vector<std::shared_ptr<KVOSyncThread>> syncTimers;
    std::int64_t uniqueTimerID = 0;
};
