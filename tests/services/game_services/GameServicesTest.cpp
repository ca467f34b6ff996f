/*
 * Drives the static game services layer against a local platform that keeps its state in a file,
 * and against one that answers twice or throws. Requests go through the layer to the installed
 * platform, and answers come back through callbacks that the tests collect in lists. With the
 * local platform nothing arrives until frames are run, whereas the double answers inside the call.
 * The last test checks the achievement and leaderboard tables and how account settings replace
 * their ids.
 */
#include "platform/services/LocalGameServices.h"
#include "services/game_services/GenAchievement.h"
#include "services/game_services/GenLeaderboard.h"
#include "services/game_services/KVOGame.h"
#include "services/game_services/KVOGameServicesNative.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

#include <set>

namespace {

using Answer = platform::StandInBehaviour::Answer;

// The platform is installed globally for the length of one test and removed in the destructor, so
// no request of a later test can reach it.
struct GameServices : ServicesFixture {
    // The initializer calls makeLocal(), which needs the files and folder of the base fixture;
    // those are already constructed at this point.
    std::shared_ptr<platform::LocalGameServices> local = makeLocal();
    GameServices() { KVOGameServicesNative::setPlatform(local); }
    ~GameServices() override { KVOGameServicesNative::setPlatform(nullptr); }
    // Each call builds a new platform on the same file, which lets a test imitate a restart.
    std::shared_ptr<platform::LocalGameServices> makeLocal() {
        return std::make_shared<platform::LocalGameServices>(
            files, folder / "gameservices.json", [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
    }
    template <class T>
    struct Results {
        // Collects every answer instead of the last one, so a repeated callback shows up as an
        // extra element. The callback captures this object, which must stay in place until the
        // answers are in.
        std::vector<T> values;
        std::function<void(T)> callback() {
            return [this](T value) { values.push_back(value); };
        }
    };
};

/// A platform that answers every request twice, and throws where told to.
struct Stuttering : platform::GameServicesPlatform {
    bool throwOnReport = false;
    void activate() override {}
    void authenticate(std::function<void(bool)> done) override { done(true), done(true); }
    std::string playerName() const override { return "p"; }
    void reportProgress(const std::string&, double, std::function<void(bool)> done) override {
        // Throws before either answer, so the caller has no result other than the one it makes
        // itself.
        if (throwOnReport) throw std::runtime_error("platform down");
        // The second answer contradicts the first, so a layer that let it through would be noticed
        // by value as well as by count.
        done(true), done(false);
    }
    void reportScore(const std::string&, std::int64_t, std::function<void(bool)> done) override {
        done(true), done(true);
    }
    void loadPlayerScore(const std::string&, std::function<void(std::optional<std::int64_t>)> done) override {
        // Two different scores show which answer was used: 7 is the first.
        done(7), done(8);
    }
    void showAchievements() override {}
    void showLeaderboard(const std::string&) override {}
};

} // namespace

TEST_F(GameServices, EveryResultArrivesOnceAndInALaterFrame) {
    Results<bool> signIns;
    KVOGameServicesNative::logIn(signIns.callback());
    // A second sign-in while the first is still waiting gets its own answer, yet the platform is
    // activated only once.
    KVOGameServicesNative::logIn(signIns.callback());
    EXPECT_TRUE(signIns.values.empty());
    frames(3);
    EXPECT_EQ(signIns.values, (std::vector<bool>{true, true}));
    EXPECT_EQ(local->activations(), 1);
    EXPECT_TRUE(KVOGameServicesNative::isLoggedIn());

    // A result starts the next request from inside itself, as the score upload does.
    const std::string board = KVOGame::LEADERBOARD_SCORE();
    Results<std::int64_t> scores;
    Results<bool> submitted;
    KVOGameServicesNative::getPlayerScore(board, [&](std::int64_t score) {
        scores.values.push_back(score);
        // A board without a score reports 0, which is below 500, so the upload starts inside the
        // callback. This checks that the layer accepts a new request while delivering a result.
        if (score < 500) KVOGameServicesNative::submitScore(500, board, submitted.callback());
    });
    // Enough frames for both chained requests, the score and then the upload.
    frames(4);
    EXPECT_EQ(scores.values, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(submitted.values, (std::vector<bool>{true}));
    KVOGameServicesNative::getPlayerScore(board, scores.callback());
    frames(2);
    EXPECT_EQ(scores.values, (std::vector<std::int64_t>{0, 500}));

    // Late answers still come once; silent ones never.
    local->behaviour = {Answer::Succeed, 5};
    Results<bool> late;
    // The answer is now delayed: nothing after four frames, one result after seven. The score of
    // 10 still counts as submitted, although it does not replace the 500.
    KVOGameServicesNative::submitScore(10, board, late.callback());
    frames(4);
    EXPECT_TRUE(late.values.empty());
    frames(3);
    EXPECT_EQ(late.values, (std::vector<bool>{true}));
    EXPECT_EQ(local->best(board), 500); // the best score stays

    local->behaviour = {Answer::Silent, 1};
    Results<bool> silent;
    // A platform that stays silent leaves the callback uncalled; the layer makes up no failure in
    // these five frames.
    KVOGameServicesNative::submitScore(900, board, silent.callback());
    frames(5);
    EXPECT_TRUE(silent.values.empty());
}

TEST_F(GameServices, AnAchievementIsReportedOncePerProcessAndRetriedAfterAFailure) {
    // Signs in first, with an empty callback, which the layer accepts.
    KVOGameServicesNative::logIn({});
    frames(2);
    const std::string id = *KVOGame::achievementFor(1);
    Results<bool> results;

    // The failed report must not be remembered as done, otherwise the next call would return true
    // without unlocking anything.
    local->behaviour.answer = Answer::Fail;
    KVOGameServicesNative::submitAchievement(id, results.callback());
    frames(2);
    local->behaviour.answer = Answer::Succeed;
    KVOGameServicesNative::submitAchievement(id, results.callback());
    frames(2);
    // Taken before the third call, to show that the request count stays the same.
    const int asked = local->requests();
    KVOGameServicesNative::submitAchievement(id, results.callback()); // answered at once, platform not asked
    // No frame has run since the third call, so its true came from within the call itself.
    EXPECT_EQ(results.values, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(local->requests(), asked);
    EXPECT_TRUE(local->isUnlocked(id));

    // What the platform keeps survives a restart.
    auto again = makeLocal();
    EXPECT_TRUE(again->isUnlocked(id));
}

TEST_F(GameServices, AStutteringOrFailingPlatformStillGivesOneResultPerCall) {
    auto stuttering = std::make_shared<Stuttering>();
    KVOGameServicesNative::setPlatform(stuttering);
    Results<bool> bools;
    Results<std::int64_t> scores;
    KVOGameServicesNative::logIn(bools.callback());
    KVOGameServicesNative::submitAchievement("a", bools.callback());
    KVOGameServicesNative::submitScore(3, "b", bools.callback());
    KVOGameServicesNative::getPlayerScore("b", scores.callback());
    // Results are here without running a frame because the double answers synchronously. Six
    // answers became three, and the contradicting false of the achievement was dropped.
    EXPECT_EQ(bools.values, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(scores.values, (std::vector<std::int64_t>{7}));

    // Both expectations are set up before the calls that cause the log lines: one for the throwing
    // platform, one for the throwing callback.
    testing_support::ExpectLog failure("KVOGameServicesNative.submitAchievement");
    testing_support::ExpectLog thrown("KVOGameServicesNative callback");
    stuttering->throwOnReport = true;
    KVOGameServicesNative::submitAchievement("c", bools.callback());
    // The exception does not reach the game; the callback gets false instead.
    EXPECT_EQ(bools.values.back(), false);
    stuttering->throwOnReport = false;
    KVOGameServicesNative::submitAchievement("c", [](bool) { throw std::runtime_error("screen gone"); });
    bools.values.clear();
    KVOGameServicesNative::submitAchievement("c", bools.callback()); // the throw did not undo the unlock
    EXPECT_EQ(bools.values, (std::vector<bool>{true}));
}

TEST(GameServiceIds, SixtyFourAchievementsAndFourBoardsOfTheAccountsForm) {
    // Settings are global, so the test starts from empty ones and restores them at the end.
    platform::AccountSettings::set({});
    const auto achievements = GenAchievement::achievementList();
    ASSERT_EQ(achievements.size(), 64u);
    std::set<std::string> ids;
    for (const auto& item : achievements) {
        EXPECT_TRUE(item.isAchievement);
        EXPECT_EQ(item.idIOS, item.idGooglePlay);
        EXPECT_EQ(item.SKI().size(), 18u);
        ids.insert(item.SKI());
    }
    // The set removes duplicates, so 64 entries mean that all ids differ.
    EXPECT_EQ(ids.size(), 64u);
    const auto list = KVOGame::ACHIEVEMENTS_LIST();
    EXPECT_EQ(list.size(), 64u);
    for (const auto& [index, id] : list) EXPECT_TRUE(ids.contains(id)) << index;
    // Indexes have gaps: there are 64 achievements but the last index is 89, so a number within
    // the range may have no id.
    EXPECT_FALSE(KVOGame::achievementFor(29).has_value());
    EXPECT_FALSE(KVOGame::achievementFor(70).has_value());
    EXPECT_EQ(GenAchievement::entries()[63].index, 89);

    const auto boards = GenLeaderboard::leaderboardList();
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_EQ(boards[3].idIOS.size(), 19u);
    EXPECT_NE(boards[3].idIOS, boards[3].idGooglePlay);

    // This is a copy; the changes take effect only once it is passed to set().
    auto settings = platform::AccountSettings::current();
    settings.achievementIds["achievementMineralCoal"] = "ABCDEFGHIJ12345678";
    settings.leaderboardIds["leaderboardBestGameScore"] = {"", "ZYXWVUTSRQ98765432"};
    platform::AccountSettings::set(settings);
    // The same functions were called earlier with empty settings and now return the new ids, so
    // ids are looked up at each call and not kept.
    EXPECT_EQ(KVOGame::achievementFor(1), "ABCDEFGHIJ12345678");
    EXPECT_EQ(KVOGame::LEADERBOARD_SCORE(), "ZYXWVUTSRQ98765432");
    platform::AccountSettings::set({});
}
