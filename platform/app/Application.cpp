/*
 * Brings up the data folder's lock, SDL, a display and the engine, and runs the frame loop. SDL
 * events and simulated ones both pass through handleEvent, which hands them to the input, the
 * lifecycle or the display. Quit requests only set a flag; run sees it between steps and then
 * calls shutdown, which tells the lifecycle and calls the hooks once.
 */
#include "platform/app/Application.h"

#include "platform/app/AppError.h"
#include "platform/app/PlainDisplay.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

Application* currentApplication = nullptr;

/// While minimised the loop sleeps in the event wait, waking this often to notice signals.
constexpr int kMinimizedWaitMilliseconds = 200;

InstanceLock lockDataFolder(const std::filesystem::path& folder) {
    auto lock = InstanceLock::acquire(folder);
    if (!lock) throw AppError("another copy of Mulver is already running on the data folder " + folder.string());
    return std::move(*lock);
}

// A variable that is set but empty counts as not set.
bool hasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

Application::SdlSession::SdlSession(bool video) {
    // Without a display SDL would quietly fall back to drawing nowhere; a window was asked for.
    const bool driverChosen = hasEnvironment("SDL_VIDEODRIVER");
    if (video && !driverChosen && !hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY"))
        throw AppError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // Signals are ours to handle: SDL's handler would turn them into a quit event behind our back.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Offscreen drawing needs no subsystem; other layers start the ones they use (audio) themselves.
    if (!video) return;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The text is copied before SDL_Quit, which may discard it. The constructor is about to
        // throw, so the destructor will not run and SDL has to be closed here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw AppError("cannot open a window: " + reason);
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL can start successfully on a driver that shows nothing. That is accepted only when the
    // environment named the driver.
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw AppError("cannot open a window: no display could be reached");
    }
}

// Runs for a headless session too, where it closes subsystems such as audio that other layers
// started.
Application::SdlSession::~SdlSession() { SDL_Quit(); }

// Members are built in the order they are declared: the settings first, since the lock reads the
// folder from settings_, and the lock before SDL, so a second copy fails before it opens a window.
Application::Application(ApplicationSettings settings, std::unique_ptr<FrameClock> clock)
    : settings_(std::move(settings)), lock_(lockDataFolder(settings_.dataFolder)), sdl_(!settings_.headless),
      clock_(std::move(clock)) {
    if (settings_.headless) {
        display_ = PlainDisplay::offscreen(settings_.window.size);
    } else {
        window_ = std::make_unique<Window>(settings_.window);
        display_ = PlainDisplay::forWindow(*window_);
    }
    engine_.addModule(input_);
    // A key let go while another window has the focus sends no key-up here, so held keys are
    // released on leaving.
    lifecycle_.onLeave = [this] { input_.releaseAll(); };
    // Resets the clock so that the time away is not counted as one long frame.
    lifecycle_.onReturn = [this] { clock_->reset(); };
    // With several applications alive, the first one stays current until it is destroyed.
    if (!currentApplication) currentApplication = this;
}

// Does not call shutdown; run does that, or whoever drives the steps. After this body the members
// go in reverse order: the display before its window, then SDL, and the lock after them.
Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
    engine_.removeModule(input_);
}

Application* Application::current() { return currentApplication; }

void Application::wrapDisplay(const std::function<std::unique_ptr<Display>(std::unique_ptr<Display>)>& wrap) {
    // display_ is empty while wrap runs, so wrap must not use display(). It has to return a
    // display, because the frames that follow use it unchecked.
    display_ = wrap(std::move(display_));
}

void Application::addShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

void Application::addResizeListener(std::function<void(PixelSize)> listener) {
    resizeListeners_.push_back(std::move(listener));
}

// Scales by drawable size over window size: in a window 800 units wide with 1600 pixels, x 100
// becomes 200. A window size of 0 gives scale 1, and headless positions are taken as pixels
// already.
Vec2 Application::toPixels(int x, int y) const {
    if (!window_) return {float(x), float(y)};
    // On a high-density screen the drawable has more pixels than the window has units.
    const PixelSize units = window_->size();
    const PixelSize pixels = display_->pixelSize();
    const float sx = units.width > 0 ? float(pixels.width) / float(units.width) : 1.f;
    const float sy = units.height > 0 ? float(pixels.height) / float(units.height) : 1.f;
    return {float(x) * sx, float(y) * sy};
}

void Application::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: requestQuit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_KEYDOWN:
        // The system's auto-repeat is dropped, so holding a key counts as one press.
        if (!event.key.repeat) input_.keyDown(keyFromScancode(event.key.keysym.scancode));
        break;
    case SDL_KEYUP: input_.keyUp(keyFromScancode(event.key.keysym.scancode)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input_.pointerDown(0, toPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input_.pointerUp(0, toPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: input_.pointerMove(0, toPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: {
        // SDL reports flipped directions when the system reverses scrolling; multiplying by -1
        // gives them the usual sign.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input_.wheel({float(event.wheel.x) * flip, float(event.wheel.y) * flip});
        break;
    }
    default: break;
    }
}

void Application::simulate(const SimulatedEvent& simulated) {
    using Kind = SimulatedEvent::Kind;
    SDL_Event event{};
    auto window = [&](SDL_WindowEventID id) {
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window_ ? window_->id() : 0;
        event.window.event = Uint8(id);
    };
    switch (simulated.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        event.type = simulated.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = simulated.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_Scancode(scancodeOf(simulated.key));
        break;
    case Kind::FocusLost: window(SDL_WINDOWEVENT_FOCUS_LOST); break;
    case Kind::FocusGained: window(SDL_WINDOWEVENT_FOCUS_GAINED); break;
    case Kind::Minimized: window(SDL_WINDOWEVENT_MINIMIZED); break;
    case Kind::Restored: window(SDL_WINDOWEVENT_RESTORED); break;
    case Kind::Resized:
        window(SDL_WINDOWEVENT_SIZE_CHANGED);
        event.window.data1 = simulated.size.width;
        event.window.data2 = simulated.size.height;
        break;
    case Kind::Close: window(SDL_WINDOWEVENT_CLOSE); break;
    }
    handleEvent(event);
}

void Application::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: requestQuit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle_.setWindowFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle_.setWindowFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: lifecycle_.setWindowMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising or showing a window also ends the minimised state; otherwise run would keep
    // skipping frames.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: lifecycle_.setWindowMinimized(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const PixelSize before = display_->pixelSize();
        display_->resize({event.window.data1, event.window.data2});
        const PixelSize after = display_->pixelSize();
        // Listeners hear only of a real change in pixels, so a repeated event with the same size
        // ends here.
        if (after == before) break;
        // Walks a copy, so a listener may add others during the call; those are first called at
        // the next change. An exception is reported and the remaining listeners still run.
        for (auto& listener : std::vector(resizeListeners_)) {
            try {
                listener(after);
            } catch (...) { Engine::reportHookError("resize", nullptr, std::current_exception()); }
        }
        break;
    }
    default: break;
    }
}

void Application::step() {
    if (shutDown_) return;
    engine_.runFrame(clock_->nextFrame());
    display_->present();
    // The launch comes after present, so the first frame is already shown when it happens.
    if (!lifecycle_.launched()) lifecycle_.launch();
    // Checked here as well as in pumpEvents, so a caller that only uses step still notices
    // signals.
    if (SignalWatch::received() != 0) requestQuit();
}

void Application::pumpEvents(int waitMilliseconds) {
    SDL_Event event;
    // The wait returns at most one event; the loop below takes whatever else is queued. A wait of
    // 0 goes straight to the queue.
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) handleEvent(event);
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (SignalWatch::received() != 0) requestQuit();
}

void Application::run() {
    while (!quitRequested_) {
        pumpEvents(lifecycle_.windowMinimized() ? kMinimizedWaitMilliseconds : 0);
        // An event just handled may have asked to quit, and then no further frame is run.
        if (quitRequested_) break;
        // While minimised no frame runs and the engine stands still; the loop returns to the wait,
        // which ends on an event or after 200 milliseconds.
        if (lifecycle_.windowMinimized()) continue;
        step();
    }
    shutdown();
}

void Application::shutdown() {
    if (shutDown_) return;
    // Set before anything is called, so a hook or quit handler that calls shutdown again returns
    // at once. From here on step does nothing either.
    shutDown_ = true;
    lifecycle_.quit();
    // A hook that throws is reported and the next ones still run.
    for (auto& hook : shutdownHooks_) {
        try {
            hook();
        } catch (...) { Engine::reportHookError("shutdown", nullptr, std::current_exception()); }
    }
}

} // namespace platform
