#include "bench/figures/GamePlay.h"
#include "bench/figures/Scenario.h"

#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/GameController.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

/// The menu takes clicks: its new-game button is reachable.
bool menuInteractive(GameSession& session) { return session.clickable("NewGame"); }

/// A first launch in the given folder, so that the next one opens the menu as every later launch does.
Results firstLaunch(const ScenarioOptions& options) {
    GameSession session({.dataDir = options.dataDir});
    if (!session.runUntil([&] { return session.clickable("IntroScriptActions") || menuInteractive(session); }, 15))
        throw std::runtime_error("the first launch never showed the intro");
    TutorialGui::turnOffTutorial();
    session.run(1);
    return {};
}

/// A later launch to the menu, then a new grass game from it. The moments are the shared monotonic clock's, so
/// the parent adds the program's own loading before the first line of `main`.
Results launchAndNewGame(const ScenarioOptions& options) {
    Results results;
    auto* clock = new platform::SimulatedClock;
    GameSession session(
        {.dataDir = options.dataDir, .window = hasDisplay(), .clock = std::unique_ptr<platform::FrameClock>(clock)});
    if (!session.runUntil([&] { return menuInteractive(session); }, 20))
        throw std::runtime_error("the menu never took clicks");
    results["menu_at"] = monotonicNow();
    results["menu_raster_s"] = session.rasterMsSoFar() / 1e3;
    results["menu_cpu_s"] = processCpuNow();
    results["start_delays_s"] = clock->seconds();

    session.run(1);
    if (!session.click("NewGame")) throw std::runtime_error("the new-game button did not take the click");
    const std::vector<std::string> steps{"PlayGrass", "Slot1", "Slot0"};
    const bool worldChoice = session.runUntil(
        [&] {
            for (const auto& step : steps)
                if (session.clickable(step)) {
                    // The world is the last choice: the new game starts there.
                    if (step == "PlayGrass") return true;
                    session.click(step);
                    return false;
                }
            return false;
        },
        10);
    if (!worldChoice) throw std::runtime_error("the world choice never came; clickable: " + session.clickables());
    const double framesBefore = clock->seconds();
    const CostMeter meter;
    const double rasterBefore = session.rasterMsSoFar();
    session.click("PlayGrass");
    // The game scene takes input: the Mulver is ready, or the scene opens on a dialog (the welcome gift).
    auto inGame = [&] { return GameController::get() && (play::mulverReady() || session.clickable("OK")); };
    if (!session.runUntil(inGame, 20))
        throw std::runtime_error("the new game never started; clickable: " + session.clickables());
    const Cost newGame = meter.elapsed();
    const double raster = session.rasterMsSoFar() - rasterBefore;
    results["new_game_wall_s"] = newGame.wallMs / 1e3;
    results["new_game_own_s"] = (newGame.wallMs - raster) / 1e3;
    results["new_game_cpu_s"] = newGame.cpuMs / 1e3;
    results["new_game_delays_s"] = clock->seconds() - framesBefore;
    return results;
}

/// A clock on which the game runs as fast as it can until `paced` is set, then in real time as it does for a
/// player.
class SwitchableClock : public platform::FrameClock {
public:
    float nextFrame() override { return paced ? real_.nextFrame() : simulated_.nextFrame(); }
    void reset() override { real_.reset(); }
    bool paced = false;

private:
    platform::SimulatedClock simulated_;
    platform::PacedClock real_;
};

/// The game's own loop with its window hidden: the CPU the whole process uses meanwhile.
Results minimised(const ScenarioOptions& options) {
    if (!hasDisplay()) return {{"skipped", 1}};
    auto* clock = new SwitchableClock;
    GameSession session({.window = true, .clock = std::unique_ptr<platform::FrameClock>(clock)});
    play::startGrassGame(session);
    clock->paced = true;
    session.run(1);
    SDL_HideWindow(session.application().window()->sdl());

    const double settle = 1, measured = options.quick ? 2 : 4;
    std::atomic<double> cpu{0}, wall{0};
    std::thread watch([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        const double cpu0 = processCpuNow(), wall0 = monotonicNow();
        std::this_thread::sleep_for(std::chrono::duration<double>(measured));
        cpu = processCpuNow() - cpu0;
        wall = monotonicNow() - wall0;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    session.application().run();
    watch.join();
    return {{"cpu_percent", 100 * cpu / wall}, {"hidden", double(session.application().lifecycle().windowMinimized())}};
}

const RegisterScenario first{"first-launch", firstLaunch};
const RegisterScenario launch{"launch", launchAndNewGame};
const RegisterScenario hidden{"minimised", minimised};

} // namespace
} // namespace bench
