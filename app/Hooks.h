#pragma once

#include <memory>

namespace platform {
class Engine;
} // namespace platform

namespace app {

class ExpectationRegistry;
class MulverApp;

/// What the game gives the application: its scenes, its first scene, what to write before the process
/// ends, and the checks its driver scripts may use. The application calls them in this order at start;
/// `flush` runs after the quit event.
class AppHooks {
public:
    virtual ~AppHooks() = default;
    /// Wires the game into the running application: engine modules, pointer and resize listeners.
    virtual void attach(MulverApp& /*app*/) {}
    virtual void registerScenes(platform::Engine& engine) = 0;
    /// Asks for the first scene; it comes in at the start of the first frame. Broken content throws here.
    virtual void loadFirstScene(platform::Engine& engine) = 0;
    /// Writes what must outlive the process, the preferences first.
    virtual void flush() = 0;
    virtual void addExpectations(ExpectationRegistry& /*registry*/) {}
};

/// The game's hooks, as this build wires them.
std::unique_ptr<AppHooks> makeGameHooks();

} // namespace app
