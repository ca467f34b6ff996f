#include "bench/figures/FrameReplay.h"
#include "bench/figures/GamePlay.h"
#include "bench/figures/Scenario.h"

#include "framework/facade/KVO.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/cells/MineralType.h"
#include "game/world/tiles/FieldActionsScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kColumn = 50;
constexpr int kWorldColumns = 100;

constexpr int codeOf(MineralType type) { return code(type); }

/// The same ground around the Mulver at any depth: plain earth sprinkled with minerals, resting stones, lava,
/// gas and water, and under the Mulver a shaft that passes through each hazard in turn. The pattern follows the
/// row below the Mulver, not the world's, so both depths dig through the same cells. Written straight into the
/// cells; the teleport that follows lays the tiles out.
void layOutHazardGround(int row) {
    constexpr int shaft[] = {codeOf(MineralType::mineral_0),    codeOf(MineralType::mineral_lawa_0),
                             codeOf(MineralType::mineralField), codeOf(MineralType::mineral_gas_0),
                             codeOf(MineralType::mineral_2),    codeOf(MineralType::mineral_water),
                             codeOf(MineralType::mineralField), codeOf(MineralType::mineral_lawa_1)};
    for (int x = 0; x < kWorldColumns; ++x)
        for (int y = row - 30; y <= row + 80; ++y) {
            int cell = codeOf(MineralType::mineralField);
            const int mix = (x * 7 + (y - row + 30) * 13) % 97;
            if (mix % 11 == 0) cell = codeOf(MineralType::mineral_1);
            if (mix == 17 || mix == 51) cell = codeOf(MineralType::mineral_stone);
            if (mix == 23) cell = codeOf(MineralType::mineral_lawa_0);
            if (mix == 29) cell = codeOf(MineralType::mineral_water);
            if (mix == 31) cell = codeOf(MineralType::mineral_gas_0);
            if (x == kColumn && y > row) cell = shaft[(y - row) % std::size(shaft)];
            if (x == kColumn && y == row) cell = codeOf(MineralType::mineralNone);
            play::setCell(x, y, cell);
        }
}

/// New trouble beside the Mulver at its current row: stones over air that shake and fall, water over air that
/// flows, lava beside the shaft and an explosion a few cells away.
void stirHazards(int row, int round) {
    const int side = round % 2 == 0 ? 1 : -1;
    for (int d : {2, -2}) {
        play::setCell(kColumn + d, row - 1, codeOf(MineralType::mineral_stone));
        play::setCell(kColumn + d, row, codeOf(MineralType::mineralNone));
    }
    play::setCell(kColumn + 4 * side, row, codeOf(MineralType::mineral_water));
    play::setCell(kColumn + 4 * side, row + 1, codeOf(MineralType::mineralNone));
    play::setCell(kColumn + side, row + 2, codeOf(MineralType::mineral_lawa_0));
    play::setCell(kColumn - 3 * side, row + 1, codeOf(MineralType::MineralExplosion));
}

struct Sample {
    std::vector<FrameCost> frames;
    double mean(double (*part)(const FrameCost&)) const {
        double sum = 0;
        for (const auto& f : frames) sum += part(f);
        return frames.empty() ? 0 : sum / double(frames.size());
    }
    double most(double (*part)(const FrameCost&)) const {
        double top = 0;
        for (const auto& f : frames) top = std::max(top, part(f));
        return top;
    }
};

double updateCpu(const FrameCost& f) { return f.update().cpuMs; }
double updateWall(const FrameCost& f) { return f.update().wallMs; }
double wholeCpu(const FrameCost& f) { return f.whole.cpuMs; }
double wholeWall(const FrameCost& f) { return f.whole.wallMs; }

/// Digs down from `row` among hazards, holding the down key, and answers what the frames cost.
Results digAmongHazards(const ScenarioOptions& options, int row) {
    GameSession session({});
    play::startGrassGame(session);
    layOutHazardGround(row);
    if (!play::teleport(session, kColumn, row)) throw std::runtime_error(fmt::format("no Mulver at row {}", row));
    session.key(platform::Key::Down, true);

    const double warmUp = 2, measured = options.quick ? 4 : 12;
    Sample sample;
    int round = 0;
    const auto frames = platform::SimulatedClock::framesFor(warmUp + measured);
    const auto warmFrames = platform::SimulatedClock::framesFor(warmUp);
    std::size_t activeTiles = 0;
    for (std::uint64_t i = 0; i < frames; ++i) {
        play::refill();
        if (i % 45 == 0) stirHazards(std::max(play::mulverRow(), row), round++);
        const FrameCost cost = session.frame();
        if (i >= warmFrames) sample.frames.push_back(cost);
        activeTiles = std::max(activeTiles, std::size_t(FieldActionsScript::activeTiles.Count()));
    }
    Results results{{"update_cpu_ms", sample.mean(updateCpu)},     {"update_wall_ms", sample.mean(updateWall)},
                    {"update_max_cpu_ms", sample.most(updateCpu)}, {"frame_cpu_ms", sample.mean(wholeCpu)},
                    {"frame_wall_ms", sample.mean(wholeWall)},     {"frame_max_cpu_ms", sample.most(wholeCpu)},
                    {"rows_dug", double(play::mulverRow() - row)}, {"active_tiles_max", double(activeTiles)}};

    // The same frame's quads with bare SDL calls, on the same renderer, in the same run.
    FrameReplay replay;
    replay.capture(session.app().renderer(), [&] { session.frame(); });
    SDL_Renderer* sdl = session.app().renderer().sdlRenderer();
    const int repeats = options.quick ? 60 : 240;
    for (int i = 0; i < 10; ++i) replay.replay(sdl);
    const CostMeter meter;
    for (int i = 0; i < repeats; ++i) replay.replay(sdl);
    const Cost bare = meter.elapsed();
    results["bare_sdl_cpu_ms"] = bare.cpuMs / repeats;
    results["bare_sdl_wall_ms"] = bare.wallMs / repeats;
    results["triangles"] = double(replay.triangles());
    session.key(platform::Key::Down, false);
    return results;
}

const RegisterScenario digShallow{"dig-row-50", [](const ScenarioOptions& o) { return digAmongHazards(o, 50); }};
const RegisterScenario digDeep{"dig-row-9900", [](const ScenarioOptions& o) { return digAmongHazards(o, 9900); }};

/// The costliest frame from `start` (which makes the frame's change happen) until `settled` answers true, and
/// `seconds` more after it.
Cost worstFrameAfter(
    GameSession& session, const std::function<void()>& start, double seconds,
    const std::function<bool()>& settled = [] { return true; }) {
    start();
    Cost worst;
    auto frame = [&] {
        const Cost own = session.frame().ownWork();
        worst.cpuMs = std::max(worst.cpuMs, own.cpuMs);
        worst.wallMs = std::max(worst.wallMs, own.wallMs);
    };
    for (std::uint64_t i = 0, n = platform::SimulatedClock::framesFor(10); i < n && !settled(); ++i) frame();
    for (std::uint64_t i = 0, n = platform::SimulatedClock::framesFor(seconds); i < n; ++i) frame();
    return worst;
}

/// Back to play: the open panel closes by its close button, as a player closes it.
void closePanel(GameSession& session) {
    if (!session.click("Close")) throw std::runtime_error("no close button; clickable: " + session.clickables());
    session.run(1);
}

/// Drives the Mulver right along the surface until the station's shop button shows, as a
/// player reaches the shop; false when it never showed.
bool driveToStation(GameSession& session) {
    session.key(platform::Key::Right, true);
    const bool reached = session.runUntil([&] { return session.clickable("Shop"); }, 4);
    session.key(platform::Key::Right, false);
    session.run(1);
    return reached && session.runUntil([&] { return session.clickable("Shop"); }, 3);
}

/// The first opening of each panel of play and of each tab of the two tabbed panels, and a save of a game that
/// has been dug into, each the frame that does it and the ones after. A panel whose button never showed has no
/// figure.
Results firstOpenings(const ScenarioOptions&) {
    GameSession session({});
    play::startGrassGame(session);
    session.run(2);
    Results results;
    auto record = [&](const std::string& name, Cost worst) {
        results[name + "_cpu_ms"] = worst.cpuMs;
        results[name + "_wall_ms"] = worst.wallMs;
    };
    auto click = [&session](const std::string& widget) {
        return [&session, widget] {
            if (!session.click(widget))
                throw std::runtime_error("no " + widget + " to click; clickable: " + session.clickables());
        };
    };
    auto open = [&](const std::string& name, const std::string& widget) {
        if (!session.clickable(widget)) return false;
        record(name, worstFrameAfter(session, click(widget), 1.5));
        return true;
    };
    auto tabs = [&](const std::string& panel) {
        for (int tab = 1; tab <= 3; ++tab) open(fmt::format("{}_tab{}", panel, tab), fmt::format("Tab{}", tab));
    };
    auto openAndClose = [&](const std::string& name, const std::string& widget) {
        if (open(name, widget)) closePanel(session);
    };

    if (open("player_panel", "Backpack")) {
        tabs("player_panel");
        closePanel(session);
    }
    openAndClose("map", "Map");
    openAndClose("pause", "Pause");
    openAndClose("diamond_shop", "BuyDiamonds");
    openAndClose("refill", "BuyLife");
    // A few cells dug, then the save that the schedule makes of them; then up the shaft to the surface.
    const int surface = play::mulverRow();
    session.key(platform::Key::Down, true);
    session.run(4);
    session.key(platform::Key::Down, false);
    session.run(1);
    record("save", worstFrameAfter(
                       session,
                       [] {
                           if (RuvOruz* facade = RuvOruz::get()) facade->requestSaveNow();
                       },
                       1.5));
    session.key(platform::Key::Up, true);
    session.runUntil([&] { return play::mulverRow() <= surface; }, 4);
    session.key(platform::Key::Up, false);

    if (driveToStation(session) && open("shop", "Shop")) {
        tabs("shop");
        closePanel(session);
    }
    if (GameSaveData* slot = RuvOruz::game(); slot && slot->basePosition && !slot->basePosition->empty()) {
        const auto [column, row] = slot->basePosition->front();
        if (play::teleport(session, column, row) && session.runUntil([&] { return session.clickable("Build"); }, 3))
            openAndClose("base_build", "Build");
    }

    // Last, as it ends the Mulver: its life runs out and the respawn dialog comes up.
    const Cost respawn = worstFrameAfter(
        session, [] { play::setLife(0); }, 1.5,
        [&] { return session.clickable("RespawnUI") || session.clickable("Close"); });
    if (session.clickable("Close")) record("respawn", respawn);
    return results;
}

const RegisterScenario openings{"first-openings", firstOpenings};

} // namespace
} // namespace bench
