/*
 * Installs one handler for SIGINT and SIGTERM that stores the signal number in an atomic, and puts
 * the earlier handlers back on destruction. Those are kept in file-level variables, so only one
 * watch may live at a time.
 */
#include "platform/app/SignalWatch.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

struct sigaction previousInt {};
struct sigaction previousTerm {};

extern "C" void onSignal(int signal) { receivedSignal.store(signal, std::memory_order_relaxed); }

} // namespace

SignalWatch::SignalWatch() {
    // Cleared before the handlers go in; afterwards it could wipe out a signal that had just
    // arrived.
    receivedSignal.store(0);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted carry on instead of failing with `EINTR`.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

SignalWatch::~SignalWatch() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int SignalWatch::received() { return receivedSignal.load(std::memory_order_relaxed); }

} // namespace platform
