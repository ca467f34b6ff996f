#include "app/RandomPlayer.h"

#include "app/GameWiring.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"
#include "framework/logging/KVOConst.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/RuvOruz.h"
#include "platform/app/FrameClock.h"
#include "services/purchases/GameGrants.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <string>

namespace {

/// The game as it ships, headless on a simulated clock, played at random from a first launch. Even seeds start a
/// new game (2 grass, 4 ice, 6 cloud) once the start-up is through; odd ones find their own way from the intro.
struct RandomPlay : testing::TestWithParam<std::uint64_t> {
    app::TemporaryFolder folder{"mulver-random-play"};
    std::unique_ptr<app::MulverApp> game;
    std::unique_ptr<app::RandomPlayer> player;

    RandomPlay() {
        KVOConst::isClosing = false;
        KVOConst::isInBackground = false;
        setenv("LC_ALL", "en_US.UTF-8", 1);
        app::MulverApp::Setup setup;
        setup.options.dataDir = folder.path() / "data";
        setup.options.size = {1024, 768};
        setup.contentFolder = MULVER_SOURCE_CONTENT_DIR;
        setup.headless = true;
        setup.seed = GetParam();
        game =
            std::make_unique<app::MulverApp>(setup, std::make_unique<platform::SimulatedClock>(), app::makeGameHooks());
        player = std::make_unique<app::RandomPlayer>(*game, GetParam());
    }
    ~RandomPlay() override {
        player.reset();
        if (!game->application().quitRequested()) game->application().shutdown();
        game.reset();
        unsetenv("LC_ALL");
    }
};

/// Game seconds each seed plays.
constexpr double playSeconds = 20;

} // namespace

TEST_P(RandomPlay, NoErrorNoNegativeBalanceAndNoPauseWithoutAWayOut) {
    const std::uint64_t seed = GetParam();
    // The player cancels purchases in the stand-in store, and the store logs every cancel as a failed purchase.
    const testing_support::ExpectLog cancelled{"reason: UserCancelled"};
    // It also makes the data folder refuse writes for a while; each save that fails then says so.
    const testing_support::ExpectLog failedSave{"Save failed: "};
    ASSERT_TRUE(player->settle()) << "seed " << seed << ": the start-up never ended";
    if (seed % 2 == 0) {
        ASSERT_TRUE(app::startNewGame(int((seed / 2 + 2) % 3), 1));
        player->runSeconds(3);
    }
    // The last steps, for the report of a failure.
    std::deque<std::string> recent;
    while (player->seconds() < playSeconds && !game->application().quitRequested()) {
        recent.push_back(player->step());
        if (recent.size() > 12) recent.pop_front();
        if (HasFailure() || player->brokenRule()) {
            std::string steps;
            for (const auto& done : recent) steps += "\n  " + done;
            FAIL() << "seed " << seed << ", step " << player->steps() << " at " << player->seconds()
                   << " s: " << player->brokenRule().value_or("an unexpected log line") << "; the last steps:" << steps;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 4, 6));

using RandomPlayLedger = RandomPlay;

// The player counts what each purchase grants against what the game pays for it.
TEST_P(RandomPlayLedger, APurchaseThatTheGamePaysOtherThanItGrantsBreaksTheRun) {
    ASSERT_TRUE(player->settle());
    ASSERT_TRUE(app::startNewGame(0, 1));
    player->runSeconds(3);
    GameGrants::current().owePurchase("ledger-1", {180, 35'000, false});
    GameGrants::current().payOwedPurchases();
    GameGrants::current().addDiamonds(5, EventSpendOn::Earn_AdsReward);
    player->runFrames(2);
    ASSERT_FALSE(player->brokenRule()) << *player->brokenRule();

    // Near the top of the 32-bit range the pack's sum is negative, and the rule makes it 0: not what was bought.
    RuvOruz::cf()->activeCoins = std::numeric_limits<std::int32_t>::max() - 10;
    GameGrants::current().owePurchase("ledger-2", {180, 0, false});
    GameGrants::current().payOwedPurchases();
    player->runFrames(1);
    ASSERT_TRUE(player->brokenRule());
    EXPECT_EQ(*player->brokenRule(), "a pack of 180 diamonds and 0 money paid -2147483637 and 0");
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayLedger, testing::Values(2));
