/*
 * Checks how parseOptions turns command lines into options for two programs, the game and the
 * driver. The environment is handed in as a function, so no case depends on the machine's real
 * variables. A parse either yields options or leaves them empty with an exit code and a text to
 * print: 0 for help and version, 2 for a mistake. A mistake's text must be one line that begins
 * with the program's own name.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <map>

using namespace app;

namespace {

// The returned function owns its map, so it outlives the argument. A missing name gives nullopt
// while a variable set to nothing gives an empty string; the default folder cases tell the two
// apart.
Environment fakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

const Environment home = fakeEnvironment({{"HOME", "/home/ann"}});

// The first newline must also be the last character: "a\n" has it at 1, which is 2 - 1. Empty text
// is ruled out first, since its size() - 1 wraps round to npos, the very value find returns when
// there is no newline.
bool oneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

} // namespace

TEST(GameOptions, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string dataDir;
        platform::PixelSize size;
        bool fullscreen;
    };
    // Both spellings, "--name value" and "--name=value", must work. Width 512 is accepted here and
    // 511 is refused among the bad command lines, which pins the smallest width.
    const std::vector<Case> cases{
        {{}, "/home/ann/.local/share/mulver", {1280, 768}, false},
        {{"--data-dir", "/srv/saves"}, "/srv/saves", {1280, 768}, false},
        {{"--data-dir=rel/saves"}, "rel/saves", {1280, 768}, false},
        {{"--size", "1920x1080", "--fullscreen"}, "/home/ann/.local/share/mulver", {1920, 1080}, true},
        {{"--size=512x384"}, "/home/ann/.local/share/mulver", {512, 384}, false},
    };
    for (const auto& c : cases) {
        const auto parsed = parseOptions(Program::Game, c.args, home);
        // Fatal, because the next lines read through the optional.
        ASSERT_TRUE(parsed.options) << testing::PrintToString(c.args) << ": " << parsed.output;
        EXPECT_EQ(parsed.options->dataDir, c.dataDir);
        EXPECT_EQ(parsed.options->size, c.size);
        EXPECT_EQ(parsed.options->fullscreen, c.fullscreen);
    }
}

TEST(GameOptions, BadCommandLinesGetOneLineAndExitTwo) {
    // "--seed 3" is well formed but belongs to the driver, so the game refuses it; the driver
    // refuses "--fullscreen" in the same way.
    const std::vector<std::vector<std::string>> cases{
        {"--bogus"},
        {"stray"},
        {"--size"},
        {"--size", "1280"},
        {"--size", "1280x"},
        {"--size", "x768"},
        {"--size", "511x384"},
        {"--size", "1280x-768"},
        {"--size", "99999x768"},
        {"--size", "12a0x768"},
        {"--data-dir"},
        {"--seed", "3"},
        {"--fullscreen=maybe"},
    };
    for (const auto& args : cases) {
        const auto parsed = parseOptions(Program::Game, args, home);
        EXPECT_FALSE(parsed.options) << testing::PrintToString(args);
        EXPECT_EQ(parsed.exitCode, 2) << testing::PrintToString(args);
        EXPECT_TRUE(oneLine(parsed.output)) << testing::PrintToString(args) << ": " << parsed.output;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with check.
        EXPECT_EQ(parsed.output.rfind("mulver: ", 0), 0u) << parsed.output;
    }
}

TEST(GameOptions, HelpAndVersionPrintAndExitZero) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        const auto parsed = parseOptions(Program::Game, {flag}, home);
        // The options stay empty although the exit code is 0, so a caller must decide by the
        // options, not by the code, whether to go on.
        EXPECT_FALSE(parsed.options) << flag;
        EXPECT_EQ(parsed.exitCode, 0) << flag;
        EXPECT_NE(parsed.output.find("mulver"), std::string::npos) << flag;
    }
    EXPECT_EQ(parseOptions(Program::Game, {"--version"}, home).output, "mulver " MULVER_VERSION "\n");
    const auto help = parseOptions(Program::Game, {"--help"}, home).output;
    for (const char* option : {"--data-dir", "--size", "--fullscreen", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(GameOptions, DefaultDataFolderFollowsTheBaseDirectoryConvention) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::filesystem::path> folder;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and HOME takes over. With neither
    // variable there is no folder at all.
    const std::vector<Case> cases{
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/mulver"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/mulver"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/mulver"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/mulver"},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(defaultDataDir(fakeEnvironment(c.environment)), c.folder);

    // The missing folder is an error only when it is needed: the same empty environment parses
    // once --data-dir names one.
    const auto parsed = parseOptions(Program::Game, {}, fakeEnvironment({}));
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_TRUE(oneLine(parsed.output)) << parsed.output;
    EXPECT_TRUE(parseOptions(Program::Game, {"--data-dir", "/x"}, fakeEnvironment({})).options);
}

TEST(DriveOptions, ScriptIsRequiredAndSeedAndDataFolderAreOptional) {
    const auto parsed = parseOptions(Program::Drive, {"--script", "a.txt", "--seed", "42", "--size", "800x600"}, home);
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_EQ(parsed.options->script, "a.txt");
    EXPECT_EQ(parsed.options->seed, 42u);
    EXPECT_EQ(parsed.options->size, (platform::PixelSize{800, 600}));
    // HOME is set in this environment, so the empty folder shows that the driver does not fall
    // back to the player's own saves as the game does.
    EXPECT_TRUE(parsed.options->dataDir.empty()) << "the driver's default is a fresh temporary folder";
    EXPECT_FALSE(parsed.options->startTime) << "the system's clock unless a start is given";
    const auto dated = parseOptions(Program::Drive, {"--script", "a", "--start-time", "1773144000"}, home);
    ASSERT_TRUE(dated.options) << dated.output;
    EXPECT_EQ(dated.options->startTime, 1773144000);

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"--script"},
                                               {"--script", "a", "--seed", "x"},
                                               {"--script", "a", "--seed", "-1"},
                                               {"--script", "a", "--start-time", "-5"},
                                               {"--script", "a", "--start-time", "noon"},
                                               {"--script", "a", "--fullscreen"}}) {
        const auto bad = parseOptions(Program::Drive, args, home);
        EXPECT_EQ(bad.exitCode, 2) << testing::PrintToString(args);
        EXPECT_TRUE(oneLine(bad.output)) << bad.output;
        EXPECT_EQ(bad.output.rfind("mulver-drive: ", 0), 0u) << bad.output;
    }
    // The version is answered even though the required script is absent.
    EXPECT_EQ(parseOptions(Program::Drive, {"--version"}, home).exitCode, 0);
}
