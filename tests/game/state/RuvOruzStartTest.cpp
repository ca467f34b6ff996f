/*
 * Checks how the game starts: the values of a new game, the start-up from logo to first scene, the
 * daily counter and the session after a pause. The start-up tests hold back callbacks and release
 * them one by one, which shows what waits for what. The tests of days and sessions move a fake
 * clock instead of waiting. Whether it is the first open steers several results, so the tests
 * check or set that flag themselves.
 */
#include "tests/game/state/RuvOruzFixture.h"
#include "tests/support/LogCapture.h"

using namespace ruvoruz_test;

using RuvOruzStart = RuvOruzFixture;

TEST_F(RuvOruzStart, ANewGameStartsWithItsBarsMoneyAndTheFirstOpenDiamonds) {
    auto& facade = makeFacade();
    // The 50 diamonds below belong to the first open, so the test stops here if that does not
    // hold.
    ASSERT_TRUE(KVOConst::isFirstOpen);
    GameSaveData& slot = playNewGame(facade);
    EXPECT_EQ((*slot.activeProgressBars)[0], 70.f);
    EXPECT_EQ((*slot.maxProgressBars)[0], 100.f);
    EXPECT_EQ((*slot.activeProgressBars)[1], 5.f);
    EXPECT_EQ((*slot.maxProgressBars)[1], 10.f);
    EXPECT_EQ(slot.activeMoney, 1000);
    EXPECT_EQ(RuvOruz::getDiamonds(), 50);

    facade.forceSave();
    EXPECT_TRUE(std::filesystem::exists(slotFile(1)));
    auto& later = restart();
    EXPECT_FALSE(KVOConst::isFirstOpen);
    ASSERT_TRUE(later.tryLoadSlot(1));
    // Money and bars come back with the slot, so they are read through game() after the load and
    // not through the earlier slot reference.
    EXPECT_EQ(RuvOruz::game()->activeMoney, 1000);
    EXPECT_EQ((*RuvOruz::game()->activeProgressBars)[0], 70.f);
    EXPECT_EQ(RuvOruz::getDiamonds(), 50) << "the diamonds live in the configuration";
}

// Runs the start-up twice over the same stored data: the first open ends in the intro, the later
// one in the main menu. Both must stop until the held remote configuration callback is released.
TEST_F(RuvOruzStart, TheStartUpRunsToStartGameOnlyFromTheGameInitsCallback) {
    hooks->holdStart = true;
    makeFacade(true);
    frame();
    ASSERT_TRUE(logo->chosen);
    // The callback is taken out before it is called, so that the second start has to supply a new
    // one.
    std::exchange(logo->chosen, {})();
    ASSERT_TRUE(frameUntil([&] { return bool(hooks->heldStart); }));
    frames(3);
    EXPECT_FALSE(hooks->called("trackStart")) << "nothing starts before the remote configuration answers";
    EXPECT_EQ(logo->dismissed, 0);

    std::exchange(hooks->heldStart, {})();
    EXPECT_TRUE(hooks->called("showIntro")) << "the first open shows the intro";
    EXPECT_FALSE(hooks->called("sendStartEvents"));
    EXPECT_EQ(logo->dismissed, 1);
    frame();
    EXPECT_EQ(engine.activeScene().buildIndex(), -1) << "the intro starts the game itself";

    // Cleared so that the list compared at the end holds only the calls of the second start.
    hooks->calls.clear();
    RuvOruz::get()->object().destroy();
    frame();
    makeFacade(true);
    frame();
    std::exchange(logo->chosen, {})();
    ASSERT_TRUE(frameUntil([&] { return bool(hooks->heldStart); }));
    // No loading-screen template in this content.
    testing_support::ExpectLog noTemplate("LoadingUI"), noScreen("startLoadingScreen");
    std::exchange(hooks->heldStart, {})();
    frame();
    // The whole list is compared, which proves the order and also that the intro is not shown
    // again.
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"fetchRemoteConfig", "trackStart", "sendStartEvents"}));
    EXPECT_EQ(engine.activeScene().buildIndex(), 1) << "a later start goes to the main menu";
}

TEST_F(RuvOruzStart, TheCreationHookResetsTheDeathCounterOnANewDayAndStampsTheOpen) {
    // Both keys are stored before the facade is made, because its creation is what compares the
    // day and decides about the count.
    KVOPrefs::store().setInt("userDeathToday", 4);
    KVOPrefs::store().setInt("userDeathTodayDay", KVOUtils::getTodaysDay());
    makeFacade();
    EXPECT_EQ(KVO::settingsGet("userDeathToday", 0), 4) << "the same day keeps the count";
    EXPECT_EQ(KVO::settingsGet("time_LastGameOpen", 0), KVOUtils::getTimeInMinutesAsInt());
    EXPECT_EQ(RuvOruz::currentSessionStart, KVOUtils::getTimeInSecondsAsInt());
    ASSERT_TRUE(RuvOruz::otherSet);

    // 86,400,000 ms are exactly one day, so the stored day no longer matches after the restart.
    clock->advance(86'400'000);
    restart();
    // A new day sets the counter to 1, not to 0.
    EXPECT_EQ(KVO::settingsGet("userDeathToday", 0), 1);
    EXPECT_EQ(KVO::settingsGet("userDeathTodayDay", 0), KVOUtils::getTodaysDay());
}

TEST_F(RuvOruzStart, AReturnAfterMoreThanHalfAnHourIsANewSession) {
    makeFacade();
    // The limit itself is not enough: a pause of 30 minutes continues the session, one of 31
    // minutes starts a new one.
    for (int minutes : {30, 31}) {
        // Set by hand as a marker: a new session clears it, while a continued one leaves it true.
        KVOConst::isFirstOpen = true;
        const std::int64_t sessionBefore = RuvOruz::currentSessionStart;
        engine.sendApplicationPause(true);
        clock->advance(std::int64_t(minutes) * 60'000);
        engine.sendApplicationPause(false);
        const bool newSession = minutes > 30;
        EXPECT_EQ(KVOConst::isFirstOpen, !newSession) << minutes;
        // The start time may move only with a new session; after 30 minutes it must stay as it was
        // although the clock has gone on.
        EXPECT_EQ(RuvOruz::currentSessionStart != sessionBefore, newSession) << minutes;
        EXPECT_EQ(engine.time().timeScale, 1.f) << "the main menu runs again";
    }
}
