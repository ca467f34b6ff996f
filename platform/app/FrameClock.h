#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// Where the run loop takes its frame time from.
class FrameClock {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    virtual ~FrameClock() = default;
    /// Waits until the next frame may begin and answers the seconds since the last one.
    virtual float nextFrame() = 0;
    /// Forgets the time since the last frame, so that time away never arrives as one delta.
    virtual void reset() = 0;
};

/// Exactly 1/60 s per frame and no waiting, so a run repeats exactly and goes as fast as the machine can.
class SimulatedClock : public FrameClock {
public:
    float nextFrame() override;
    void reset() override {}

    std::uint64_t frames() const { return frames_; }
    double seconds() const { return double(frames_) * frameSeconds; }
    /// How many frames make up that much simulated time, to the nearest frame; never negative.
    static std::uint64_t framesFor(double seconds);

private:
    std::uint64_t frames_ = 0;
};

/// Real time, at most 60 frames a second: a frame that comes early sleeps the rest of its sixtieth.
class PacedClock : public FrameClock {
public:
    /// Monotonic seconds, and a sleep of that many seconds.
    using Now = std::function<double()>;
    using Sleep = std::function<void(double)>;

    PacedClock();
    PacedClock(Now now, Sleep sleep);

    float nextFrame() override;
    void reset() override { started_ = false; }

private:
    Now now_;
    Sleep sleep_;
    bool started_ = false;
    double last_ = 0;
    double due_ = 0;
};

} // namespace platform
