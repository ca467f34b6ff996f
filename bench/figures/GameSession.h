#pragma once

#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "bench/figures/Clocks.h"
#include "platform/input/Key.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace bench {

/// What one frame cost: the whole frame and its draw stage. Update is the rest: input, physics, timers,
/// routines and every component's hooks.
struct FrameCost {
    Cost whole;
    Cost draw;
    /// The part of the draw spent inside SDL's software rasteriser, which a graphics card does instead.
    Cost raster;
    Cost update() const { return {whole.wallMs - draw.wallMs, whole.cpuMs - draw.cpuMs}; }
    /// The frame without the rasterising: the work that is the game's own on any renderer. Processor time
    /// less processor time, wall less wall: on a busy machine the wall time inside the rasteriser also holds
    /// waits for a core, which would hide the game's own work.
    Cost ownWork() const { return {whole.wallMs - raster.wallMs, whole.cpuMs - raster.cpuMs}; }
};

/// The whole game in this process, as the player gets it, on the simulated clock: every frame is a sixtieth of
/// game time, however long it takes, so the game behaves the same on a busy machine and fixed delays cost no
/// waiting. Drawn offscreen by the software renderer, or into a window when there is a display.
class GameSession {
public:
    struct Setup {
        /// Empty: a fresh temporary folder, removed at the end.
        std::filesystem::path dataDir;
        platform::PixelSize size{1280, 720};
        bool window = false;
        std::uint64_t seed = 7;
        /// A clock of the session's own; none: the simulated one.
        std::unique_ptr<platform::FrameClock> clock;
    };

    explicit GameSession(Setup setup);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    app::MulverApp& app() { return *app_; }
    platform::Application& application() { return app_->application(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// One frame, with the window's events first when there is a window.
    FrameCost frame();
    void run(double seconds);
    /// Frames until `done` answers true, at most `limitSeconds` of game time; false when it never did.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);

    /// Milliseconds all frames so far spent inside SDL's rasteriser.
    double rasterMsSoFar() const;

    /// A click on that widget would reach it now.
    bool clickable(std::string_view name) const;
    /// Clicks it; false when it is not clickable.
    bool click(std::string_view name);
    /// The names of what a click would reach now, for the message of a step that did not come.
    std::string clickables() const;
    void key(platform::Key key, bool down);

private:
    class TimedDraw;

    std::optional<app::TemporaryFolder> scratch_;
    std::filesystem::path dataDir_;
    std::unique_ptr<app::MulverApp> app_;
    std::unique_ptr<TimedDraw> timedDraw_;
};

} // namespace bench
