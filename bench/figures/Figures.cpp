/*
 * Turns the results of the benchmark scenarios into one printed table of figures, each with a
 * baseline and a limit. printFigures runs the scenarios in turn and hands each ScenarioRun to an
 * add function, which looks up values by key, compares them with fixed limits and appends rows to
 * a shared Table. A scenario that failed becomes a "not measured" row carrying its failure text,
 * so the rest still get reported. The peak memory is gathered by reference across the digging and
 * opening runs and judged at the end.
 */
#include "bench/figures/Figures.h"

#include "app/TemporaryFolder.h"
#include "bench/figures/Scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {
namespace {

// One line of the table, with its texts already formatted. A limit that is missed is `false` in
// `holds`, which is a different state from an empty `holds`.
struct Row {
    std::string figure;
    std::string measured;
    std::string baseline;
    std::string limit;
    /// None: not measured.
    std::optional<bool> holds;
};

// CPU time comes first, as the limits are checked against it; wall time follows in brackets. For
// 0.4123 and 0.5 the text is "0.412 ms (0.500)".
std::string ms(double cpu, double wall) { return fmt::format("{:.3f} ms ({:.3f})", cpu, wall); }

// Collects the rows before anything is printed, since the column widths depend on the longest text
// in each column.
class Table {
public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    // The reason takes the place of the measured value, and `holds` stays empty, which is what
    // anyMissing() and print() look for.
    void missing(const std::string& figure, const std::string& why) { rows_.push_back({figure, why, "", "", {}}); }
    // `!r.holds` asks whether the optional is empty, not whether its value is false, so a figure
    // over its limit does not count as missing.
    bool anyMissing() const {
        return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return !r.holds; });
    }
    void print(std::FILE* out) const {
        // The starting widths are the lengths of the four headings, so a column is never narrower
        // than its title.
        std::size_t widths[4] = {6, 8, 8, 5};
        for (const auto& r : rows_) {
            widths[0] = std::max(widths[0], r.figure.size());
            widths[1] = std::max(widths[1], r.measured.size());
            widths[2] = std::max(widths[2], r.baseline.size());
            widths[3] = std::max(widths[3], r.limit.size());
        }
        // Each `{:<{}}` takes two arguments, the text and then its width, so the pairs must stay
        // in this order. The last column has no width and gets no padding.
        auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e) {
            fmt::print(out, "{:<{}}  {:<{}}  {:<{}}  {:<{}}  {}\n", a, widths[0], b, widths[1], c, widths[2], d,
                       widths[3], e);
        };
        line("figure", "measured", "baseline", "limit", "");
        for (const auto& r : rows_)
            line(r.figure, r.measured, r.baseline, r.limit, !r.holds ? "NOT MEASURED" : *r.holds ? "holds" : "MISSES");
    }

private:
    std::vector<Row> rows_;
};

// A missing key reads as 0, which would pass an upper limit. Where absence has to be told apart
// from a zero, check with count() first, as addOpenings does.
double at(const Results& results, const std::string& key) {
    const auto it = results.find(key);
    return it == results.end() ? 0 : it->second;
}

/// The run with the cheapest update; the first failure when none measured.
const ScenarioRun& leastDisturbed(const std::vector<ScenarioRun>& runs) {
    // `runs` must not be empty, because front() is taken unconditionally.
    const ScenarioRun* best = &runs.front();
    // A failed run never replaces the current best, and any measured run replaces a failed one.
    // With updates of 0.42, 0.38 and 0.40 ms the second run wins; on a tie the earlier one stays.
    for (const auto& run : runs)
        if (run.results && (!best->results || at(*run.results, "update_cpu_ms") < at(*best->results, "update_cpu_ms")))
            best = &run;
    return *best;
}

// Adds two update rows and two whole-frame rows, or a single missing row when either depth failed,
// because the deep figure is judged against the shallow one. If both failed, the shallow failure
// is the one shown.
void addDigging(Table& table, const ScenarioRun& shallow, const ScenarioRun& deep, double& peakMemory) {
    if (!shallow.results || !deep.results) {
        const std::string why = !shallow.results ? shallow.failure : deep.failure;
        table.missing("update, digging among hazards", why);
        return;
    }
    const Results& s = *shallow.results;
    const Results& d = *deep.results;
    peakMemory = std::max({peakMemory, at(s, "peak_rss_mb"), at(d, "peak_rss_mb")});
    const double shallowUpdate = at(s, "update_cpu_ms"), deepUpdate = at(d, "update_cpu_ms");
    table.add({"update, digging among hazards at row 50", ms(shallowUpdate, at(s, "update_wall_ms")),
               fmt::format("{:.0f} rows dug, <= {:.0f} active tiles", at(s, "rows_dug"), at(s, "active_tiles_max")),
               "< 0.5 ms mean", shallowUpdate < 0.5});
    // The depth must cost nearly the same either way: with 0.40 ms at row 50, 0.43 ms is +7.5% and
    // holds, while 0.45 ms is +12.5% and misses although it is below 0.5 ms. A deep run more than
    // 10% cheaper misses too. The 1e-9 keeps the printed percentage from dividing by zero and
    // plays no part in the verdict.
    table.add({"update, digging among hazards at row 9,900", ms(deepUpdate, at(d, "update_wall_ms")),
               fmt::format("row 50: {:.3f} ms ({:+.1f}%)", shallowUpdate,
                           100 * (deepUpdate - shallowUpdate) / std::max(shallowUpdate, 1e-9)),
               "< 0.5 ms, within 10%",
               deepUpdate < 0.5 && std::abs(deepUpdate - shallowUpdate) <= 0.1 * shallowUpdate});
    // The loop goes over addresses so that `run == &s` can tell which depth a row belongs to. A
    // frame of 5.4 ms over a bare replay of 3 ms prints 1.80x and holds; a baseline of 0 can't
    // hold, as no frame is below 0.
    for (const auto* run : {&s, &d}) {
        const double frame = at(*run, "frame_cpu_ms"), bare = at(*run, "bare_sdl_cpu_ms");
        table.add({fmt::format("whole frame at 1280x720, row {}", run == &s ? "50" : "9,900"),
                   ms(frame, at(*run, "frame_wall_ms")),
                   fmt::format("bare SDL, same {:.0f} triangles: {:.3f} ms ({:.2f}x)", at(*run, "triangles"), bare,
                               frame / std::max(bare, 1e-9)),
                   "< 2x baseline", frame < 2 * bare});
    }
}

void addOpenings(Table& table, const ScenarioRun& run, double& peakMemory) {
    if (!run.results) {
        table.missing("first opening of a panel, a save", run.failure);
        return;
    }
    const Results& r = *run.results;
    peakMemory = std::max(peakMemory, at(r, "peak_rss_mb"));
    // Each key is the stem under which the first-openings scenario records a cost, with "_cpu_ms"
    // and "_wall_ms" added. A stem renamed on one side alone turns its row into a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {"player_panel", "first opening of the player panel"},
        {"player_panel_tab1", "the player panel's tab 1 (statistics)"},
        {"player_panel_tab2", "the player panel's tab 2 (quick slots)"},
        {"player_panel_tab3", "the player panel's tab 3 (missions)"},
        {"map", "first opening of the map"},
        {"pause", "first opening of the pause panel"},
        {"diamond_shop", "first opening of the diamond shop"},
        {"refill", "first opening of the refill"},
        {"shop", "first opening of the shop"},
        {"shop_tab1", "the shop's tab 1 (items)"},
        {"shop_tab2", "the shop's tab 2 (selling)"},
        {"shop_tab3", "the shop's tab 3 (refills)"},
        {"base_build", "first opening of the base building"},
        {"respawn", "the death and the respawn dialog"},
        {"save", "a save of the game"}};
    for (const auto& [key, name] : cases) {
        const std::string figure = fmt::format("worst frame, own work: {}", name);
        // The scenario leaves the key out when it could not reach the panel, so presence is tested
        // before at() would turn it into a passing 0.
        if (!r.count(std::string(key) + "_cpu_ms")) {
            table.missing(figure, "its button was not there");
            continue;
        }
        const double cpu = at(r, std::string(key) + "_cpu_ms");
        table.add({figure, ms(cpu, at(r, std::string(key) + "_wall_ms")), "", "< 16 ms", cpu < 16});
    }
}

void addStart(Table& table, const ScenarioRun& run) {
    if (!run.results) {
        table.missing("launch to an interactive menu", run.failure);
        return;
    }
    const Results& r = *run.results;
    // Both times must come from the same clock, in seconds. Started at 100.0 with the menu at
    // 101.2 and 0.5 s of rasterising, the launch took 1.2 s in all and 0.7 s of own work, which
    // holds.
    const double launch = at(r, "menu_at") - run.startedAt, launchOwn = launch - at(r, "menu_raster_s");
    table.add({"launch to an interactive menu, own work", fmt::format("{:.3f} s ({:.3f} s in all)", launchOwn, launch),
               fmt::format("fixed start-up delays: {:.2f} s", at(r, "start_delays_s")), "< 1 s beyond them",
               launchOwn < 1});
    const double newGame = at(r, "new_game_own_s");
    table.add({"new game from the world choice, own work",
               fmt::format("{:.3f} s ({:.3f} s in all)", newGame, at(r, "new_game_wall_s")),
               fmt::format("fixed delays: {:.2f} s", at(r, "new_game_delays_s")), "< 0.3 s", newGame < 0.3});
}

void addMinimised(Table& table, const ScenarioRun& run) {
    const std::string figure = "CPU while the window is hidden";
    if (!run.results) {
        table.missing(figure, run.failure);
        return;
    }
    const Results& r = *run.results;
    // A run that reports itself skipped has results but no usable figure, so it is listed as
    // missing rather than as 0 %.
    if (at(r, "skipped") > 0) {
        table.missing(figure, "needs a display");
        return;
    }
    const double cpu = at(r, "cpu_percent");
    // Low CPU use counts only if the loop saw the window hidden; otherwise the reading would
    // describe a visible window.
    table.add({figure, fmt::format("{:.2f} % of a core", cpu),
               at(r, "hidden") > 0 ? "the loop saw the window hidden" : "the window never reported hidden", "< 1 %",
               cpu < 1 && at(r, "hidden") > 0});
}

} // namespace

int printFigures(bool quick, std::FILE* out) {
    const ScenarioOptions options{.quick = quick, .dataDir = {}};
    Table table;
    double peakMemory = 0;

    // The two depths take turns, so that a change in the machine's load falls on both alike; each keeps its
    // least disturbed run, as other programs only ever add to a frame's cost.
    std::vector<ScenarioRun> shallow, deep;
    for (int round = 0; round < 3; ++round) {
        shallow.push_back(runScenario("dig-row-50", options));
        deep.push_back(runScenario("dig-row-9900", options));
    }
    // Uses the chosen pair for the timing rows; its memory peaks are included here, and the loop
    // below adds those of the other rounds.
    addDigging(table, leastDisturbed(shallow), leastDisturbed(deep), peakMemory);
    for (const auto* runs : {&shallow, &deep})
        for (const auto& run : *runs)
            if (run.results) peakMemory = std::max(peakMemory, at(*run.results, "peak_rss_mb"));
    addOpenings(table, runScenario("first-openings", options, 300), peakMemory);
    {
        // Both launches share this folder, so the second one starts from the data that the first
        // left behind. The block keeps the folder alive until both runs have returned.
        const app::TemporaryFolder folder("mulver-bench-launch");
        const ScenarioOptions inFolder{.quick = quick, .dataDir = folder.path().string()};
        const ScenarioRun first = runScenario("first-launch", inFolder);
        // The first launch only prepares the folder and its timings are not shown, but without it
        // the second would not be the launch meant here.
        if (!first.results)
            table.missing("launch to an interactive menu", "the first launch failed: " + first.failure);
        else
            addStart(table, runScenario("launch", inFolder));
    }
    addMinimised(table, runScenario("minimised", options));
    // The peak stays 0 when neither the digging nor the opening runs gave results, and 0 MB would
    // otherwise pass the limit.
    if (peakMemory > 0)
        table.add({"resident memory, peak of the offscreen games", fmt::format("{:.0f} MB", peakMemory),
                   "no graphics driver offscreen", "< 150 MB", peakMemory < 150});
    else
        table.missing("resident memory", "no game ran");

    table.print(out);
    fmt::print(out, "\nFrame figures are the main thread's CPU time, wall time in brackets. Every game runs on the "
                    "simulated clock in a process of its own, drawn by SDL's software renderer; \"own work\" leaves "
                    "out the time inside its rasteriser, which a graphics card does instead.\n");
    // Depends on missing rows alone, so a "MISSES" row still gives 0.
    return table.anyMissing() ? 1 : 0;
}

} // namespace bench
