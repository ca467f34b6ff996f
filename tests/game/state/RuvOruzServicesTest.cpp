/*
 * Checks the facade's outside services: leaderboards, the notification setting and the answers of
 * the ad calls. A fake board platform replies at once and records what it was sent, so the order
 * of the submissions can be compared. The fixture installs that platform, the hooks and the board
 * ids before a test makes its facade. Its destructor removes the platform and the ids, which are
 * static and would otherwise reach the next test.
 */
#include "framework/facade/KVOGameServicesPlatform.h"
#include "tests/game/state/RuvOruzFixture.h"

#include <map>

using namespace ruvoruz_test;

namespace {

class Boards : public KVOGameServicesPlatform {
public:
    std::map<std::string, std::int64_t> scores;
    // Kept apart from the scores and in order of arrival, since the tests check the sequence of
    // the chain.
    std::vector<std::pair<std::string, std::int64_t>> submitted;

    bool loggedIn() const override { return true; }
    std::optional<std::string> localUserName() const override { return "Tester"; }
    void logIn(Done done) override { done(true); }
    void showAchievements() override {}
    void showLeaderboard(const std::string&) override {}
    void submitAchievement(const std::string&, Done done) override { done(true); }
    void submitScore(std::int64_t score, const std::string& id, Done done) override {
        submitted.emplace_back(id, score);
        done(true);
    }
    // A board without an entry answers 0, so a positive record beats it.
    void getPlayerScore(const std::string& id, ScoreLoaded done) override { done(scores[id]); }
};

class BoardIds : public RecordingHooks {
public:
    std::string leaderboardId(int type) override { return "board" + std::to_string(type); }
};

} // namespace

struct RuvOruzServices : RuvOruzFixture {
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
    RuvOruzServices() {
        KVOConst::isInternetConnection = true;
        KVOGameServicesPlatform::install(boards);
        RuvOruz::installHooks(std::make_shared<BoardIds>());
        // These ids match what BoardIds returns for types 0 to 3, so both sources name the same
        // boards.
        KVOMobileServices::leaderboardIds = {"board0", "board1", "board2", "board3"};
    }
    ~RuvOruzServices() override {
        KVOGameServicesPlatform::install(nullptr);
        KVOMobileServices::leaderboardIds.clear();
    }
};

TEST_F(RuvOruzServices, TheLeaderboardChainRunsToItsEnd) {
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    int finished = 0;
    facade.submitAndCheckScore(LeaderboardType::TYPE_SCORE, 10, [&](const std::any&) { ++finished; });
    frames(10);
    EXPECT_EQ(finished, 1) << "the finish callback runs once in every case";
    // Other builds stop here, having checked only that the callback runs. What follows needs a
    // release build.
    if (!KVOConst::isRelease) GTEST_SKIP() << "the leaderboards are sent from release builds only";

    // Drops the score of 10 sent above, so that the list holds the chain's own submissions only.
    boards->submitted.clear();
    RuvOruz::cf()->totalCoins = 40;
    // Equal to totalCoins: 40 does not beat 40, so nothing may be sent to board3, yet the chain
    // must not stop there.
    boards->scores["board3"] = 40;
    slot.activeScore = 500;
    slot.totalHeight = 60;
    slot.totalMoney = 7000;
    facade.saveAchievements();
    frames(60);
    EXPECT_EQ(boards->submitted,
              (std::vector<std::pair<std::string, std::int64_t>>{{"board2", 500}, {"board0", 60}, {"board1", 7000}}))
        << "a record that does not beat its board goes straight on to the next";
    EXPECT_TRUE(facade.isSendingLeaderboards);
    frames(int(31 / 0.25f), 0.25f);
    EXPECT_FALSE(facade.isSendingLeaderboards) << "cleared 30 s after the last step";
}

TEST_F(RuvOruzServices, AdsRemovedSkipsTheInterstitialAndNotificationsDefaultToOn) {
    auto& facade = makeFacade();
    EXPECT_TRUE(facade.areNotificationEnabled());
    facade.setNotificationEnabled(false);
    // Off is stored as 0 and on as 2; the default of -1 would show a key that was never written.
    EXPECT_EQ(KVO::settingsGet("areNotificationEnabled", -1), 0);
    facade.setNotificationEnabled(true);
    EXPECT_EQ(KVO::settingsGet("areNotificationEnabled", -1), 2);

    RuvOruz::cf()->isFullVersionBought = true;
    int ended = 0;
    facade.onShowInterstitialAds([&] { ++ended; }, 0);
    // The end callback must still run when the ad is skipped, and at once, since no frame passes
    // before this check.
    EXPECT_EQ(ended, 1);
    // Starts as true, so that the false below can only come from the callback.
    bool watched = true;
    facade.onShowRewardAds(0, [&](bool result) { watched = result; });
    EXPECT_FALSE(watched) << "without a ready ad the answer is no at once";
}
