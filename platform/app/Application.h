#pragma once

#include "platform/app/Display.h"
#include "platform/app/FrameClock.h"
#include "platform/app/InstanceLock.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/SignalWatch.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

union SDL_Event;

namespace platform {

struct ApplicationSettings {
    std::filesystem::path dataFolder;
    WindowSettings window;
    /// No window and no SDL video: frames go to an offscreen picture of `window.size`.
    bool headless = false;
};

/// An event the driver makes up. It is turned into the SDL event the window would send and takes the
/// same way.
struct SimulatedEvent {
    enum class Kind { KeyDown, KeyUp, FocusLost, FocusGained, Minimized, Restored, Resized, Close };
    Kind kind;
    Key key = Key::Unknown;
    PixelSize size;
};

/// The running game's shell: SDL, the window or offscreen display, the data folder's lock, input, the
/// engine and the run loop. The game and the driver use the same one; only the clock, the display and
/// where the events come from differ.
class Application {
public:
    /// Brings everything up; throws `AppError` when there is no display, the data folder cannot be
    /// written or another copy runs on it.
    Application(ApplicationSettings settings, std::unique_ptr<FrameClock> clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; null when there is none.
    static Application* current();

    Engine& engine() { return engine_; }
    Input& input() { return input_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    Display& display() { return *display_; }
    FrameClock& clock() { return *clock_; }
    /// None when headless.
    Window* window() { return window_.get(); }
    const std::filesystem::path& dataFolder() const { return settings_.dataFolder; }
    bool headless() const { return settings_.headless; }

    /// Shows frames on the display `wrap` makes of the one used so far (the renderer's, around the plain one).
    void wrapDisplay(const std::function<std::unique_ptr<Display>(std::unique_ptr<Display>)>& wrap);

    /// Feeds one window, keyboard or mouse event to the game. Events made up by the driver take the
    /// same way as those SDL reports.
    void handleEvent(const SDL_Event& event);
    void simulate(const SimulatedEvent& event);
    /// One frame: the clock's wait and delta, the engine's frame, present. The first frame is followed
    /// by the launch's focus event.
    void step();
    /// Frames until a quit is asked for, waiting for events while minimised; then `shutdown`.
    void run();

    /// Closing the window, a signal and the game's own quit all end here; the loop quits after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// The background and quit events, then the shutdown hooks in the order added. Once.
    void shutdown();
    void addShutdownHook(std::function<void()> hook);
    /// Called with the display's new pixel size after the window is resized. A listener reads the first
    /// size from `display()`.
    void addResizeListener(std::function<void(PixelSize)> listener);

private:
    struct SdlSession {
        explicit SdlSession(bool video);
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;
    };

    void pumpEvents(int waitMilliseconds);
    void handleWindowEvent(const SDL_Event& event);
    Vec2 toPixels(int x, int y) const;

    ApplicationSettings settings_;
    SignalWatch signals_;
    InstanceLock lock_;
    SdlSession sdl_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Display> display_;
    Input input_;
    Engine engine_;
    Lifecycle lifecycle_{engine_};
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::vector<std::function<void()>> shutdownHooks_;
    std::vector<std::function<void(PixelSize)>> resizeListeners_;
};

} // namespace platform
