/*
 * Follows the facade from its creation to the started game: consent, language choice, status
 * texts, game initialisation and the callback that dismisses the logo. Further tests cover first
 * and later opens, the configuration file, the tutorial switch and the refusal of a second facade.
 * To play a later start, a test destroys the facade, runs a frame and makes another over the same
 * data folder, so the new one finds what the old one stored.
 */
#include "framework/facade/KVOConsentStep.h"
#include "framework/files/KVOFilesUtils.h"
#include "tests/framework/facade/FacadeFixture.h"
#include "tests/support/LogCapture.h"

#include "platform/storage/AtomicFile.h"

#include <array>
#include <filesystem>

namespace {

// Listed in the order the start-up shows them. The test compares the whole list, so a missing,
// repeated or swapped text fails.
const std::array<std::string, 5> statusTexts = {"Loading language...", "Checking internet connection...",
                                                "Initializing purchases...", "Initializing game center...",
                                                "Initializing game..."};

// Picks the info lines that equal a status text exactly, in log order and with repeats, so
// unrelated lines between them do no harm.
std::vector<std::string> statusesIn(const testing_support::SinkLines& log) {
    std::vector<std::string> seen;
    for (const std::string& line : log.lines())
        for (const std::string& status : statusTexts)
            if (line == "I: " + status) seen.push_back(status);
    return seen;
}

// Keeps the end callback, so a test can hold the start-up at the consent step for as long as it
// needs.
struct HeldConsent : KVOConsentStep {
    std::function<void()> end;
    void showAdsPrivacy(std::function<void()> onEnd) override { end = std::move(onEnd); }
};

} // namespace

using FacadeStartup = FacadeFixture;

TEST_F(FacadeStartup, StatusTextsComeInOrderAndTheGameStartsOnlyFromItsCallback) {
    auto& facade = makeFacade(true);
    EXPECT_TRUE(log.has(std::string(KVO::startLine)));
    EXPECT_TRUE(logo->object().activeSelf()) << "the popup is shown at creation";
    frame();
    ASSERT_EQ(logo->shown, 1);
    EXPECT_TRUE(logo->firstOpen);
    EXPECT_TRUE(statusesIn(log).empty()) << "nothing loads before the language is chosen";

    // Moves the callback out of the logo before calling it, so the running function is not the one
    // stored there, whatever the call does to the logo.
    std::exchange(logo->chosen, {})();
    ASSERT_TRUE(frameUntil([&] { return bool(facade.startCallback); }));
    EXPECT_EQ(statusesIn(log), std::vector<std::string>(statusTexts.begin(), statusTexts.end()));
    EXPECT_EQ(KVOConst::KVOStatus.get(), "Initializing game...");
    // The success line may come later than gameInit, so it is waited for and not checked at once.
    EXPECT_TRUE(frameUntil([&] { return log.has("Init game center success"); }));

    frames(10);
    EXPECT_FALSE(facade.called("saveGame"));
    EXPECT_FALSE(facade.called("startGame"));
    EXPECT_EQ(logo->dismissed, 0) << "a game that never calls back keeps the logo";

    // Cleared so that the comparison below sees only what the callback sets off, not the calls
    // made during start-up.
    facade.calls.clear();
    facade.startCallback();
    // The order is part of the check: configuration and game are stored before the game starts.
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"saveConfig", "saveGame", "startGame"}));
    EXPECT_EQ(logo->dismissed, 1);
    EXPECT_FALSE(facade.loadingScreenPanel);
    facade.startCallback();
    EXPECT_EQ(facade.calls.size(), 3u) << "the start runs once";
}

TEST_F(FacadeStartup, TheLanguageChoiceWaitsForTheConsentStep) {
    auto consent = std::make_shared<HeldConsent>();
    KVOConsentStep::install(consent);
    makeFacade(true);
    frames(3);
    EXPECT_EQ(logo->shown, 0);
    ASSERT_TRUE(consent->end);
    // The logo is shown within this call, as no frame runs before the check.
    consent->end();
    EXPECT_EQ(logo->shown, 1);
    // The fixture does not remove an installed step, and one that never ends by itself would hold
    // up the start-up of a later test.
    KVOConsentStep::install(nullptr);
}

TEST_F(FacadeStartup, WithoutALogoTheStartUpChainNeverRuns) {
    auto& facade = makeFacade(false);
    frames(5);
    EXPECT_FALSE(facade.called("gameInit"));
    EXPECT_EQ(KVOConst::KVOStatus.get(), "");
}

TEST_F(FacadeStartup, TheFirstOpenGivesDiamondsAndWritesTheConfigurationAtOnceALaterOpenLoadsTheGame) {
    auto& first = makeFacade(false);
    EXPECT_TRUE(KVOConst::isFirstOpen);
    // The facade was made with 5 diamonds; the gift of a first open sets them to 50.
    EXPECT_EQ(first.diamonds, 50);
    EXPECT_FALSE(first.called("loadGame"));
    EXPECT_TRUE(first.called("saveConfig")) << "quitting on the language panel must not lose the gift";
    EXPECT_TRUE(KVOFilesUtils::ExistSave(KVOGameServices::configFileName, ""));
    const std::int32_t minutes = KVOUtils::getTimeInMinutesAsInt();
    // The fixture's clock stands 1,000,000 s after the start of 2010. Minutes count from there and
    // round down: 1,000,000 / 60 gives 16,666.
    EXPECT_EQ(minutes, 1'000'000 / 60);
    platform::PosixFileSystem files;
    EXPECT_EQ(platform::Preferences(files, dataFolder / KVOPrefs::fileName).getInt("firstMulverGameOpenTime"), minutes)
        << "stored and saved";

    // The frame completes the removal. Without it the next facade would count as a second one and
    // be destroyed.
    first.object().destroy();
    frame();
    ASSERT_EQ(KVO::instance(), nullptr);
    // One hour on, a stamp written anew would read 16,726, so the last check shows that the 16,666
    // of the first open was kept.
    clock->advance(3'600'000);
    auto& later = makeFacade(false);
    EXPECT_FALSE(KVOConst::isFirstOpen);
    EXPECT_TRUE(later.called("loadGame"));
    EXPECT_EQ(later.diamonds, 5);
    EXPECT_EQ(KVO::settingsGet("firstMulverGameOpenTime", 0), minutes);
}

TEST_F(FacadeStartup, TheFrameworkConfigurationIsAnObjectFileThatEverySaveCountsUp) {
    auto& first = makeFacade(false);
    ASSERT_NE(first.gameConfig, nullptr);
    // Creation has already saved the configuration on this first open, so the counter is read here
    // and not assumed.
    const std::int64_t sync = first.gameConfig->saveSync;
    first.gameConfig->language = "Russian";
    first.gameConfig->claimReward(0);
    first.gameConfig->freeStuff[2] = 777;
    first.gameConfig->wasRateClicked = true;
    first.saveConfig();
    // Written whole through a temporary file that replaces the old one: no temporary is left behind.
    const std::string file = dataFolder / (std::string(KVOGameServices::configFileName) + ".save");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::temporaryPath(file)));

    first.object().destroy();
    frame();
    auto& later = makeFacade(false);
    ASSERT_NE(later.gameConfig, nullptr);
    // One more for the single saveConfig call above; the later start loads the file without
    // counting it up.
    EXPECT_EQ(later.gameConfig->saveSync, sync + 1);
    EXPECT_EQ(later.gameConfig->language, "Russian");
    EXPECT_EQ(later.gameConfig->getRewardsState(0), RewardTypes::RewardClaimed);
    EXPECT_EQ(later.gameConfig->rewardsListToClaim.size(), 18u);
    EXPECT_EQ(later.gameConfig->freeStuff[2], 777);
    EXPECT_TRUE(later.gameConfig->wasRateClicked);
}

TEST_F(FacadeStartup, AFinishedFirstTutorialTurnsTheTutorialsOff) {
    struct Case {
        std::optional<int> stored;
        bool turnedOff;
    };
    // Only a stored 1 turns the tutorials off; 0 and no value do not. The cases share one
    // preference store, so the case without a value has to come first. In a failure message, -5
    // stands for no stored value.
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
        if (c.stored) KVOPrefs::store().setInt("tutorial_0", *c.stored);
        auto& facade = makeFacade(false);
        EXPECT_EQ(facade.called("turnOffTutorial"), c.turnedOff) << c.stored.value_or(-5);
        facade.object().destroy();
        frame();
    }
}

TEST_F(FacadeStartup, ASecondFacadeIsGoneBeforeItsCreationHook) {
    auto& first = makeFacade(false);
    // A platform::Ref turns empty when its object is destroyed, where a plain pointer would
    // dangle.
    platform::Ref<TestFacade> second = &makeFacade(false);
    EXPECT_FALSE(second);
    EXPECT_EQ(KVO::instance(), &first);
    EXPECT_EQ(TestFacade::awakeCount, 1);
    // The frames give a delayed clean-up of the second facade the chance to run; it must not clear
    // the instance that belongs to the first.
    frames(2);
    EXPECT_EQ(KVO::instance(), &first);
}
