#pragma once

#include "app/Expectations.h"
#include "app/Script.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

class MulverApp;
class WidgetProbe;

/// Plays a script on the game: each line one command from a small table. Runs on the application's own
/// frames, so the clock it was given (simulated, for the driver) decides how fast time goes.
class Driver {
public:
    /// What a command's words must be; checked for the whole script before any of it runs.
    enum class Arg { Word, Direction, Key, Seconds, Count, Pixels };

    struct Command {
        std::string name;
        std::vector<Arg> args;
        /// Answers why the line failed, or none.
        std::function<std::optional<std::string>(Driver&, std::span<const std::string>)> run;
    };

    struct Failure {
        int line = 0;
        std::string message;
    };

    Driver(MulverApp& app, WidgetProbe& widgets, LogSearch logged, ExpectationRegistry expectations);

    static const std::vector<Command>& commands();

    /// The first line a command does not know or whose words do not fit, with the reason.
    std::optional<ScriptError> check(std::span<const ScriptLine> lines) const;
    /// The launch frame, then every line in turn until one fails or the game quits, then the shutdown.
    std::optional<Failure> run(std::span<const ScriptLine> lines);

    /// Of a run of frames, every this many is drawn besides the last.
    static constexpr std::uint64_t sampledFrames = 30;

    void runFrames(std::uint64_t count);
    void runSeconds(double seconds);
    MulverApp& app() { return app_; }

private:
    std::optional<std::string> expect(std::span<const std::string> args);

    MulverApp& app_;
    WidgetProbe& widgets_;
    LogSearch logged_;
    ExpectationRegistry expectations_;
};

} // namespace app
