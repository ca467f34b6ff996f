/*
 * Boots the game on a data folder of its own and follows what the start-up does through to the
 * files written there: preferences, analytics events and scheduled notifications. One test steps
 * an app object inside this process, frame by frame, and needs the sign-in and the purchase
 * connection before it goes on to events and focus changes. The other runs the built driver as a
 * separate program, because its subject is the exit code and the printed line.
 */
#include "app/Driver.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "app/WidgetProbe.h"
#include "framework/facade/KVO.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/FacadeAnalyticsHub.h"
#include "services/analytics/GameEvents.h"
#include "services/purchases/GCPurchase.h"
#include "tests/app/Subprocess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace app;

namespace {

// A file that cannot be opened reads as empty text, so a search in it finds nothing.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ServiceWiring, TheRealBootSceneSignsInAndTheGamesStartReachesTheDataFolder) {
    TemporaryFolder folder{"mulver-service-wiring"};
    const auto data = folder.path() / "data";
    MulverApp::Setup setup;
    setup.options.dataDir = data;
    setup.options.size = {1280, 720};
    setup.contentFolder = MULVER_SOURCE_CONTENT_DIR;
    setup.headless = true;
    setup.seed = 1;
    MulverApp game(setup, std::make_unique<platform::SimulatedClock>(), makeGameHooks());
    // The probe and the driver work on the game, so they are declared after it and are destroyed
    // before it.
    SceneWidgetProbe widgets(game.application().engine(), game.uiInput());
    Driver driver(game, widgets, testing_support::logged, ExpectationRegistry::withGeneralKinds());
    driver.runFrames(1);
    KVO* facade = KVO::instance();
    ASSERT_TRUE(facade);
    // The start-up's connectivity probe runs on a worker, in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames on the simulated clock pass far faster than the worker's real time, so each round
    // sleeps a little. The deadline is on the real clock and turns a probe that never answers into
    // a failure, not a hang.
    while (!facade->isPlayerConnected() && std::chrono::steady_clock::now() < deadline) {
        driver.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(facade->isPlayerConnected()) << "the start-up signs in to the local game services";
    EXPECT_EQ(facade->getUsername(), "Local Player");
    ASSERT_NE(GCPurchase::get(), nullptr);
    ASSERT_NE(AdsMgr::get(), nullptr);
    // Bounded by frames alone, with no real waiting: the loop allows 200 for the connection.
    for (int i = 0; i < 200 && !GCPurchase::get()->isInAppServiceConnected(); ++i) driver.runFrames(1);
    EXPECT_TRUE(GCPurchase::get()->isInAppServiceConnected()) << "the start-up connects the purchase manager";

    // The start's consent step records tracking as allowed and tells the facade's hub, which then keeps events.
    GCAnalytics* hub = FacadeAnalyticsHub::ofFacade();
    ASSERT_TRUE(hub);
    EXPECT_NE(textOf(data / "preferences.json").find("\"adsTracking\""), std::string::npos);
    hub->trackStart();
    GameEvents::sendEventStartGame();
    // The events are read from the file only after these frames have run.
    driver.runFrames(2);

    const std::string events = textOf(data / "analytics.jsonl");
    EXPECT_NE(events.find(R"("value":"AppStartEvent")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("value":"firstFullGameOpen")"), std::string::npos)
        << "the game's events reach the facade's hub: " << events;
    EXPECT_NE(textOf(data / "preferences.json").find("wasFirstOpenForBase"), std::string::npos)
        << "the services keep their marks in the facade's preference store";

    // The game's notification manager lives beside the other managers: leaving the app schedules the
    // come-back notification, repeating every 62 hours; switched off, leaving cancels it.
    auto& engine = game.application().engine();
    // Losing the focus stands for leaving the app. The file is read with no frame in between, so
    // the schedule must be written during this call. 62 hours are 62 * 3600 = 223200 seconds.
    engine.sendApplicationFocus(false);
    const std::string scheduled = textOf(data / "notifications.json");
    EXPECT_NE(scheduled.find(R"("repeatSeconds":223200)"), std::string::npos) << scheduled;
    EXPECT_NE(scheduled.find(R"("channel":"channel_id")"), std::string::npos) << scheduled;
    // The focus has to come back first, so that the next loss counts as leaving once more.
    engine.sendApplicationFocus(true);
    KVO::settingsSave("areNotificationEnabled", 0);
    engine.sendApplicationFocus(false);
    EXPECT_EQ(textOf(data / "notifications.json").find("repeatSeconds"), std::string::npos)
        << "nothing is scheduled while the player has notifications off";
    game.application().shutdown();
}

TEST(ServiceWiring, ABrokenSettingsFileInTheDataFolderStopsTheStartWithOneLine) {
    TemporaryFolder folder{"mulver-service-settings"};
    const auto data = folder.path() / "data";
    std::filesystem::create_directories(data);
    const auto settings = data / "account.json";
    // The text is valid JSON with a word where a number belongs, so the check of the value is
    // tested and not the parser. The unnamed stream closes at the end of the statement, which puts
    // the file on disk before the program starts.
    std::ofstream(settings) << R"({"analytics": {"fileLimitBytes": "plenty"}})";
    const auto script = folder.path() / "boot.txt";
    const auto shot = folder.path() / "shot.png";
    // The script would leave a picture after one frame, so the missing picture proves that no
    // script ran.
    std::ofstream(script) << "frames 1\nscreenshot " << shot.string() << "\n";

    const auto run = testing_support::runProgram(testing_support::builtProgram("mulver-drive"),
                                                 {"--script", script.string(), "--data-dir", data.string()},
                                                 {{"MULVER_CONTENT_DIR", MULVER_SOURCE_CONTENT_DIR},
                                                  // The leak check stays; its list of suppressions is not the game's.
                                                  {"ASAN_OPTIONS", "detect_leaks=1:print_suppressions=0"}});
    EXPECT_EQ(run.code, 1) << run.output;
    // The whole output is compared, so a second line from anywhere would fail the test. The
    // message must name both the file and the key, with its path inside the JSON.
    EXPECT_EQ(run.output, "mulver-drive: the account settings cannot be used: " + settings.string() +
                              ": \"analytics.fileLimitBytes\" must be a whole number of at least 1024\n");
    EXPECT_FALSE(std::filesystem::exists(shot)) << "the game did not start";
}
