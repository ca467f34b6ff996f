/*
 * Runs the analytics path from game calls down to a stored line, with recording doubles in place
 * of real back ends. Game events go to the installed hub, the hub passes each call to its back
 * ends in the order they were added, and the service back end turns a call into one named event
 * with typed parameters. The last stage is a size-limited file of JSON lines. The installed hub,
 * the user id source, the placement names and the first-open flag are process-wide, so a test that
 * sets one puts it back before the next test runs.
 */
#include "platform/services/LocalAnalyticsService.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/analytics/ServiceGameAnalytics.h"
#include "services/game_services/KVOGame.h"
#include "tests/services/ServicesFixture.h"

#include <sstream>

namespace {

using platform::AnalyticsEvent;
using platform::AnalyticsValue;

// Events and control calls go to separate vectors, so a test can check the order within each but
// not between the two.
struct FakeService : platform::AnalyticsService {
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> calls;
    // The completion callback is dropped, so the tests using this fake also show that events are
    // passed on without waiting for initialization to report back.
    void initialize(std::string environment, std::function<void(bool)>) override {
        calls.push_back("init " + environment);
    }
    void setExternalUserId(std::string id) override { calls.push_back("user " + id); }
    void startDataCollection() override { calls.push_back("start"); }
    void stopDataCollection() override { calls.push_back("stop"); }
    void recordEvent(AnalyticsEvent event) override { events.push_back(std::move(event)); }
};

using Params = std::vector<std::pair<std::string, AnalyticsValue>>;

// Holds the vector by reference, so several recorders can share one list and show the order
// between back ends; the vector must outlive the hub that owns them.
struct Recorder : EmptyGameAnalytics {
    std::vector<std::string>& seen;
    std::string name;
    bool throws = false;
    Recorder(std::vector<std::string>& s, std::string n, bool t = false) : seen(s), name(std::move(n)), throws(t) {}
    void track(const std::string& event, const std::optional<std::string>& action, std::int32_t value) override {
        // A missing action is written as "-" and an empty one as nothing: ("x", nullopt, 0) gives
        // "a:x/-/0", while ("x", "", 0) gives "a:x//0".
        seen.push_back(name + ":" + event + "/" + action.value_or("-") + "/" + std::to_string(value));
        // Throws only after recording, so the failing back end still appears in the list.
        if (throws) throw std::runtime_error("back end failed");
    }
};

} // namespace

TEST(KVOAnalytics, ForwardsInOrderAndAThrowingBackEndStopsTheCall) {
    KVOAnalytics empty;
    empty.track("nothing", std::nullopt, 0); // no back end: nothing happens

    std::vector<std::string> seen;
    KVOAnalytics hub;
    hub.addAnalytics(std::make_unique<Recorder>(seen, "a"));
    hub.addAnalytics(std::make_unique<Recorder>(seen, "b"));
    // The ad type and placement are joined into one lower-case event name, with no action and a
    // value of 1.
    hub.trackOpenedAd(KVOAdsType::AdsReward, "Double_X");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"a:adsopened_adsreward_double_x/-/1", "b:adsopened_adsreward_double_x/-/1"}));

    seen.clear();
    KVOAnalytics failing;
    failing.addAnalytics(std::make_unique<Recorder>(seen, "a", true));
    failing.addAnalytics(std::make_unique<Recorder>(seen, "b"));
    // The exception reaches the caller and the loop over back ends ends there, so "b" has no
    // entry.
    EXPECT_THROW(failing.track("x", "y", 2), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x/y/2"}));
}

TEST(ServiceGameAnalytics, EachCallIsOneTypedEvent) {
    auto service = std::make_shared<FakeService>();
    ServiceGameAnalytics analytics(service);
    // Constructing the back end is enough to initialize the service; no event has been sent yet.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"init " + ServiceGameAnalytics::environment()}));
    EXPECT_EQ(ServiceGameAnalytics::environment(), KVOConst::isRelease ? "production" : "test");

    // A value of 0 and a missing action are left out, so only the event name remains. The next
    // call shows that an empty action is dropped too, while the value 5 is kept.
    analytics.track("dailyAppOpen", std::nullopt, 0);
    analytics.track("e", "", 5);
    analytics.trackClick("menu");
    analytics.trackError(KVOAnalyticsErrorType::Critical, "boom");
    // The empty placement gives no parameter, the extra {"k", "v"} pair is not passed on, and the
    // double revenue is narrowed to float.
    analytics.logAdImpression(KVOAdsType::AdsInterstitial, "mediation", "network", "", "np", 0.0123456789,
                              {{"k", "v"}});
    // With a placement given, it becomes the last parameter, after the revenue.
    analytics.logAdClicked(KVOAdsType::AdsBanner, "mediation", "network", "Int_Map", "np", 2.5, {});
    analytics.logPurchaseEvent("pack", 4.3f);
    // A null entry is skipped rather than sent, an enum goes out as its name, and 1 << 40 needs
    // the 64-bit type because it does not fit in 32 bits.
    analytics.trackCustom("adPolicyDecision", {{"skipped", nullptr},
                                               {"big", std::int64_t(1) << 40},
                                               {"arm", KVOAdsType::AdsReward},
                                               {"shown", true},
                                               {"ratio", 0.5}});

    // Parameters are compared as vectors, so their order counts as well as their values. The casts
    // spell out the type each value is expected to have.
    const std::vector<std::pair<std::string, Params>> expected = {
        {"TrackEvent", {{"event", std::string("dailyAppOpen")}}},
        {"TrackEvent", {{"event", std::string("e")}, {"value", std::int32_t(5)}}},
        {"TrackEvent", {{"event", std::string("menu")}, {"action", std::string("click")}}},
        {"TrackError", {{"type", std::string("Critical")}, {"message", std::string("boom")}}},
        {"TrackAds",
         {{"event", std::string("impression")},
          {"type", std::string("AdsInterstitial")},
          {"adPlatform", std::string("mediation")},
          {"adSource", std::string("network")},
          {"networkPlacement", std::string("np")},
          {"revenue", float(0.0123456789)}}},
        {"TrackAds",
         {{"event", std::string("click")},
          {"type", std::string("AdsBanner")},
          {"adPlatform", std::string("mediation")},
          {"adSource", std::string("network")},
          {"networkPlacement", std::string("np")},
          {"revenue", 2.5f},
          {"placement", std::string("Int_Map")}}},
        {"TrackPurchase",
         {{"action", std::string("purchased")},
          {"ski", std::string("pack")},
          {"currency", std::string("EUR")},
          {"revenue", 4.3f}}},
        {"adPolicyDecision",
         {{"big", std::int64_t(1) << 40}, {"arm", std::string("AdsReward")}, {"shown", true}, {"ratio", 0.5}}},
    };
    // Must be an ASSERT: with fewer events than expected, the loop below would index past the end.
    ASSERT_EQ(service->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(service->events[i].name, expected[i].first) << i;
        EXPECT_EQ(service->events[i].parameters, expected[i].second) << i;
    }
}

TEST(ServiceGameAnalytics, ConsentStartsCollectionOnceAndStopsOnlyWhatItStarted) {
    auto service = std::make_shared<FakeService>();
    ServiceGameAnalytics analytics(service);
    KVOUtils::setUserIdSource([] { return "player-7"; });
    // Every update passes the user id again. The calls add up as false: user; true: user, start;
    // true: user; false: user, stop. The first refusal sends no stop because nothing had been
    // started.
    analytics.updateTrackingStatus(false);
    analytics.updateTrackingStatus(true);
    analytics.updateTrackingStatus(true);
    analytics.updateTrackingStatus(false);
    // The source is static, so it is cleared here rather than left for later tests.
    KVOUtils::setUserIdSource({});
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"init " + ServiceGameAnalytics::environment(), "user player-7", "user player-7",
                                        "start", "user player-7", "user player-7", "stop"}));
}

TEST_F(ServicesFixture, TheLocalAnalyticsFileKeepsEventsInOrderWithinItsSize) {
    const std::string path = folder / "analytics.jsonl";
    platform::LocalAnalyticsService service(files, path, 4096,
                                            [](std::function<void()> call) { KVO::runOnMain(call); });
    service.now = [] { return std::int64_t(1000); };
    // Recorded before collection starts, so it is dropped and uses up no sequence number: the 300
    // events below end at exactly 300.
    service.recordEvent({"before consent", {}});
    service.startDataCollection();
    // 300 lines in 4096 bytes would leave under 14 bytes each, less than the event name and its
    // keys need, so old lines have to be dropped. The shift by 33 puts even the first value,
    // 8589934592, beyond 32 bits.
    for (int i = 1; i <= 300; ++i)
        service.recordEvent(
            {"TrackEvent", {{"event", std::string("e")}, {"n", std::int32_t(i)}, {"big", std::int64_t(i) << 33}}});

    const auto text = files.readText(path);
    ASSERT_TRUE(text.ok());
    EXPECT_LE(std::int64_t(text.value().size()), 4096);
    std::istringstream lines(text.value());
    std::string line;
    std::int64_t previous = 0;
    int count = 0;
    while (std::getline(lines, line)) {
        const auto json = platform::Json::parse(line);
        const std::int64_t seq = json["seq"];
        // How many lines survive depends on their length, so the first number read is accepted as
        // it is and only the following ones must rise by one.
        EXPECT_EQ(seq, previous == 0 ? seq : previous + 1); // contiguous: whole lines dropped from the front only
        previous = seq;
        EXPECT_EQ(json["event"], "TrackEvent");
        EXPECT_EQ(json["parameters"][1]["type"], "int32");
        // "n" was set to the loop counter, so equality with the sequence number shows that each
        // line kept its own parameters.
        EXPECT_EQ(json["parameters"][1]["value"], seq);
        EXPECT_EQ(json["parameters"][2]["type"], "int64");
        ++count;
    }
    EXPECT_EQ(previous, 300); // the newest event is kept, and the one before consent never was
    // Guards against the loop passing because it read hardly any lines.
    EXPECT_GT(count, 5);

    service.stopDataCollection();
    service.recordEvent({"after", {}});
    EXPECT_EQ(files.readText(path).value(), text.value());
}

namespace {

// Installs its own hub as the global one, so the static GameEvents calls end up in "seen". That
// vector is declared before the hub and therefore outlives the recorder that refers to it.
struct GameEventsTest : ServicesFixture {
    std::vector<std::string> seen;
    KVOAnalytics hub;
    GameEventsTest() {
        hub.addAnalytics(std::make_unique<Recorder>(seen, "h"));
        KVOAnalytics::install(&hub);
    }
    ~GameEventsTest() override {
        // Runs before the hub member is destroyed, so the global pointer never refers to a dead
        // hub.
        KVOAnalytics::install(nullptr);
        KVOConst::isFirstOpen = false;
    }
    void openTheGame() {
        GameEvents::sendEventStartGame();
        GameEvents::sendEventSecondStartGame();
        GameEvents::logDailyGameOpen();
    }
};

struct PurchaseRecorder : EmptyGameAnalytics {
    std::vector<std::pair<std::string, float>>& seen;
    explicit PurchaseRecorder(std::vector<std::pair<std::string, float>>& s) : seen(s) {}
    void logPurchaseEvent(const std::string& ski, float amount) override { seen.emplace_back(ski, amount); }
};

} // namespace

TEST_F(GameEventsTest, OpeningEventsFollowTheirOnceAndDailyRules) {
    // During the very first run the second-open event is held back, and the attempt does not use
    // it up: it is still sent below.
    KVOConst::isFirstOpen = true;
    GameEvents::sendEventSecondStartGame();
    EXPECT_TRUE(seen.empty());

    KVOConst::isFirstOpen = false;
    openTheGame();
    EXPECT_EQ(seen, (std::vector<std::string>{"h:firstFullGameOpen/-/0", "h:second_open/-/0", "h:dailyAppOpen/-/0"}));
    // The default of -1 tells a missing entry from the stored mark of 100.
    EXPECT_EQ(prefs->getInt("wasFirstOpenForBase", -1), 100);

    seen.clear();
    // Six hours on it is still the same day, so neither the one-time events nor the daily one
    // repeat.
    clock->advance(6 * 3600 * 1000);
    openTheGame();
    clock->advance(366 * ServicesFixture::kDayMs); // 2025 has no 29 February: the same day number a year on
    openTheGame();
    EXPECT_TRUE(seen.empty());
    // The day number changes now, which releases the daily event alone; the two one-time events
    // stay spent.
    clock->advance(ServicesFixture::kDayMs);
    openTheGame();
    EXPECT_EQ(seen, (std::vector<std::string>{"h:dailyAppOpen/-/0"}));

    seen.clear();
    GameEvents::setPlacementNames([](std::int32_t id) { return id == 5 ? "Double" : "Unknown"; });
    GameEvents::logSuccessWatchingRewardAds(5);
    // Without a name source the same id 5 is reported as "Unknown" instead of failing.
    GameEvents::setPlacementNames({});
    GameEvents::logSuccessWatchingRewardAds(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"h:successRewardAds/Double/0", "h:successRewardAds/Unknown/0"}));
}

TEST_F(GameEventsTest, PurchasesCarryTheirEuroPrice) {
    std::vector<std::pair<std::string, float>> purchases;
    hub.addAnalytics(std::make_unique<PurchaseRecorder>(purchases));
    KVOAnalyticsOld::onPurchaseEvent(KVOGame::IAP_MONEY_PACK_2());
    KVOAnalyticsOld::onPurchaseEvent(KVOGame::IAP_REMOVE_ADS());
    // A product without a known price is still reported, with an amount of 0.
    KVOAnalyticsOld::onPurchaseEvent("not.a.product");
    EXPECT_EQ(purchases,
              (std::vector<std::pair<std::string, float>>{
                  {KVOGame::IAP_MONEY_PACK_2(), 4.3f}, {KVOGame::IAP_REMOVE_ADS(), 5.f}, {"not.a.product", 0.f}}));
}
