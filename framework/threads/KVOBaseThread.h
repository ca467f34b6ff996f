#pragma once

#include <functional>
#include <memory>
#include <mutex>

class KVOBehaviour;

using RunOnThread = std::function<void()>;
using RunOnThreadFinish = std::function<void()>;

/// A worker: its function runs on an operating-system thread of its own; the owner component polls it
/// once per frame on the main thread and calls its finish step once it has ended.
class KVOBaseThread : public std::enable_shared_from_this<KVOBaseThread> {
public:
    virtual ~KVOBaseThread() = default;

    bool isDone() const {
        std::lock_guard lock(m_Handle);
        return m_IsDone;
    }

    /// Starts the thread, then the owner's per-frame poll (its first poll runs at once).
    void goWithThread(KVOBehaviour* owner);
    /// One main-thread poll: true (after the finish step) once the worker has ended.
    bool pollStep();
    /// How many workers of the process have started and not yet ended their function.
    static int running();

protected:
    virtual void threadFunction() {}
    virtual void onFinished() {}
    virtual void onUpdateOnMainThread() {}

private:
    void setDone();

    mutable std::mutex m_Handle;
    bool m_IsDone = false;
};
