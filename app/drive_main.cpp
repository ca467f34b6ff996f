#include "app/ContentFolder.h"
#include "app/Driver.h"
#include "app/Launch.h"
#include "app/LogRecorder.h"
#include "app/MulverApp.h"
#include "app/RandomPlayer.h"
#include "app/TemporaryFolder.h"
#include "app/WidgetProbe.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/Clock.h"
#include "platform/net/UrlOpener.h"
#include "platform/services/ServiceLinks.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

/// The wall clock from a given start on, running in real time as the system's does, in UTC: a script's dates
/// then depend neither on the day it runs nor on the machine's time zone.
class StartedClock : public platform::Clock {
public:
    explicit StartedClock(std::int64_t startMs) : startMs_(startMs) {}

    std::int64_t utcNowMs() const override {
        const auto elapsed = std::chrono::steady_clock::now() - launched_;
        return startMs_ + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }
    std::int32_t localOffsetSeconds(std::int64_t) const override { return 0; }

private:
    std::int64_t startMs_;
    std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
};

/// A script's links are written to the log, where its expectations can find them, and never reach the desktop.
class LoggedLinks : public platform::UrlOpener {
public:
    bool open(const std::string& url) override {
        if (!isAllowed(url)) return false;
        KVOLogController::logi("Link opened: " + url);
        return true;
    }
};

} // namespace

// Exit codes: 0 when every line ran and every expectation held, 1 at the first line that failed (or when
// the game cannot start), 2 for a bad command line or a script that does not read.
int main(int argc, char** argv) {
    // Long random runs by hand: mulver-drive --random SEED MINUTES.
    if (argc >= 2 && std::string_view(argv[1]) == "--random") {
        char* seedEnd = nullptr;
        char* minutesEnd = nullptr;
        const auto seed = argc == 4 ? std::strtoull(argv[2], &seedEnd, 10) : 0;
        const double minutes = argc == 4 ? std::strtod(argv[3], &minutesEnd) : 0;
        if (argc != 4 || *argv[2] == '-' || seedEnd == argv[2] || *seedEnd != '\0' || minutesEnd == argv[3] ||
            *minutesEnd != '\0' || !(minutes > 0)) {
            std::fputs("mulver-drive: --random needs a seed (a whole number) and the minutes of game time to play\n",
                       stderr);
            return 2;
        }
        return app::playRandomly(seed, minutes);
    }
    const auto environment = app::processEnvironment();
    const auto parsed = app::parseOptions(app::Program::Drive, app::argumentsOf(argc, argv), environment);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    app::Options options = *parsed.options;
    const std::string scriptName = options.script.string();

    std::ifstream file(options.script);
    std::stringstream text;
    if (!file || !(text << file.rdbuf())) {
        std::fprintf(stderr, "mulver-drive: cannot read the script %s\n", scriptName.c_str());
        return 2;
    }
    auto split = app::splitScript(text.str());
    if (auto* error = std::get_if<app::ScriptError>(&split)) {
        std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), error->line, error->message.c_str());
        return 2;
    }
    const auto& lines = std::get<std::vector<app::ScriptLine>>(split);

    return app::guarded("mulver-drive", [&] {
        std::optional<app::TemporaryFolder> scratch;
        if (options.dataDir.empty()) options.dataDir = scratch.emplace("mulver-drive").path();

        app::LogRecorder log;
        // A release build writes the framework's lines nowhere; a script's expectations still read them.
        if (KVOConst::isRelease) KVOLogController::setSink([&log](const std::string& line, bool) { log.keep(line); });
        struct SinkReset {
            ~SinkReset() { KVOLogController::setSink({}); }
        } sinkReset;
        if (options.startTime) KVOUtils::setClock(std::make_shared<StartedClock>(*options.startTime * 1000));
        platform::ServiceLinks::setOpener(std::make_shared<LoggedLinks>());
        struct WorldReset {
            ~WorldReset() {
                KVOUtils::setClock(nullptr);
                platform::ServiceLinks::setOpener(nullptr);
            }
        } worldReset;
        const app::MulverApp::Setup setup{options, app::findContentFolder(app::executableFolder(), environment), true,
                                          options.seed};
        app::MulverApp game(setup, std::make_unique<platform::SimulatedClock>(), app::makeGameHooks());
        app::SceneWidgetProbe widgets(game.application().engine(), game.uiInput());
        auto expectations = app::ExpectationRegistry::withGeneralKinds();
        game.hooks().addExpectations(expectations);
        app::Driver driver(
            game, widgets, [&log](std::string_view text) { return log.contains(text); }, std::move(expectations));

        if (auto error = driver.check(lines)) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), error->line, error->message.c_str());
            return 2;
        }
        if (auto failure = driver.run(lines)) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), failure->line, failure->message.c_str());
            return 1;
        }
        return 0;
    });
}
