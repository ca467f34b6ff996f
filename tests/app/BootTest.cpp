/*
 * Launches the whole game twice on one data folder, headless, and checks that the first launch
 * ends in the intro and the second in the menu scene. Both launches write to one captured log,
 * which the test reads for the order of the start-up texts and for the sign that the game has
 * started. The data folder carries what the second launch knows of the first, so the two must run
 * in this order, the first shut down before the second begins.
 */
#include "app/Driver.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "app/WidgetProbe.h"
#include "framework/logging/KVOConst.h"
#include "platform/scene/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace app;
namespace fs = std::filesystem;

const std::vector<std::string> startUpTexts{"Loading language...", "Checking internet connection...",
                                            "Initializing purchases...", "Initializing game center...",
                                            "Initializing game..."};

/// The game's content with a main menu: the real one once it is there, else the real content beside a menu scene
/// of one label.
fs::path contentWithAMenu(const fs::path& scratch) {
    fs::path real = MULVER_SOURCE_CONTENT_DIR;
    if (fs::exists(real / "scenes" / "Menu.xml")) return real;
    fs::path content = scratch / "content";
    fs::create_directories(content / "scenes");
    // Links stand in for the real entries, so nothing is copied. The scenes folder is left out
    // because it has to be a real folder here: a Menu.xml written through a link would land in the
    // game's own content.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    // scenes.xml is skipped for the same reason: the stream below would follow a link and
    // overwrite the real list.
    for (const auto& entry : fs::directory_iterator(real / "scenes"))
        if (entry.path().filename() != "scenes.xml")
            fs::create_symlink(entry.path(), content / "scenes" / entry.path().filename());
    std::ofstream(content / "scenes" / "scenes.xml")
        << R"(<scenes><scene index="0" name="Boot"/><scene index="1" name="Menu"/></scenes>)";
    std::ofstream(content / "scenes" / "Menu.xml") << R"(<scene>
  <object name="UICamera"><Camera projection="1"/></object>
  <object name="UIRoot"><UIRoot/><object name="MenuTitle"><Label text="Menu" size="200,40"/></object></object>
</scene>)";
    return content;
}

/// One launch of the game on the given data folder, run until the start-up has left the logo or 10 s passed.
struct Launch {
    // Members are destroyed from the last to the first, so the driver goes before the probe and
    // the game it was built on.
    std::unique_ptr<MulverApp> game;
    std::unique_ptr<SceneWidgetProbe> widgets;
    std::unique_ptr<Driver> driver;

    Launch(const fs::path& content, const fs::path& data, const testing_support::SinkLines& log) {
        // A new process: the last one's quit left the closing flag set.
        KVOConst::isClosing = false;
        MulverApp::Setup setup;
        setup.options.dataDir = data;
        setup.options.size = {1280, 720};
        setup.contentFolder = content;
        setup.headless = true;
        setup.seed = 1;
        game = std::make_unique<MulverApp>(setup, std::make_unique<platform::SimulatedClock>(), makeGameHooks());
        widgets = std::make_unique<SceneWidgetProbe>(game->application().engine(), game->uiInput());
        driver =
            std::make_unique<Driver>(*game, *widgets, testing_support::logged, ExpectationRegistry::withGeneralKinds());
        // The log outlives a launch, so the second one already finds the first one's line in it.
        // Waiting for the count to grow, from 1 to 2 there, tells this launch's start from the
        // earlier one.
        const std::size_t startsBefore = log.infoLinesAmong({"Start the game!!"}).size();
        driver->runFrames(1);
        // The connectivity probe runs on a worker, in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The game's clock is simulated and runs ahead as fast as frames are made, so the limit is
        // measured on the real clock, and the short sleep gives the worker time to answer. When
        // the limit passes, the loop just ends and the test's expectations report what is absent.
        while (log.infoLinesAmong({"Start the game!!"}).size() == startsBefore &&
               std::chrono::steady_clock::now() < deadline) {
            driver->runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        driver->runSeconds(2);
    }
    ~Launch() { game->application().shutdown(); }

    int sceneIndex() const { return game->application().engine().activeScene().buildIndex(); }
};

TEST(Boot, TheFirstLaunchGoesThroughTheStartUpToTheIntroAndTheNextOneToTheMenu) {
    testing_support::SinkLines log;
    TemporaryFolder scratch{"mulver-boot"};
    const fs::path content = contentWithAMenu(scratch.path());
    const fs::path data = scratch.path() / "data";
    {
        Launch first(content, data, log);
        auto expected = startUpTexts;
        expected.push_back("Start the game!!");
        expected.push_back("Showing the intro");
        auto texts = startUpTexts;
        texts.insert(texts.end(), {"Start the game!!", "Showing the intro"});
        // The filter takes the texts to look for and the comparison checks their order, so a text
        // logged twice or too early fails as well.
        EXPECT_EQ(log.infoLinesAmong(texts), expected);
        EXPECT_TRUE(KVOConst::isFirstOpen);
        EXPECT_EQ(first.sceneIndex(), 0) << "the intro shows over the boot scene; no menu yet";
        EXPECT_FALSE(first.widgets->isVisible("LogoPopup")) << "the logo goes once the game starts";
    }
    {
        Launch second(content, data, log);
        EXPECT_FALSE(KVOConst::isFirstOpen);
        EXPECT_EQ(second.sceneIndex(), 1) << "every later launch opens the main menu";
        // The log still holds the first launch's line, so a count of 1 means that the second
        // launch added none.
        const auto intros = log.infoLinesAmong({"Showing the intro"});
        EXPECT_EQ(intros.size(), 1u) << "the intro belongs to the first launch only";
    }
}

} // namespace
