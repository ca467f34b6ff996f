/*
 * Chooses by the first argument between a child's scenario, the micro-benchmarks and the table of
 * figures, which is also the default.
 */
#include "bench/figures/Figures.h"
#include "bench/figures/Scenario.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* usage = "usage: mulver-bench [--quick]    each performance figure beside its baseline\n"
                              "       mulver-bench --micro [Google Benchmark options]    the micro-benchmarks\n";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--scenario") return bench::runScenarioHere(args);
    if (!args.empty() && args[0] == "--micro") {
        int rest = argc - 1;
        // Drops --micro by moving the program name over it, so the library sees an ordinary
        // command line one entry shorter.
        argv[1] = argv[0];
        benchmark::Initialize(&rest, argv + 1);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0] != "--quick")) {
        // Requested help goes to stdout with code 0; other unknown arguments print it to stderr
        // with code 2.
        const bool help = args[0] == "--help";
        std::fputs(usage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    // Only an empty list or a lone --quick gets here, so a non-empty list means quick.
    return bench::printFigures(!args.empty(), stdout);
}
