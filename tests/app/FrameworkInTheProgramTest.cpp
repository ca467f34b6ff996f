/*
 * Runs the whole game headless on a simulated clock and checks start-up, language choice, dialogs,
 * a pooled list, timers and worker threads from inside it. The fixture builds the game on request,
 * steps it frame by frame, and reaches the live scene through the engine, a widget probe and the
 * driver's commands. Status, closing flag and locale belong to the process, so start sets the
 * flags and the locale before it builds the game, and the destructor puts the locale back. A test
 * has to call start or startAndSettle before any helper that touches the game.
 */
#include "app/Driver.h"
#include "app/Expectations.h"
#include "app/Hooks.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "app/WidgetProbe.h"
#include "framework/facade/KVO.h"
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"
#include "framework/gui/language/KVOButtonSmallLanguageScript.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "platform/app/FrameClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// A row that remembers which row of the list it shows.
class ProgramProbeRow : public KVOButtonBaseScript {
    MULVER_COMPONENT(ProgramProbeRow, KVOButtonBaseScript)
public:
    // Stays -1 until the list fills the row, so an active row that was never filled would sort
    // first and fail the check that the list begins at 0.
    int shownRow = -1;
    void initButton() override {}
};

/// Forty rows, each filled with its number.
class ProgramProbeList : public TulvoVerticalGridPanel {
    MULVER_COMPONENT(ProgramProbeList, TulvoVerticalGridPanel)
public:
    void onAwake(KVOData*) override { createGrid(); }
    // Row objects are reused while scrolling, so this runs again for an object with a new position
    // and must overwrite all that the row shows. The cast is unchecked: the list's row template
    // has to carry a ProgramProbeRow.
    void OnCreateButton(KVOButtonBaseScript& row, int position) override {
        static_cast<ProgramProbeRow&>(row).shownRow = position;
        if (auto* title = row.object().findChild("Title"))
            title->get<platform::Label>()->setText(std::to_string(position));
    }
    int getCountOfGrid() override { return 40; }
};

MULVER_REGISTER_COMPONENT(ProgramProbeRow)
MULVER_REGISTER_COMPONENT(ProgramProbeList)

const std::vector<std::string> startUpTexts = {"Loading language...", "Checking internet connection...",
                                               "Initializing purchases...", "Initializing game center...",
                                               "Initializing game..."};

/// The game as it ships (its hooks, its content or a copy with the test's own templates beside the game's),
/// headless on a simulated clock, stepped a frame at a time. The locale is the process's for the run.
struct RunningGame : testing::Test {
    // Declared first so that it is destroyed last, after the game that keeps its data in it.
    app::TemporaryFolder folder{"mulver-framework-program"};
    std::unique_ptr<app::MulverApp> game;
    std::unique_ptr<app::SceneWidgetProbe> widgets;
    std::unique_ptr<app::Driver> driver;
    std::string savedLocale;

    RunningGame() {
        if (const char* locale = std::getenv("LC_ALL")) savedLocale = locale;
    }
    ~RunningGame() override {
        // The game is null here when the test took it down itself, as the quitting test does. One
        // already asked to quit is only destroyed.
        if (game && !game->application().quitRequested()) game->application().shutdown();
        // The driver was built on the game and the widgets, and the widgets on the game's engine,
        // so they go in the reverse of the order in which start made them.
        driver.reset();
        widgets.reset();
        game.reset();
        // An empty savedLocale stands for an LC_ALL that was not set, so the variable is removed
        // rather than set to nothing.
        if (savedLocale.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", savedLocale.c_str(), 1);
    }

    // Builds the game but steps no frame, so a test can watch start-up from its first frame.
    void start(const char* locale, const fs::path& content = MULVER_SOURCE_CONTENT_DIR) {
        // A game that quit earlier in this process left its closing flag behind.
        KVOConst::isClosing = false;
        KVOConst::isInBackground = false;
        setenv("LC_ALL", locale, 1);
        app::MulverApp::Setup setup;
        // The folder is new for each test, so the game always begins as a first run, with no
        // language chosen and no slot saved.
        setup.options.dataDir = folder.path() / "data";
        setup.options.size = {1024, 768};
        setup.contentFolder = content;
        setup.headless = true;
        setup.seed = 11;
        game =
            std::make_unique<app::MulverApp>(setup, std::make_unique<platform::SimulatedClock>(), app::makeGameHooks());
        widgets = std::make_unique<app::SceneWidgetProbe>(game->application().engine(), game->uiInput());
        // The game's own kinds have to be added before the registry is moved into the driver.
        auto expectations = app::ExpectationRegistry::withGeneralKinds();
        game->hooks().addExpectations(expectations);
        driver = std::make_unique<app::Driver>(*game, *widgets, testing_support::logged, std::move(expectations));
    }
    /// The game's content with the test's templates added under templates/Tests.
    fs::path contentWithTestTemplates() {
        // Builds the copy from links, with only content and templates as real folders, so that
        // Tests can be added without touching the source tree. A second call in one test would
        // throw, because the links are already there.
        const fs::path real = MULVER_SOURCE_CONTENT_DIR;
        fs::path copy = folder.path() / "content";
        fs::create_directories(copy / "templates");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "templates")
                fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
        // The templates are linked one by one, since a single link to the whole folder would put
        // Tests into the real content.
        for (const auto& entry : fs::directory_iterator(real / "templates"))
            fs::create_directory_symlink(entry.path(), copy / "templates" / entry.path().filename());
        fs::create_directory_symlink(real.parent_path() / "tests" / "app" / "fixtures" / "templates" / "Tests",
                                     copy / "templates" / "Tests");
        return copy;
    }

    platform::Engine& engine() { return game->application().engine(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game->application().step();
    }
    /// Frames, with a little real time for the start-up worker, until `done` holds.
    bool stepUntil(const std::function<bool()>& done, int frames = 1200) {
        // The condition is checked before each frame, so one that already holds costs none. The
        // default 1200 frames sleep at least 1.2 real seconds in all before giving up.
        for (int i = 0; i < frames && !done(); ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more because the last allowed frame may have made it true. A condition that
        // ended the loop is therefore called again and has to bear that.
        return done();
    }
    /// One of the driver's own commands, as a script line gives it.
    void command(const std::string& name, std::vector<std::string> args = {}) {
        const auto& table = app::Driver::commands();
        auto it = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.name == name; });
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_NE(it, table.end()) << name;
        auto failure = it->run(*driver, args);
        ASSERT_FALSE(failure) << name << ": " << *failure;
    }
    std::string statusShown() {
        // Gives an empty string when the logo popup or its Status is not there, which callers read
        // as no text shown.
        auto* status = engine().findObject("LogoPopup");
        status = status ? status->findChild("Status") : nullptr;
        return status ? status->get<platform::Label>()->text : std::string();
    }
    bool languagePanelShown() { return widgets->isVisible("Language"); }
    /// Starts the game in `locale` and runs it until its start-up chain is through.
    void startAndSettle(const char* locale, const fs::path& content = MULVER_SOURCE_CONTENT_DIR) {
        start(locale, content);
        ASSERT_TRUE(stepUntil([] { return KVOConst::KVOStatus.get() == "Initializing game..."; }))
            << "status " << KVOConst::KVOStatus.get();
        step(5);
    }
};

} // namespace

TEST_F(RunningGame, TheLogoShowsTheFiveStartUpTextsInOrderAndAGermanLocaleNeedsNoLanguagePanel) {
    testing_support::SinkLines log;
    start("de_DE.UTF-8");
    std::vector<std::string> shown;
    bool panelSeen = false, popupSeen = false;
    stepUntil([&] {
        const std::string text = statusShown();
        // Only a change of text is recorded, so a status that stays for many frames gives one
        // entry.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        // Kept once true, so a panel that opened and closed again between start and end still
        // counts.
        panelSeen = panelSeen || languagePanelShown();
        popupSeen = popupSeen || engine().findObject("LogoPopup");
        // The popup's absence ends the wait only after it has been seen, since it is also absent
        // before it first opens. If it closes before the last text is caught, the comparison below
        // fails without running out all the frames.
        return text == startUpTexts.back() || (popupSeen && !engine().findObject("LogoPopup"));
    });
    std::vector<std::string> startUp;
    // Drops other texts the label may hold but keeps order and repeats, so a start-up text that
    // came back later would fail the comparison.
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(startUp), [](const std::string& text) {
        return std::find(startUpTexts.begin(), startUpTexts.end(), text) != startUpTexts.end();
    });
    EXPECT_EQ(startUp, startUpTexts) << "every status shows on the logo, in order";
    EXPECT_FALSE(panelSeen);

    EXPECT_EQ(KVOLocalization::language().value_or(""), "Deutschland");
    EXPECT_TRUE(log.has("I: Auto language choose for DE"));

    // The first run's intro, made in the boot scene, is in the chosen language as well.
    EXPECT_TRUE(stepUntil([&] {
        const auto text = widgets->text("Text");
        return text && text->starts_with("Tief unter den");
    })) << "the intro shows "
        << widgets->text("Text").value_or("nothing");
}

TEST_F(RunningGame, TheDeviceTextsTellTheSystemAndTheWindowSize) {
    start("en_GB.UTF-8");
    platform::PosixFileSystem files;
    // Read from the machine the test runs on, so no system or model name is fixed here.
    const platform::DeviceInfo system = platform::DeviceInfo::read(files);
    const KVOUtils::Device device = KVOUtils::device();
    EXPECT_EQ(device.operatingSystem, system.operatingSystem);
    EXPECT_EQ(device.model, system.model);
    EXPECT_EQ(device.screenWidth, 1024);
    EXPECT_EQ(device.screenHeight, 768);
}

TEST_F(RunningGame, AnUnmatchedLocaleShowsTheLanguagePanelAndWaitsForAChoice) {
    start("ja_JP.UTF-8");
    ASSERT_TRUE(stepUntil([&] { return languagePanelShown(); }, 600)) << "Japanese has no texts in this game";
    // Gives a start-up that did not wait for the choice sixty frames to set its status.
    step(60);
    EXPECT_NE(KVOConst::KVOStatus.get(), startUpTexts.front()) << "nothing starts before the choice";
    ASSERT_NE(engine().findObject("Language"), nullptr);
    bool found = false;
    for (auto* choice : engine().findObject("Language")->getAllInChildren<KVOButtonSmallLanguageScript>())
        if (!found && choice->object().activeInHierarchy() && choice->lLangName &&
            choice->lLangName->text.find("Espa") != std::string::npos) {
            // The click goes by object name, so the first visible Spanish button gets a name of
            // its own.
            choice->object().setName("SpanishChoice");
            found = true;
        }
    ASSERT_TRUE(found) << "a button for Spanish";
    ASSERT_TRUE(widgets->click("SpanishChoice"));
    ASSERT_TRUE(stepUntil([] { return KVOConst::KVOStatus.get() == "Initializing game..."; }));
    EXPECT_EQ(KVOLocalization::language().value_or(""), "Spain");
}

TEST_F(RunningGame, EveryDialogAnswersItsCallerOnceAndAQueuedOneWaitsItsTurn) {
    startAndSettle("en_GB.UTF-8");
    std::vector<std::string> answers;
    // Tags each answer with its dialog and the button's number, so OK on the first gives "first 0"
    // and Close on the second gives "second 2". The callback refers to answers, which must outlive
    // both dialogs.
    auto answer = [&](const char* who) {
        return DelegateOnDialogClicked(
            [&answers, who](int, KVODialogButtonType button) { answers.push_back(who + std::to_string(int(button))); });
    };
    DialogUtils::showDialogYesNo("Sell every mineral?", "Trading post", answer("first "));
    DialogUtils::showOKDialog("Your backpack is full.", "Backpack", answer("second "));
    step(3);
    EXPECT_EQ(DialogUtils::waitingCount(), 1u);
    ASSERT_TRUE(widgets->click("OK"));
    step(5);
    EXPECT_EQ(answers, std::vector<std::string>{"first 0"});
    ASSERT_TRUE(widgets->isVisible(DialogUtils::dialogName)) << "the waiting one comes next";
    ASSERT_TRUE(widgets->click("Close"));
    step(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"first 0", "second 2"}));
    EXPECT_FALSE(widgets->click("OK")) << "nothing left to answer";
    // Leaves time for a late second answer, which would raise the count above two.
    step(30);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RunningGame, FortyRowsScrollOnTenRowObjects) {
    startAndSettle("en_GB.UTF-8", contentWithTestTemplates());
    auto* list = KVO::create<ProgramProbeList>("Tests/FortyRowList", "FortyRowList");
    ASSERT_NE(list, nullptr);
    list->show();
    step(10);
    auto& grid = *list->gridPanel;
    EXPECT_EQ(grid.objectList.size(), 10u);
    // Inactive pool objects may still hold an old number, so only active ones count. The numbers
    // are sorted because the order of the pool need not follow the list.
    auto shownRows = [&] {
        std::vector<int> rows;
        for (auto& row : grid.objectList)
            if (row->object().activeSelf()) rows.push_back(static_cast<ProgramProbeRow&>(*row).shownRow);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    ASSERT_FALSE(shownRows().empty());
    EXPECT_EQ(shownRows().front(), 0);
    auto* scroll = list->object().findChild("MainUIPanel/Clip")->get<platform::ScrollView>();
    // Scrolls in small moves, up to 40 times 110 or 4400 in all, with two frames after each for
    // the grid to refill its rows. The offset is read afresh, so each move starts from where the
    // list really stands.
    for (int i = 0; i < 40; ++i) {
        scroll->moveTo({0, scroll->contentOffset().y + 110});
        step(2);
    }
    step(30);
    EXPECT_EQ(grid.objectList.size(), 10u) << "the pool never grows";
    ASSERT_FALSE(shownRows().empty());
    EXPECT_EQ(shownRows().back(), 39) << "the last row is reached";
    std::vector<int> rows = shownRows();
    // In sorted numbers a duplicate lies beside its twin: 37, 38, 38 would be caught.
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << "no row is shown twice";
}

TEST_F(RunningGame, AFrameTimerWaitsWhilePausedAsARealTimeCallFires) {
    startAndSettle("en_GB.UTF-8");
    bool timerRan = false, realTimeRan = false;
    auto timer = KVOSyncThread::onPostStart(500, [&] { timerRan = true; });
    ASSERT_NE(timer, nullptr);
    KVOThread::onPostStart(KVO::instance(), 500, [&] { realTimeRan = true; });
    // The game's pause stops game time.
    engine().setTimeScale(0);
    // One second is twice either delay, so the timer would have run too if the pause did not hold
    // it.
    driver->runSeconds(1);
    EXPECT_TRUE(realTimeRan);
    EXPECT_FALSE(timerRan) << "game time stood still";
    engine().setTimeScale(1);
    driver->runSeconds(1);
    EXPECT_TRUE(timerRan);
}

TEST_F(RunningGame, QuittingIsAtOnceWithAWorkerStillRunning) {
    startAndSettle("en_GB.UTF-8");
    // Shared and captured by value, because the worker may outlive both the game and this test.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto release = std::make_shared<std::atomic<bool>>(false);
    KVOThread::onStart(
        KVO::instance(),
        [release] {
            // Unreleased, the worker runs for at least three seconds, so an exit that waited for
            // it would break the one-second limit below. The bound on the loop still lets the
            // thread end if release is never set.
            for (int i = 0; i < 3000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [finished] { *finished = true; });
    step(2);
    const auto before = std::chrono::steady_clock::now();
    command("quit");
    game->application().shutdown();
    // From here on the driver and the widgets have no game behind them, so no helper may be
    // called.
    game.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(1000)) << "the worker does not hold the exit";
    *release = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(*finished) << "a worker's finish never runs once the game is closing";
}
