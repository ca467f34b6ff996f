/*
 * Drives the facade through pauses, resumes and a quit, and checks the throttle on its
 * connectivity probe. The tests make a facade without a logo, send engine events or run frames,
 * then read the time scale, the KVOConst flags, the preference store and the calls the facade
 * recorded. The probe runs on a worker, so tests that wait for its start or end use frameUntil,
 * which leaves real time between frames.
 */
#include "framework/net/KVODataRequestUtils.h"
#include "framework/net/TimeoutWebClient.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "tests/framework/facade/FacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

/// A web client whose requests never get an answer.
class SilentClient : public platform::HttpClient {
public:
    platform::HttpRequestId send(platform::HttpRequest, Callback) override { return 1; }
    void cancel(platform::HttpRequestId) override {}
    void poll() override {}
};

float timeScale() { return platform::Engine::current().time().timeScale; }

} // namespace

using FacadeBackground = FacadeFixture;

TEST_F(FacadeBackground, ThePauseStopsGameTimeAndOnlyAWillingGameRestartsIt) {
    auto& facade = makeFacade(false);
    frame();
    bool timerRan = false;
    bool delayRan = false;
    KVOSyncThread::onPostStart(100, [&] { timerRan = true; });
    KVOThread::onPostStart(&facade, 100, [&] { delayRan = true; });

    engine.sendApplicationPause(true);
    EXPECT_TRUE(KVOConst::isInBackground);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(facade.called("inactive"));
    // 20 frames of 0.02 s make 0.4 s, well past the 100 ms of both timers, so only the stopped
    // game time can hold the frame timer back.
    frames(20, 0.02f);
    EXPECT_TRUE(delayRan) << "real-time delays go on while paused";
    EXPECT_FALSE(timerRan) << "frame timers wait for game time";

    // A false answer from onGameIsActive keeps the time scale at 0, yet the background flag is
    // cleared all the same.
    facade.activeAnswer = false;
    engine.sendApplicationPause(false);
    EXPECT_FALSE(KVOConst::isInBackground);
    EXPECT_TRUE(facade.called("active"));
    EXPECT_EQ(timeScale(), 0) << "the game keeps its pause panel up";
    frames(20, 0.02f);
    EXPECT_FALSE(timerRan);

    // The answer is asked for on the way back from a pause, so the changed answer needs a second
    // pause and resume. The frame timer started before the first pause then ends within 0.2 s of
    // game time.
    engine.sendApplicationPause(true);
    facade.activeAnswer = true;
    engine.sendApplicationPause(false);
    EXPECT_EQ(timeScale(), 1);
    frames(10, 0.02f);
    EXPECT_TRUE(timerRan);
}

TEST_F(FacadeBackground, AFailingPauseStepIsDroppedQuietly) {
    auto& facade = makeFacade(false);
    // The hook throws before it records its call; the flag and the time scale must change in spite
    // of that.
    facade.throwWhenInactive = true;
    engine.sendApplicationPause(true); // an error line would fail the test
    EXPECT_TRUE(KVOConst::isInBackground);
    EXPECT_EQ(timeScale(), 0);
}

using FacadeProbe = FacadeFixture;

TEST_F(FacadeProbe, StartsAHundredSecondsAfterTheLastFinishedProbeAndStampsWithoutASave) {
    makeFacade(false);
    const std::int32_t now = KVOUtils::getTimeInSecondsAsInt();
    // One second short of the gap: now - (now - 99) = 99, so no probe starts and the stamp stays
    // as it is.
    KVOPrefs::store().setInt("lastInternetCheck", now - 99);
    KVO::checkInternetConnection();
    frames(10);
    EXPECT_FALSE(log.has("Starting checking internet connection"));
    EXPECT_EQ(KVO::settingsGet("lastInternetCheck", 0), now - 99);

    // One second more makes the gap 100 s, which is enough. The finished probe then stamps now +
    // 1, the clock's new time.
    clock->advance(1000);
    KVO::checkInternetConnection();
    ASSERT_TRUE(frameUntil([&] { return KVO::settingsGet("lastInternetCheck", 0) == now + 1; }));
    EXPECT_TRUE(log.has("Starting checking internet connection"));
    // A second Preferences object reads the file itself, so it shows what was saved and not what
    // the store holds in memory.
    platform::PosixFileSystem files;
    EXPECT_FALSE(platform::Preferences(files, dataFolder / KVOPrefs::fileName).has("lastInternetCheck"))
        << "the throttle stamp waits for the next save of the store";
}

TEST_F(FacadeProbe, AProbeStillRunningAtQuitNeverStampsItsEnd) {
    TimeoutWebClient::setClientFactory([] { return std::make_unique<SilentClient>(); });
    KVODataRequestUtils::setInternetCheckUrls({"http://probe.invalid/"});
    makeFacade(false);
    frame();
    KVO::checkInternetConnection();
    ASSERT_TRUE(frameUntil([] { return bool(KVOConst::isChecking); }));

    // The request is still pending when the quit sets isClosing, so the worker has to leave
    // without an answer and must not stamp a probe that never finished.
    engine.sendApplicationQuit();
    EXPECT_TRUE(KVOConst::isClosing);
    ASSERT_TRUE(frameUntil([] { return !KVOConst::isChecking; })) << "the worker gives up at once";
    frames(5);
    EXPECT_FALSE(KVOPrefs::store().has("lastInternetCheck"));

    // The URLs, the client factory and the connection flag are process-wide, and
    // settleFacadeGlobals does not reset them, so the test does it here.
    KVODataRequestUtils::setInternetCheckUrls({});
    TimeoutWebClient::setClientFactory(nullptr);
    KVOConst::isInternetConnection = true;
}
