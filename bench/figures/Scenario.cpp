/*
 * Runs a benchmark scenario in a child process and carries its figures back over a pipe.
 * runScenario forks and executes this same program with --scenario, the pipe's write end being
 * descriptor 3; there runScenarioHere finds the body in the registry, calls it and prints one line
 * per figure. The parent collects text until end of file or the deadline, reaps the child, and
 * parses the text only after exit code 0. A run therefore ends with either results or a failure
 * text. Result names must hold no whitespace, since the parser splits on it.
 */
#include "bench/figures/Scenario.h"

#include "bench/figures/Clocks.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int kResultsDescriptor = 3;

Results parseResults(const std::string& text) {
    Results results;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value) results[name] = value;
    return results;
}

/// The process's resident memory now and at its peak, in megabytes, from its status file.
void addResidentMemory(Results& results) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream words(line);
        std::string name;
        double kilobytes = 0;
        // Lines whose second word is not a number are passed over. "VmRSS: 204800 kB" gives 204800
        // / 1024 = 200 MB.
        if (!(words >> name >> kilobytes)) continue;
        if (name == "VmRSS:") results["rss_mb"] = kilobytes / 1024;
        if (name == "VmHWM:") results["peak_rss_mb"] = kilobytes / 1024;
    }
}

std::string describeExit(int status) {
    if (WIFSIGNALED(status)) return fmt::format("stopped by signal {}", WTERMSIG(status));
    return fmt::format("exit code {}", WEXITSTATUS(status));
}

} // namespace

// The map is built on first use, because RegisterScenario objects in other files fill it during
// static initialisation, whose order across files is not fixed.
std::map<std::string, ScenarioBody>& scenarios() {
    static std::map<std::string, ScenarioBody> registry;
    return registry;
}

ScenarioRun runScenario(const std::string& name, const ScenarioOptions& options, double limitSeconds) {
    ScenarioRun run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        run.failure = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    std::vector<std::string> args{"mulver-bench", "--scenario", name};
    if (options.quick) args.emplace_back("--quick");
    if (!options.dataDir.empty()) args.insert(args.end(), {"--data-dir", options.dataDir});
    // These pointers lead into the strings of args, which must stay unchanged until execv. The
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Text already buffered goes out before the child can print anything of its own.
    std::fflush(nullptr);
    run.startedAt = monotonicNow();
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.failure = std::string("no child: ") + std::strerror(errno);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(pipeEnds[0]);
        // If the pipe's end already is descriptor 3, dup2 would change nothing and the close would
        // shut the results channel itself.
        if (pipeEnds[1] != kResultsDescriptor) {
            ::dup2(pipeEnds[1], kResultsDescriptor);
            ::close(pipeEnds[1]);
        }
        ::execv("/proc/self/exe", argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffers inherited from
        // the parent, which then reports exit code 127.
        std::fprintf(stderr, "mulver-bench: cannot start the scenario %s: %s\n", name.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);

    std::string text;
    const double deadline = run.startedAt + limitSeconds;
    bool timedOut = false;
    for (;;) {
        const double left = deadline - monotonicNow();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd watched{pipeEnds[0], POLLIN, 0};
        // The added millisecond keeps a short remainder from becoming a zero timeout that spins:
        // 0.0004 s left waits 1 ms, not 0.
        const int ready = ::poll(&watched, 1, int(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // End of file comes once no process holds the write end, which is why the parent closed
        // its own copy after the fork.
        if (got <= 0) break;
        text.append(buffer, std::size_t(got));
    }
    ::close(pipeEnds[0]);
    // The kill must precede waitpid, which would otherwise wait for as long as the child keeps
    // running.
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (timedOut)
        run.failure = fmt::format("took longer than {:.0f} s", limitSeconds);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = describeExit(status);
    else
        run.results = parseResults(text);
    return run;
}

int runScenarioHere(const std::vector<std::string>& args) {
    // mulver-bench --scenario NAME [--quick] [--data-dir DIR]
    if (args.size() < 2 || !scenarios().count(args[1])) {
        std::fprintf(stderr, "mulver-bench: no scenario named %s\n", args.size() < 2 ? "" : args[1].c_str());
        return 2;
    }
    ScenarioOptions options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--quick") options.quick = true;
        if (args[i] == "--data-dir" && i + 1 < args.size()) options.dataDir = args[++i];
    }
    // Fails when descriptor 3 is not open, as when the option is typed by hand.
    FILE* out = ::fdopen(kResultsDescriptor, "w");
    if (!out) {
        std::fprintf(stderr, "mulver-bench: a scenario runs only as the bench's child\n");
        return 2;
    }
    try {
        Results results = scenarios().at(args[1])(options);
        addResidentMemory(results);
        for (const auto& [key, value] : results) std::fprintf(out, "%s %.9g\n", key.c_str(), value);
        std::fclose(out);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mulver-bench: scenario %s: %s\n", args[1].c_str(), error.what());
    }
    std::fclose(out);
    return 1;
}

} // namespace bench
