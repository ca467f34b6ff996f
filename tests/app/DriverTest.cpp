/*
 * Tests the script driver from the splitting of words up to the finished program. Most tests run
 * scripts in this process against a tiny application whose one scene is built in code, with a
 * simulated clock, so frame counts and times are exact. That application's hooks and its probe
 * component write to one shared journal, which shows the order of events across objects. The later
 * tests start the driver program itself and read its exit code and output, or run the game's own
 * hooks on a small scene written as XML.
 */
#include "app/Driver.h"
#include "app/GameProbe.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "app/WidgetProbe.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/Subprocess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace app;
using platform::Key;

namespace {

// Shared by the probe and the hooks, so that one list holds the order of events from both. The
// fixture empties it before each test.
std::vector<std::string> journal;

/// Counts the frames the Left key was held, and notes the application's events.
class DriveProbe : public platform::Component {
    MULVER_COMPONENT(DriveProbe, platform::Component)
public:
    int leftFrames = 0;
    // Counts once per frame in which the key is down, so a key held for 12 frames adds 12.
    void onFrame() override {
        if (platform::Input::current()->isKeyDown(Key::Left)) ++leftFrames;
    }
    void onFocused(bool focused) override { journal.push_back(focused ? "focus true" : "focus false"); }
    void onPaused(bool paused) override { journal.push_back(paused ? "pause true" : "pause false"); }
    void onQuitting() override { journal.push_back("quit"); }
};
MULVER_REGISTER_COMPONENT(DriveProbe)

class TestHooks : public AppHooks {
public:
    void registerScenes(platform::Engine& engine) override {
        engine.registerScene(0, "Menu", [](platform::Scene&) {
            auto& menu = platform::SceneObject::create("Menu");
            menu.add<DriveProbe>();
            platform::SceneObject::create("Camera").add<platform::Camera>();
            // An inactive child: a lookup that ignored the active state would find it, which lets
            // a test tell "exists" from "visible".
            platform::SceneObject::create("Hidden", &menu).setActive(false);
            platform::logInfo("menu built");
        });
    }
    void loadFirstScene(platform::Engine& engine) override { engine.loadScene(0); }
    void flush() override { journal.push_back("flush"); }
    void addExpectations(ExpectationRegistry& registry) override {
        // The 1 is the number of words that must follow the kind. A script with fewer is turned
        // down with the usage text, so args[0] is there when the check runs.
        registry.add("held", 1, "held FRAMES", [](ExpectationContext& context, std::span<const std::string> args) {
            auto* menu = context.app.application().engine().findObject("Menu");
            const int frames = menu->get<DriveProbe>()->leftFrames;
            // The count is compared as text, so "12" matches twelve frames and "012" does not. An
            // empty optional means the expectation holds.
            return std::to_string(frames) == args[0]
                       ? std::nullopt
                       : std::optional<std::string>("held for " + std::to_string(frames) + " frames");
        });
    }
};

// For scripts that are meant to split well. On a split error the failure is noted first, then
// std::get throws and ends the test.
std::vector<ScriptLine> lines(std::string_view text) {
    auto split = splitScript(text);
    if (auto* error = std::get_if<ScriptError>(&split)) ADD_FAILURE() << error->line << ": " << error->message;
    return std::get<std::vector<ScriptLine>>(split);
}

// The order of the members matters: the folder is made first and removed last, and the driver is
// destroyed before the probe and the application it refers to.
struct DriverTest : testing::Test {
    TemporaryFolder folder{"mulver-driver-test"};
    std::unique_ptr<MulverApp> app;
    std::unique_ptr<SceneWidgetProbe> widgets;
    std::unique_ptr<Driver> driver;

    DriverTest() {
        journal.clear();
        MulverApp::Setup setup;
        setup.options.dataDir = folder.path() / "data";
        setup.options.size = {640, 400};
        // The content folder holds no scenes; the Menu scene comes from the hooks instead.
        setup.contentFolder = folder.path();
        setup.headless = true;
        setup.seed = 7;
        app = std::make_unique<MulverApp>(setup, std::make_unique<platform::SimulatedClock>(),
                                          std::make_unique<TestHooks>());
        widgets = std::make_unique<SceneWidgetProbe>(app->application().engine(), app->uiInput());
        // The registry joins the general kinds with the hooks' own "held", and must be complete
        // before it is moved into the driver.
        auto expectations = ExpectationRegistry::withGeneralKinds();
        app->hooks().addExpectations(expectations);
        driver = std::make_unique<Driver>(*app, *widgets, testing_support::logged, std::move(expectations));
    }
    std::uint64_t frames() { return app->application().engine().time().frameCount; }
    // Dereferences what it finds, so it may be called only while the Menu scene is loaded.
    DriveProbe& probe() { return *app->application().engine().findObject("Menu")->get<DriveProbe>(); }
};

} // namespace

TEST(ScriptWords, SpacesSeparateQuotesHoldAndHashComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"   # only a comment", {}},
        {"tap Left 0.2", {"tap", "Left", "0.2"}},
        {"\tkey  down\tW\r", {"key", "down", "W"}},
        {R"(expect text Score "1 000")", {"expect", "text", "Score", "1 000"}},
        {R"(expect log "say \"hi\" \\ # not a comment" # a comment)",
         {"expect", "log", R"(say "hi" \ # not a comment)"}},
        {R"(expect text Empty "")", {"expect", "text", "Empty", ""}},
    };
    for (const auto& c : cases) {
        auto words = splitWords(c.line);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(words)) << c.line;
        EXPECT_EQ(std::get<std::vector<std::string>>(words), c.words) << c.line;
    }
    // An unclosed quote yields the other alternative, the error text, instead of words.
    EXPECT_TRUE(std::holds_alternative<std::string>(splitWords(R"(expect log "open)")));

    auto split = splitScript("frames 1\n\n# note\nexpect log \"unclosed\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(split));
    EXPECT_EQ(std::get<ScriptError>(split).line, 4);
    // Two commands remain of four lines, numbered 2 and 4.
    auto numbered = std::get<std::vector<ScriptLine>>(splitScript("\nframes 1\n\nquit"));
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered[0].number, 2);
    EXPECT_EQ(numbered[1].number, 4);
}

// The check reads a whole script without running it, so a mistake on the last line is found before
// the first command acts. Each case gives the line to be named and a part of the message.
TEST_F(DriverTest, CheckNamesTheFirstLineThatDoesNotFit) {
    struct Case {
        std::string script;
        int line;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"frames 1\njump", 2, "no command is named \"jump\""},
        {"key sideways Left", 1, "not down or up"},
        {"key down Sideways", 1, "no key is named"},
        {"tap Left", 1, "wants 2 words"},
        {"wait soon", 1, "not a number of seconds"},
        {"wait -1", 1, "not a number of seconds"},
        {"frames 1.5", 1, "not a count"},
        {"resize 0 600", 1, "not a size in pixels"},
        {"quit now", 1, "wants 0 words"},
        {"expect", 1, "expect wants a kind"},
        {"expect colour Menu", 1, "no expectation is named \"colour\""},
        {"expect visible", 1, "usage: expect visible NAME"},
        {"expect text Score", 1, "usage: expect text NAME"},
        {"frames 1\n\nexpect held", 3, "usage: expect held FRAMES"},
        {"set fuel", 1, "usage: set KEY VALUE"},
        {"set speed 3", 1, "no game value to set is named \"speed\""},
        {"set column 3", 1, "no game value to set is named \"column\""},
        {"set fuel lots", 1, "\"lots\" is not a number"},
        {"set cell 1 2", 1, "usage: set cell COLUMN ROW VALUE"},
        {"set cell 1 two 3", 1, "\"two\" is not a whole number"},
        {"set", 1, "usage: set KEY VALUE"},
    };
    for (const auto& c : cases) {
        const auto error = driver->check(lines(c.script));
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        EXPECT_NE(error->message.find(c.reason), std::string::npos) << c.script << " -> " << error->message;
    }
    // This script names a Score label that the scene lacks and sets values although no game runs,
    // and still passes: the check looks at the form of a line, not at whether it will succeed. Key
    // names are accepted in lower case as well.
    EXPECT_FALSE(
        driver->check(lines("key down left\ntap W 0.5\nwait 2\nframes 3\nclick Play\nexpect visible Menu\n"
                            "expect text Score \"10\"\nexpect log \"x\"\nscreenshot a.png\nresize 800 "
                            "600\nbackground\nforeground\nexpect held 3\nset fuel 2.5\nset backpack 0\nset cell 3 4 "
                            "101\nquit")));
}

TEST_F(DriverTest, TheFirstFailingExpectationStopsTheRunWithItsLine) {
    // The first two expectations hold, the blank line counts as the third, and the fourth fails,
    // so the key press after it must not happen.
    const auto failure = driver->run(lines("expect visible Menu\nexpect log \"menu built\"\n\nexpect visible "
                                           "Hidden\nkey down Left\nframes 5"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 4);
    EXPECT_EQ(failure->message, "nothing visible is named \"Hidden\"");
    EXPECT_EQ(probe().leftFrames, 0) << "nothing after the failed line ran";
    EXPECT_EQ(journal.back(), "flush") << "the run still shuts down cleanly";

    // The same driver takes further scripts after a failed run. Each of these lines fails for a
    // reason of its own, such as a log text that never came or a key that was held for 0 frames,
    // not 1.
    for (const char* line : {"expect log \"never logged\"", "expect visible Nowhere", "expect text Menu \"x\"",
                             "click Menu", "expect held 1"}) {
        const auto more = driver->run(lines(line));
        EXPECT_TRUE(more) << line;
    }
}

TEST_F(DriverTest, GameValuesNeedARunningGame) {
    // Uses a registry of its own, filled with the game's kinds alone, and calls the checks
    // directly. The words passed are those after the kind.
    ExpectationRegistry registry;
    game_probe::addExpectations(registry);
    ExpectationContext context{*app, *widgets, testing_support::logged};
    const std::vector<std::string> fuel{"fuel", "1"};
    EXPECT_EQ(registry.find("game")->check(context, fuel), "no game is running");
    // The name is judged before the need for a game, so a misspelt value is reported as such even
    // when none runs. The cell's position below is treated the same way.
    const std::vector<std::string> unknown{"speed", "1"};
    EXPECT_NE(registry.find("game")->check(context, unknown)->find("no game value is named \"speed\""),
              std::string::npos);
    const std::vector<std::string> outside{"100", "0", "101"};
    EXPECT_NE(registry.find("cell")->check(context, outside)->find("outside the world"), std::string::npos);

    const auto failure = driver->run(lines("frames 1\nset money 10"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 2);
    EXPECT_EQ(failure->message, "no game is running");
    // The range of the value is also judged first: without a game, 300 is still reported as too
    // large for a cell.
    EXPECT_EQ(driver->run(lines("set cell 5 5 300"))->message, "a cell holds 0 to 255, not 300");
}

TEST(GameProbeValues, FloatsMatchWithinATinyToleranceAndReadPlainly) {
    // 99.9f widened to double is about 99.9000015, so an exact comparison with 99.9 would fail.
    // The tolerance must absorb that and still tell 99.8 from 99.9.
    EXPECT_TRUE(game_probe::matches(99.9f, 99.9));
    EXPECT_TRUE(game_probe::matches(9'999'999'999.0, 9'999'999'999.0));
    EXPECT_FALSE(game_probe::matches(99.8, 99.9));
    EXPECT_FALSE(game_probe::matches(1, 0));
    // Ten digits must come out in full, with no exponent and no rounding, and a float must not
    // show the digits that widening adds.
    EXPECT_EQ(game_probe::describe(9'999'999'999.0), "9999999999");
    EXPECT_EQ(game_probe::describe(99.9f), "99.9");
    EXPECT_EQ(game_probe::describe(-0.25), "-0.25");
}

TEST_F(DriverTest, TimeIsCountedInWholeFramesOfOneSixtieth) {
    // At 60 frames a second, 1.5 s is 90 frames and a tap of 0.2 s is 12. The extra frame before
    // the expectation would raise the count to 13 if the tap had not released the key.
    ASSERT_FALSE(driver->run(lines("frames 10\nwait 1.5\ntap Left 0.2\nframes 1\nexpect held 12")));
    EXPECT_EQ(frames(), 1u + 10 + 90 + 12 + 1) << "one launch frame first";
    // The sum is 114 frames, so the simulated clock must read 1.9 s.
    EXPECT_NEAR(app->application().engine().time().realtimeSinceStartup, double(frames()) / 60, 1e-6);
    EXPECT_FALSE(app->application().input().isKeyDown(Key::Left));
}

TEST_F(DriverTest, TheLastFrameOfAWaitIsDrawnAndASampleOfTheOthers) {
    std::vector<std::uint64_t> drawn;
    // The scene has one camera, so a drawn frame adds one entry, while a skipped frame still
    // advances the count but adds none.
    app->renderer().onCameraDrawn = [&](const platform::Camera&, const platform::DrawList&) {
        drawn.push_back(frames());
    };
    ASSERT_FALSE(driver->run(lines("frames 65")));
    // The launch frame, then frames 2 to 66 of which the first and every thirtieth, and the last.
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{1, 2, 32, 62, 66}));
    EXPECT_TRUE(app->renderer().drawing) << "drawing is on again between commands";
}

TEST_F(DriverTest, BackgroundForegroundAndQuitTakeTheWindowsWay) {
    const auto failure = driver->run(lines("background\nforeground\nquit\nexpect visible Nowhere"));
    EXPECT_FALSE(failure) << "lines after quit do not run";
    // After the opening "focus true", background gives focus false then pause true, and foreground
    // undoes them in reverse. Quit goes through the background steps again before the quit event,
    // and the flush comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"focus true", "focus false", "pause true", "pause false", "focus true",
                                                 "focus false", "pause true", "quit", "flush"}));
}

TEST_F(DriverTest, ResizeAndScreenshotWorkOffscreen) {
    const auto shot = folder.path() / "shot.png";
    ASSERT_FALSE(driver->run(lines("resize 800 600\nframes 1\nscreenshot " + shot.string())));
    std::ifstream png(shot, std::ios::binary);
    // In a PNG file, 8 signature bytes, the first chunk's length and its name fill the first 16
    // bytes; the width and the height follow with 4 bytes each, so 24 bytes are enough.
    std::string header(24, '\0');
    ASSERT_TRUE(png.read(header.data(), 24));
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // The casts matter where char is signed: a byte of 128 or more would otherwise be widened with
    // its sign and spoil the higher bits. The width's bytes 0, 0, 3, 32 give 3 × 256 + 32 = 800.
    auto bigEndian = [&](int at) {
        return (std::uint8_t(header[at]) << 24) | (std::uint8_t(header[at + 1]) << 16) |
               (std::uint8_t(header[at + 2]) << 8) | std::uint8_t(header[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 800u);
    EXPECT_EQ(bigEndian(20), 600u);

    testing_support::ExpectLog expected("missing/x.png");
    const auto failure = driver->run(lines("screenshot " + (folder.path() / "missing" / "x.png").string()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 1);
}

// Runs the real program as a process of its own. The content folder exists but is empty, which is
// enough for scripts that need no scene. Code 0 stands for a script that passed, 1 for one that
// failed while running, and 2 for one that could not be read or did not pass the check.
TEST(DriveProgram, ExitCodesTellPassFailAndBadScripts) {
    TemporaryFolder folder("mulver-drive-program");
    std::filesystem::create_directories(folder.path() / "content");
    const std::map<std::string, std::optional<std::string>> environment{
        {"MULVER_CONTENT_DIR", (folder.path() / "content").string()}};
    auto script = [&](const std::string& name, const std::string& text) {
        const auto file = folder.path() / name;
        std::ofstream(file) << text;
        return file.string();
    };
    const auto drive = testing_support::builtProgram("mulver-drive");

    auto pass =
        testing_support::runProgram(drive, {"--script", script("pass.txt", "frames 3\nwait 0.5\nquit\n")}, environment);
    EXPECT_EQ(pass.code, 0) << pass.output;

    const auto failing = script("fail.txt", "frames 1\n\nexpect visible Nowhere\nframes 1\n");
    auto fail = testing_support::runProgram(drive, {"--script", failing, "--seed", "3"}, environment);
    EXPECT_EQ(fail.code, 1) << fail.output;
    EXPECT_NE(fail.output.find(failing + ":3: "), std::string::npos) << fail.output;

    auto bad = testing_support::runProgram(drive, {"--script", script("bad.txt", "frames 1\nfly\n")}, environment);
    EXPECT_EQ(bad.code, 2) << bad.output;
    EXPECT_NE(bad.output.find("bad.txt:2: "), std::string::npos) << bad.output;

    auto missing = testing_support::runProgram(drive, {"--script", (folder.path() / "none.txt").string()}, environment);
    EXPECT_EQ(missing.code, 2) << missing.output;

    // Here the script is well formed but the content folder does not exist, which gives 1, not 2.
    auto noContent = testing_support::runProgram(drive, {"--script", failing},
                                                 {{"MULVER_CONTENT_DIR", (folder.path() / "gone").string()}});
    EXPECT_EQ(noContent.code, 1);
    // Position 0 means that the message opens the output, and the single line end below means that
    // nothing else follows it.
    EXPECT_EQ(noContent.output.find("mulver-drive: the game's content is missing"), 0u) << noContent.output;
    EXPECT_EQ(std::count(noContent.output.begin(), noContent.output.end(), '\n'), 1) << noContent.output;
}

TEST(DriverOnContent, ClicksAVisibleWidgetByNameAndReadsLabels) {
    TemporaryFolder folder{"mulver-driver-content"};
    const auto content = folder.path() / "content";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "scenes.xml") << R"(<scenes><scene index="0" name="Menu"/></scenes>)";
    // The inactive Templates come before the real widgets and use the same names, so a search that
    // took the first match would click a hidden Go and read "Template" instead of "Hello".
    std::ofstream(content / "scenes" / "Menu.xml") << R"(<scene>
  <object name="UICamera"><Camera projection="1"/></object>
  <object name="UIRoot">
    <UIRoot/>
    <object name="Templates" active="false">
      <object name="Title"><Label text="Template" fontSize="30" size="400,50"/></object>
      <object name="Go"><UISprite size="200,80" receivesEvents="true"/></object>
    </object>
    <object name="Title" position="0,300"><Label text="Hello" fontSize="30" size="400,50"/></object>
    <object name="Go" position="0,0">
      <UISprite size="200,80" receivesEvents="true"/>
      <PlayTween tweenTarget="../Panel" ifTargetInactive="1"/>
    </object>
    <object name="Panel" active="false" position="0,-200">
      <UISprite size="300,100"/><TweenAlpha from="0" to="1" duration="0.1"/>
    </object>
  </object>
</scene>)";
    MulverApp::Setup setup;
    setup.options.dataDir = folder.path() / "data";
    setup.options.size = {1024, 768};
    setup.contentFolder = content;
    setup.headless = true;
    setup.seed = 1;
    MulverApp game(setup, std::make_unique<platform::SimulatedClock>(), makeGameHooks());
    SceneWidgetProbe widgets(game.application().engine(), game.uiInput());
    Driver driver(game, widgets, testing_support::logged, ExpectationRegistry::withGeneralKinds());

    // Clicking Go starts the tween on Panel, which is inactive until then. Ten frames are about
    // 0.167 s, longer than the fade of 0.1 s, so the panel is fully shown when it is looked for.
    const auto failure = driver.run(
        lines("frames 2\nexpect visible Go\nexpect text Title \"Hello\"\nclick Go\nframes 10\nexpect visible Panel"));
    // The message is evaluated only when the expectation fails, so the empty optional of a good
    // run is not dereferenced.
    EXPECT_FALSE(failure) << failure->line << ": " << failure->message
                          << " (a hidden template copy of the same name comes first)";
    EXPECT_EQ(driver.run(lines("click Nowhere"))->line, 1) << "a widget that is not there fails its line";
}

// Runs the real game in the driver program: each value is set and then read back, and the backpack
// and the cell are set twice so that a value left over from before cannot pass.
TEST(DriverOnTheGame, SetArrangesTheGameAndExpectGameReadsItBack) {
    TemporaryFolder folder("mulver-drive-probe");
    const auto script = folder.path() / "probe.drive";
    // Every settable value, a stored cell and the game's own values; the last line fails on purpose.
    std::ofstream(script) << R"(wait 3
newgame 1 2
wait 3
expect game world 1
expect game slot 2
expect game boss 0
expect game timescale 1
expect game row 0
set fuel 42.5
expect game fuel 42.5
set life 7
expect game life 7
set money 12345
expect game money 12345
set diamonds 9
expect game diamonds 9
set backpack 4
expect game backpack 4
set backpack 0
expect game backpack 0
set cell 40 3 44
expect cell 40 3 44
set cell 40 3 101
expect cell 40 3 101
set teleports 3
expect game teleports 3
frames 2
expect game fuel 40
)";
    const auto run = testing_support::runProgram(
        testing_support::builtProgram("mulver-drive"),
        {"--script", script.string(), "--data-dir", (folder.path() / "data").string()},
        {{"MULVER_CONTENT_DIR", std::string(MULVER_SOURCE_CONTENT_DIR)}}, std::chrono::seconds(240));
    // The failing last line proves that the 27 lines before it held, since the run stops at the
    // first failure and names its line. It also shows that a failed expectation reports the value
    // found, 42.5, beside the one wanted.
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("probe.drive:28: game fuel is 42.5, not 40"), std::string::npos) << run.output;
}
