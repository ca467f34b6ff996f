#pragma once

#include <functional>

namespace platform {

class Engine;

/// Turns what the window reports into the engine's application events, in the order the game relies on:
/// going to the background is focus false then pause true; coming back is pause false then focus true;
/// the launch brings exactly one focus true and no pause false; quitting goes to the background first.
class Lifecycle {
public:
    explicit Lifecycle(Engine& engine) : engine_(engine) {}

    /// The first frame has run: the launch's focus event, then the background at once if the window
    /// was already away.
    void launch();
    void setWindowFocused(bool focused);
    /// Minimised or hidden.
    void setWindowMinimized(bool minimized);
    /// Goes to the background unless it is there, then the quit event. Only the first call does anything.
    void quit();

    bool launched() const { return launched_; }
    bool inBackground() const { return background_; }
    bool quitting() const { return quit_; }
    /// The window is minimised or hidden: nothing to draw, so the loop waits for events.
    bool windowMinimized() const { return minimized_; }

    /// Runs before the events of coming back; the loop resets its clock here.
    std::function<void()> onReturn;
    /// Runs before the events of going away; the loop lets go of held keys here.
    std::function<void()> onLeave;

private:
    void update();
    void enterBackground();

    Engine& engine_;
    bool launched_ = false;
    bool windowFocused_ = true;
    bool minimized_ = false;
    bool background_ = false;
    bool quit_ = false;
};

} // namespace platform
