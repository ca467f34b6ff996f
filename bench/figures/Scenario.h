#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// What a scenario measured, by name, in the order of the names.
using Results = std::map<std::string, double>;

/// A scenario runs in a fresh process of its own (this program again), so that every game starts from
/// nothing, the figures of one never carry another's caches or memory, and a crash is reported, not
/// suffered. The child writes its results to descriptor 3, one "name value" line each.
struct ScenarioRun {
    std::optional<Results> results;
    /// Why there are none.
    std::string failure;
    /// The monotonic moment the child was started, before its program was loaded.
    double startedAt = 0;
};

struct ScenarioOptions {
    bool quick = false;
    /// A data folder the scenario uses (and may leave filled for a later one); none: a fresh one of its own.
    std::string dataDir;
};

/// Starts the scenario in a child and waits for it, at most `limitSeconds`.
ScenarioRun runScenario(const std::string& name, const ScenarioOptions& options, double limitSeconds = 120);

using ScenarioBody = std::function<Results(const ScenarioOptions&)>;

/// The scenarios this program knows, registered by the files that define them.
std::map<std::string, ScenarioBody>& scenarios();
struct RegisterScenario {
    RegisterScenario(const std::string& name, ScenarioBody body) { scenarios()[name] = std::move(body); }
};

/// The child's side: runs the named scenario and writes its results; the process's exit code.
int runScenarioHere(const std::vector<std::string>& args);

} // namespace bench
