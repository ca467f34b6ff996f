#include "framework/gui/DialogUtils.h"
#include "game/state/EventSpendOn.h"
#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveFormat.h"
#include "game/state/saves/SaveStore.h"
#include "tests/game/state/RuvOruzFixture.h"
#include "tests/support/LogCapture.h"

#include <fstream>
#include <iterator>

using namespace ruvoruz_test;

namespace {

constexpr std::int64_t START_MONEY = 1000;
constexpr std::int32_t START_DIAMONDS = 10;
constexpr std::int64_t MONEY_BOUGHT_IN_GAME = 50'000;
constexpr std::int64_t MONEY_BOUGHT_IN_MENU = 20'000;
constexpr std::int32_t DIAMONDS_BOUGHT_IN_GAME = 100;
constexpr std::int32_t DIAMONDS_BOUGHT_IN_MENU = 10;
constexpr std::int32_t REFILL_PRICE = 5;

struct Route {
    const char* name;
    /// Makes the files fail while the purchases come in; cleared before the last saves.
    std::function<void(TestFiles&, const std::string& dataFolder)> fail;
    /// The process stops between the slot and the configuration of the save after a refill paid in diamonds.
    bool stopsBetween = false;
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

struct PurchasesThroughFailingSaves : RuvOruzFixture, testing::WithParamInterface<Route> {
    /// What a delivered pack does: its grants, then a save even in the background.
    static void deliver(std::int64_t money, std::int32_t diamonds) {
        RuvOruz* facade = RuvOruz::get();
        RuvOruz::addDiamonds(diamonds, EventSpendOn::Earn_BoughtPackage);
        facade->grantPurchasedMoney(money);
        facade->saveEvenInBackground();
    }
    /// The game scene of the active slot, with the pending money paid as its start pays it.
    void enterGame() {
        hooks->gameController = true;
        loadScene(2);
        RuvOruz::get()->applyPendingPurchaseMoney();
    }
    std::int64_t storedMoney(int slot) {
        RuvOruz& facade = *RuvOruz::get();
        facade.activeSaveSlot = slot;
        facade.loadGame();
        return facade.newGameData ? facade.newGameData->activeMoney : 0;
    }
    void play(const Route& route);
};

void PurchasesThroughFailingSaves::play(const Route& route) {
    auto& first = makeFacade();
    GameSaveData& game = playNewGame(first);
    RuvOruz::cf()->activeCoins = START_DIAMONDS;
    first.forceSave();
    ASSERT_EQ(game.activeMoney, START_MONEY);

    route.fail(*files, dataFolder.path());
    // A pack bought in a game, then a refill paid in diamonds that the slot keeps.
    deliver(MONEY_BOUGHT_IN_GAME, DIAMONDS_BOUGHT_IN_GAME);
    RuvOruz::addDiamonds(-REFILL_PRICE, EventSpendOn::Spend_Life);
    (*RuvOruz::game()->activeProgressBars)[0] = 123;
    if (route.stopsBetween) {
        files->stopAtWriteTo = "config.dgs";
        RuvOruz::get()->forceSave();
        ASSERT_TRUE(files->stopped);
        // Whatever the stopped process would still do never reaches the disk.
        auto& relaunched = restart();
        files->stopAtWriteTo.clear();
        files->stopped = false;
        EXPECT_EQ(RuvOruz::getDiamonds(), START_DIAMONDS + DIAMONDS_BOUGHT_IN_GAME) << "the refill is not paid yet";
        relaunched.activeSaveSlot = 1;
        relaunched.loadGame();
        EXPECT_EQ((*RuvOruz::game()->activeProgressBars)[0], 123.f) << "and the slot keeps it";
        enterGame();
    } else {
        RuvOruz::get()->forceSave();
    }

    // Back to the menu, a pack bought there, then a new game in place in slot 2.
    RuvOruz* facade = RuvOruz::get();
    facade->forceSaveWithOldFiles();
    facade->activeSaveSlot = -1;
    loadScene(1);
    deliver(MONEY_BOUGHT_IN_MENU, DIAMONDS_BOUGHT_IN_MENU);
    facade->activeSaveSlot = 2;
    facade->restartGame(0);
    enterGame();

    // The files work again: a save, a change to slot 1, a relaunch.
    files->failWritesTo.clear();
    files->failReadsOf.clear();
    facade->forceSave();
    ASSERT_TRUE(facade->tryLoadSlot(1));
    enterGame();
    facade->forceSave();
    restart();

    const std::int64_t paid =
        storedMoney(1) + storedMoney(2) - 2 * START_MONEY + RuvOruz::get()->getPendingPurchaseMoney();
    EXPECT_EQ(paid, MONEY_BOUGHT_IN_GAME + MONEY_BOUGHT_IN_MENU) << "money bought is paid exactly once";
    const std::int32_t refill = route.stopsBetween ? 0 : REFILL_PRICE;
    EXPECT_EQ(RuvOruz::getDiamonds(), START_DIAMONDS + DIAMONDS_BOUGHT_IN_GAME + DIAMONDS_BOUGHT_IN_MENU - refill);

    // A relaunch that cannot read the main files reads their backups and keeps them through the next save.
    const std::string config = dataFolder.path() + SaveStore::CONFIG_FILE;
    const std::string backups[] = {SafeFile::backupPath(config), SafeFile::backupPath(slotFile(1))};
    const std::string before[] = {bytesOf(backups[0]), bytesOf(backups[1])};
    const std::int32_t backupDiamonds =
        SaveFormat::tryDecodeConfig(std::vector<std::uint8_t>(before[0].begin(), before[0].end()))->activeCoins;
    files->failReadsOf = dataFolder.path();
    {
        const testing_support::ExpectLog unreadable("Couldn't read ");
        auto& again = restart();
        EXPECT_EQ(RuvOruz::getDiamonds(), backupDiamonds);
        again.activeSaveSlot = 1;
        again.loadGame();
        ASSERT_NE(again.newGameData, nullptr);
        loadScene(2);
        RuvOruz::addDiamonds(1, EventSpendOn::Earn_Digged);
        again.forceSave();
    }
    files->failReadsOf.clear();
    EXPECT_EQ(bytesOf(backups[0]), before[0]) << "the configuration's backup that was read stays";
    EXPECT_EQ(bytesOf(backups[1]), before[1]) << "the slot's backup that was read stays";
}

TEST_P(PurchasesThroughFailingSaves, MoneyAndDiamondsBoughtArePaidExactlyOnce) {
    const testing_support::ExpectLog failures("Save failed");
    // Failures in a row ask for the warning dialog, which cannot be made without the game's content.
    const testing_support::ExpectLog noTemplate("Add template for: " + std::string(DialogUtils::dialogName));
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PurchasesThroughFailingSaves,
    testing::Values(Route{"nothing fails", [](TestFiles&, const std::string&) {}},
                    Route{"slot writes fail", [](TestFiles& f, const std::string&) { f.failWritesTo = "savedGames"; }},
                    Route{"configuration writes fail",
                          [](TestFiles& f, const std::string&) { f.failWritesTo = "config"; }},
                    Route{"both fail", [](TestFiles& f, const std::string& data) { f.failWritesTo = data; }},
                    Route{"reads fail", [](TestFiles& f, const std::string& data) { f.failReadsOf = data; }},
                    Route{"the process stops between them", [](TestFiles&, const std::string&) {}, true}),
    [](const testing::TestParamInfo<Route>& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });
