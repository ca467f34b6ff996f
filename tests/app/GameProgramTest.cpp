/*
 * Starts the built mulver program as a separate process and checks what its caller sees: exit
 * code, text output and window. The fixture gives it a private content folder with one sprite and
 * the path of a data folder not yet made, handed over by environment and arguments. One test feeds
 * it bad starts; the other drives a real window through a resize, a second copy and SIGTERM.
 */
#include "app/TemporaryFolder.h"
#include "tests/app/Subprocess.h"
#include "tests/app/X11Tools.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

using testing_support::builtProgram;
using testing_support::runProgram;
using testing_support::Subprocess;
using namespace testing_support::x11;

namespace {

using Environment = std::map<std::string, std::optional<std::string>>;

struct GameProgram : testing::Test {
    app::TemporaryFolder folder{"mulver-game-program"};
    std::filesystem::path content = folder.path() / "content";
    std::filesystem::path data = folder.path() / "data";
    // A nullopt value takes the variable out of the child's environment. The paths and this map
    // are built from folder, so it has to stay declared above them.
    Environment environment{{"MULVER_CONTENT_DIR", content.string()}, {"ASAN_OPTIONS", std::nullopt}};
    GameProgram() {
        std::filesystem::create_directories(content / "sprites");
        std::ofstream(content / "sprites" / "icon.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="28" )"
               R"(fill="#e0a030" stroke="#402010" stroke-width="4"/></svg>)";
    }
    std::vector<std::string> dataArgs() const { return {"--data-dir", data.string()}; }
};

// The first newline must be the last character, so two lines fail, as does a line without its
// newline. Empty text is ruled out first, since size() - 1 would wrap round to npos there and
// match.
bool oneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

} // namespace

TEST_F(GameProgram, BadStartsGetOneLineAndANonZeroExit) {
    // A plain file in the place of a parent folder makes creating the data folder fail whatever
    // rights the tests run with.
    std::ofstream(folder.path() / "file") << "x";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Environment environment;
        int code;
        std::string says;
    };
    Environment noDisplay = environment;
    noDisplay["DISPLAY"] = std::nullopt;
    noDisplay["WAYLAND_DISPLAY"] = std::nullopt;
    // Removed along with the displays, since a value such as dummy would let SDL open a window
    // without one.
    noDisplay["SDL_VIDEODRIVER"] = std::nullopt;
    Environment noContent = environment;
    noContent["MULVER_CONTENT_DIR"] = (folder.path() / "gone").string();
    const std::vector<Case> cases{
        {"bad option", {"--size", "huge"}, environment, 2, "mulver: --size"},
        {"no display", dataArgs(), noDisplay, 1, "mulver: cannot open a window: no display"},
        {"no content", dataArgs(), noContent, 1, "mulver: the game's content is missing"},
        {"unwritable data folder",
         {"--data-dir", (folder.path() / "file" / "data").string()},
         environment,
         1,
         "mulver: cannot create the data folder"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(builtProgram("mulver"), c.args, c.environment);
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.output;
        EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << c.name << ": " << run.output;
        EXPECT_TRUE(oneLine(run.output)) << c.name << ": " << run.output;
    }
}

TEST_F(GameProgram, RunsInAWindowThatResizesAndClosesCleanly) {
    if (!hasDisplay()) GTEST_SKIP() << "needs an X display (./check runs the tests under Xvfb)";
    if (!shell("command -v xdotool")) GTEST_SKIP() << "needs xdotool";
    ScreenLock screen;

    Subprocess game(builtProgram("mulver"), {"--data-dir", data.string(), "--size", "1024x640"}, environment);
    const auto window = findWindow(game.pid());
    ASSERT_TRUE(window) << "no Mulver window appeared: " << game.output();
    EXPECT_EQ(windowSize(*window), std::pair(1024, 640));

    ASSERT_TRUE(shell("xdotool windowsize " + *window + " 1200 800"));
    std::optional<std::pair<int, int>> size;
    // The resize may take effect only after xdotool returns, so the size is polled for about five
    // seconds.
    for (int attempt = 0; attempt < 50 && size != std::pair(1200, 800); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size = windowSize(*window);
    }
    EXPECT_EQ(size, std::pair(1200, 800));

    const auto second = runProgram(builtProgram("mulver"), dataArgs(), environment);
    EXPECT_EQ(second.code, 1) << second.output;
    EXPECT_EQ(second.output.rfind("mulver: another copy of Mulver is already running", 0), 0u) << second.output;
    EXPECT_TRUE(oneLine(second.output)) << second.output;

    // An empty result means the game is still running; even an exit code of 0 would fail here.
    EXPECT_FALSE(game.wait(std::chrono::milliseconds(300))) << "the game stopped by itself: " << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(std::chrono::seconds(10)), 0) << game.output();
    EXPECT_EQ(game.output(), "") << "a clean run writes nothing on standard error";
}
