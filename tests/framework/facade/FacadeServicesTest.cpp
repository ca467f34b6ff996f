/*
 * Tests how the facade deals with the platform's game services and the purchase service. The fakes
 * record requests and answer through the callbacks they are given, while ServicesFacade counts the
 * hooks the framework calls. The fixture replaces the inherited facade with a ServicesFacade and
 * installs the fake services; the purchase test sets its own purchase service. Sign-in and score
 * results are checked after a few frames, purchase results straight after the call.
 */
#include "framework/facade/KVOGameServicesPlatform.h"
#include "framework/facade/KVOPurchaseService.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/facade/FacadeFixture.h"
#include "tests/support/LogCapture.h"

#include <any>

namespace {

struct FakeGameServices : KVOGameServicesPlatform {
    bool signedIn = false;
    int logIns = 0;
    bool answerTwice = false;
    /// Keeps nothing and never answers.
    bool dropScores = false;
    std::vector<std::string> achievements;
    std::vector<std::pair<std::int64_t, std::string>> scores;

    bool loggedIn() const override { return signedIn; }
    std::optional<std::string> localUserName() const override { return std::string("Digger"); }
    void logIn(Done done) override {
        ++logIns;
        signedIn = true;
        // signedIn is set before the answer, so code run by the callback already finds the player
        // logged in.
        done(true);
    }
    void showAchievements() override {}
    void showLeaderboard(const std::string&) override {}
    void submitAchievement(const std::string& id, Done done) override {
        achievements.push_back(id);
        done(true);
    }
    void submitScore(std::int64_t score, const std::string& id, Done done) override {
        scores.emplace_back(score, id);
        // The score is recorded first; this call's copy of done is then destroyed without having
        // been called.
        if (dropScores) return;
        done(true);
        // The second answer contradicts the first, so the test can tell which of the two reached
        // the caller.
        if (answerTwice) done(false);
    }
    void getPlayerScore(const std::string&, ScoreLoaded done) override { done(7); }
};

// Purchases get the answer the test has set, while a restore always succeeds, so an already-owned
// answer can be followed by a good restore.
struct FakePurchases : KVOPurchaseService {
    KVOPurchaseResponse answer = KVOPurchaseResponse::Success;
    void initIAP() override {}
    void onPurchaseItem(const std::string&, Done done) override { done(answer); }
    void onRestorePurchase(Done done) override { done(KVOPurchaseResponse::Success); }
    bool isProductBought(const std::string&) override { return false; }
    std::string getProductPriceFor(const std::string&) override { return "1"; }
    bool isAdsRemovalProduct(const std::string& ski) const override { return ski == "no_ads"; }
};

class ServicesFacade : public KVO {
public:
    int connected = 0;
    int adsRemoved = 0;
    int configSaves = 0;
    void onConnected() override { ++connected; }
    // Does not call the base, so saves are counted without a configuration file being written.
    void saveConfig() override { ++configSaves; }
    void onAddAllAchievementsAndLeaderboards() override {
        // These are the known ids: a score for another board or an unlock of another achievement
        // is refused.
        achievementIds = {"ach_gold"};
        leaderboardIds = {"depth"};
    }

protected:
    void markAdsRemoved() override { ++adsRemoved; }
};

struct FacadeServices : FrameworkFixture {
    testing_support::SinkLines log;
    std::shared_ptr<FakeGameServices> services = std::make_shared<FakeGameServices>();
    ServicesFacade* game = nullptr;

    FacadeServices() {
        // The inherited facade has to be gone first, with a frame to finish its removal, since a
        // second facade beside a living one is destroyed during its activation.
        facade->object().destroy();
        frame();
        game = &platform::SceneObject::create("Game").add<ServicesFacade>();
        KVOGameServicesPlatform::install(services);
        // This flag outlives a test, so it is reset here and in the destructor; the sign-in tests
        // count on starting unconnected.
        KVOConst::wasConnectedToServices = false;
        KVOConst::isInternetConnection = true;
    }
    ~FacadeServices() override {
        KVOGameServicesPlatform::install(nullptr);
        // The service is a local object of the test body and is gone by now, so the pointer to it
        // must not stay behind for the next test.
        KVOPurchaseService::setCurrent(nullptr);
        KVOMobileServices::achievementIds.clear();
        KVOMobileServices::leaderboardIds.clear();
        KVOConst::wasConnectedToServices = false;
        KVOConst::isInternetConnection = true;
    }
    void signIn() {
        int answered = 0;
        game->signIn([&] { ++answered; });
        frames(2);
        // Counting the answers makes a sign-in that answers twice fail too. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_EQ(answered, 1);
    }
};

} // namespace

TEST_F(FacadeServices, SignInAnswersOnceAndConnectsOnlyTheFirstTime) {
    EXPECT_EQ(game->getUsername(), "Awesome Player");
    signIn();
    EXPECT_EQ(services->logIns, 1);
    EXPECT_EQ(game->connected, 1);
    EXPECT_EQ(game->getUsername(), "Digger");

    // Declared after the first sign-in, so the line is expected from the second one on.
    testing_support::ExpectLog already("Player is already connected");
    signIn();
    EXPECT_EQ(services->logIns, 1) << "no second platform login";
    EXPECT_EQ(game->connected, 1);
}

TEST_F(FacadeServices, TheGamesScoreSubmissionAlwaysHearsBackOnce) {
    signIn();
    std::vector<bool> heard;
    // The result comes wrapped in std::any and has to hold a bool; any_cast throws
    // std::bad_any_cast for another type.
    auto collect = KVOBaseAbstract::DelegateOnFinishAction(
        [&](const std::any& result) { heard.push_back(std::any_cast<bool>(result)); });

    services->answerTwice = true;
    game->submitScoreFor("depth", 120, collect);
    frames(3);
    // The platform answered true and then false. The first answer counts and the second must not
    // reach the caller.
    EXPECT_EQ(heard, std::vector<bool>{true});
    ASSERT_EQ(services->scores.size(), 1u);

    testing_support::ExpectLog refused("submitScoreFor can't send!! ");
    struct Case {
        const char* id;
        std::int64_t score;
        bool online;
    };
    // Each case has one reason to be refused: a score of 0, an id that is not in leaderboardIds,
    // or no connection. The player is signed in, so that cannot be the cause.
    for (const Case& c : {Case{"depth", 0, true}, Case{"unknown", 5, true}, Case{"depth", 5, false}}) {
        heard.clear();
        KVOConst::isInternetConnection = c.online;
        // The cast goes through the KVOBaseAbstract interface, where a refusal must reach the
        // callback as well.
        static_cast<KVOBaseAbstract*>(game)->submitScoreFor(c.id, c.score, collect);
        frames(2);
        EXPECT_EQ(heard, std::vector<bool>{false}) << c.id << " " << c.score;
    }
    EXPECT_EQ(services->scores.size(), 1u) << "refused scores send nothing";
    EXPECT_EQ(log.count("E: submitScoreFor can't send!! "), 3);

    testing_support::ExpectLog dropped("Error while sending new score depth");
    heard.clear();
    KVOConst::isInternetConnection = true;
    // This score does reach the platform, which records it and lets the callback go; the caller
    // still has to hear false.
    services->dropScores = true;
    game->submitScoreFor("depth", 120, collect);
    frames(3);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "a request the platform let go of still hears back";
}

TEST_F(FacadeServices, AchievementsGoOutOnlyForKnownIdsOfASignedInPlayer) {
    testing_support::ExpectLog refused("unlockAchievementsFor can't send!! ");
    game->unlockAchievementsFor("ach_gold");
    EXPECT_EQ(log.count("E: unlockAchievementsFor can't send!! ach_gold"), 1) << "signed out";
    signIn();
    game->unlockAchievementsFor("ach_other");
    EXPECT_EQ(log.count("E: unlockAchievementsFor can't send!! ach_other"), 1);
    // Scores are refused while offline, achievements are not. This unlock is the single entry in
    // the list, because the two refused ones never reached the platform.
    KVOConst::isInternetConnection = false;
    game->unlockAchievementsFor("ach_gold");
    frame();
    EXPECT_EQ(services->achievements, std::vector<std::string>{"ach_gold"}) << "sent even while offline";
}

TEST_F(FacadeServices, AnAlreadyOwnedAdRemovalIsRestoredAndCountsAsBought) {
    FakePurchases purchases;
    KVOPurchaseService::setCurrent(&purchases);
    struct Case {
        KVOPurchaseResponse answer;
        const char* ski;
        bool bought;
        int adsRemoved;
    };
    // adsRemoved is a running total over the cases: the first raises it to 1, and none of the
    // later ones may raise it again. An already-owned "coins" counts as bought but removes no ads.
    for (const Case& c : {Case{KVOPurchaseResponse::ItemAlreadyOwned, "no_ads", true, 1},
                          Case{KVOPurchaseResponse::ItemAlreadyOwned, "coins", true, 1},
                          Case{KVOPurchaseResponse::Success, "coins", true, 1},
                          Case{KVOPurchaseResponse::NoInternet, "no_ads", false, 1},
                          Case{KVOPurchaseResponse::FailedOrCancel, "no_ads", false, 1}}) {
        purchases.answer = c.answer;
        // Stays empty if no answer comes, and an empty optional equals neither true nor false, so
        // a lost callback fails the case.
        std::optional<bool> result;
        game->onPurchaseItem(c.ski, [&](bool bought) { result = bought; });
        EXPECT_EQ(result, c.bought) << c.ski;
        EXPECT_EQ(game->adsRemoved, c.adsRemoved) << c.ski;
    }
    // The first two cases are the already-owned ones, hence 2. The plain success and the two
    // failures save nothing.
    EXPECT_EQ(game->configSaves, 2) << "every already-owned answer saves the configuration";
}
