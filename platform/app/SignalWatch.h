#pragma once

namespace platform {

/// Catches SIGINT and SIGTERM while alive. The handler only sets a flag; the run loop reads it and quits
/// in its own time, so quitting goes through the same steps as closing the window.
class SignalWatch {
public:
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    /// The signal that arrived since the watch began, or 0.
    static int received();
};

} // namespace platform
