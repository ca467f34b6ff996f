#include "platform/app/FrameClock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

float SimulatedClock::nextFrame() {
    ++frames_;
    return float(frameSeconds);
}

std::uint64_t SimulatedClock::framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    return std::uint64_t(std::llround(seconds / frameSeconds));
}

PacedClock::PacedClock()
    : PacedClock(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

PacedClock::PacedClock(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

float PacedClock::nextFrame() {
    double now = now_();
    if (!started_) {
        started_ = true;
        last_ = now;
        due_ = now + frameSeconds;
        return float(frameSeconds);
    }
    while (now < due_) {
        sleep_(due_ - now);
        now = now_();
    }
    // Frames are due on a fixed beat so that the rate holds at 60 despite late wake-ups; a frame
    // that ran long starts a new beat instead of being followed by a burst.
    due_ = now - due_ < frameSeconds ? due_ + frameSeconds : now + frameSeconds;
    const double delta = now - last_;
    last_ = now;
    return float(delta);
}

} // namespace platform
