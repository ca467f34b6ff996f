#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

using RoutineId = std::uint64_t;

/// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// A routine hosted on a component (`Component::startRoutine`), written as a coroutine:
///     Routine blink() { while (true) { flip(); co_await waitSeconds(0.5f); } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    Handle handle_;
};

/// An awaitable that records what the routine waits for.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame.
inline RoutineAwait nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
/// Resumes after `seconds` of scaled game time; never while the time scale is 0.
inline RoutineAwait waitSeconds(float seconds) { return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}}; }
/// Resumes after `seconds` of real time, paused or not.
inline RoutineAwait waitRealSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Resumes in the first frame in which `condition` holds.
inline RoutineAwait waitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

} // namespace platform
