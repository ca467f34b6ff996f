#include "framework/gui/DialogUtils.h"
#include "game/state/EventSpendOn.h"
#include "game/state/StatisticsType.h"
#include "tests/game/state/RuvOruzFixture.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace ruvoruz_test;

namespace {

class MessageHooks : public RecordingHooks {
public:
    std::vector<std::string> messages;
    std::vector<TutorialType> tutorials;
    void showAction(const std::string& text, ActionTextType) override { messages.push_back(text); }
    void offerTutorialOnce(TutorialType type) override { tutorials.push_back(type); }
    void playHits() override { calls.push_back("hit"); }
};

} // namespace

struct RuvOruzMoney : RuvOruzFixture {
    std::shared_ptr<MessageHooks> hud = std::make_shared<MessageHooks>();
    RuvOruzMoney() { RuvOruz::installHooks(hud); }

    /// A new game in slot 1 after 50,000 was bought in the menu, with the preferences on the test's files.
    RuvOruz& playAfterMoneyBoughtInTheMenu() {
        KVOPrefs::install(files, dataFolder / KVOPrefs::fileName);
        auto& facade = makeFacade();
        loadScene(1);
        facade.grantPurchasedMoney(50'000);
        playNewGame(facade);
        return facade;
    }
    /// Slot 1 as its files hold it, played in the game scene, which pays the pending money at its start.
    void playSlotOneAgain(RuvOruz& facade) {
        facade.activeSaveSlot = 1;
        facade.loadGame();
        loadScene(2);
        facade.applyPendingPurchaseMoney();
    }
};

TEST_F(RuvOruzMoney, MoneyAndDiamondsClampAtZeroAndOnlyFindsWhileDiggingWaitForTheTimedSave) {
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    slot.activeMoney = 300;
    slot.totalMoney = 300;
    RuvOruz::addMoney(-500, EventSpendOn::Spend_BuyAction);
    EXPECT_EQ(slot.activeMoney, 0);
    EXPECT_EQ(slot.totalMoney, 300);
    EXPECT_TRUE(std::exchange(facade.saveSchedule.isSaveRequested, false));

    RuvOruz::addMoney(1000, EventSpendOn::Earn_Treasure);
    EXPECT_EQ(slot.activeMoney, 1000);
    EXPECT_EQ(slot.totalMoney, 1300);
    EXPECT_FALSE(facade.saveSchedule.isSaveRequested);

    RuvOruz::cf()->activeCoins = 10;
    RuvOruz::addDiamonds((std::int64_t(1) << 32) + 7, EventSpendOn::Earn_Digged);
    EXPECT_EQ(RuvOruz::getDiamonds(), 17) << "only the low 32 bits count";
    RuvOruz::addDiamonds(-100, EventSpendOn::Spend_Respawn);
    EXPECT_EQ(RuvOruz::getDiamonds(), 0);
    EXPECT_TRUE(facade.saveSchedule.isSaveRequested);
}

TEST_F(RuvOruzMoney, ShortMoneyTexts) {
    for (auto [money, text] : {std::pair<std::uint64_t, const char*>{0, "0"},
                               {99'999, "99999"},
                               {100'000, "100K"},
                               {99'999'999, "99999K"},
                               {100'000'000, "100M"},
                               {123'456'789, "123M"}})
        EXPECT_EQ(RuvOruz::showMoney(money), text) << money;
}

TEST_F(RuvOruzMoney, ADugCellCostsFuelAndCountsItsFind) {
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    (*slot.activeMinerals)[3] = 6;
    const float fuel = (*slot.activeProgressBars)[1];
    RuvOruz::updateBackpackAndCheckMineral(MineralType(12));
    EXPECT_EQ((*slot.activeProgressBars)[1], fuel - 0.1f);
    EXPECT_EQ(slot.activeScore, 65);
    EXPECT_EQ((*slot.activeMinerals)[12], 1);
    EXPECT_EQ((*slot.activeTotalMinerals)[12], 1);
    ASSERT_FALSE(hud->messages.empty());
    EXPECT_TRUE(hud->messages.front().ends_with("\n[ffff00]7/10[-]")) << hud->messages.front();

    (*slot.activeMinerals)[3] = 9;
    hud->messages.clear();
    RuvOruz::updateBackpackAndCheckMineral(MineralType(12));
    EXPECT_EQ((*slot.activeMinerals)[12], 1) << "a full backpack loses the mineral";
    EXPECT_EQ(slot.activeScore, 65);
    EXPECT_EQ(hud->messages, std::vector<std::string>{"action_backpack_is_full"});
    EXPECT_TRUE(hud->tutorials.empty());
    frames(70, 1.f / 60);
    EXPECT_TRUE(frameUntil([&] { return !hud->tutorials.empty(); })) << "the sell tutorial a second later";
    EXPECT_EQ(hud->tutorials.front(), TutorialType::TUTORIAL_SELL_MINERALS);
}

TEST_F(RuvOruzMoney, HazardsHitThroughTheLifeLoss) {
    struct Case {
        MineralType cell;
        int world;
        float maxLife;
        float lavaResistance;
        float gasResistance;
        float lost;
    };
    auto& facade = makeFacade();
    GameSaveData& slot = playNewGame(facade);
    for (const Case& c :
         {Case{MineralType::mineral_lawa_0, 0, 100, 0, 0, 48}, Case{MineralType::mineral_thunder, 2, 300, 0, 20, 86},
          Case{MineralType::mineral_water, 1, 100, 50, 0, 12}}) {
        slot.worldTypeID = std::uint8_t(c.world);
        (*slot.maxProgressBars)[0] = c.maxLife;
        (*slot.activeProgressBars)[0] = c.maxLife;
        slot.activeLawaResistancePercent = c.lavaResistance;
        slot.activeGasRersistancePercent = c.gasResistance;
        RuvOruz::updateBackpackAndCheckMineral(c.cell);
        EXPECT_EQ((*slot.activeProgressBars)[0], c.maxLife - c.lost) << int(c.cell);
    }
    EXPECT_EQ(slot.getStatsFor(int(StatisticsType::mission_lawa)), 1);

    hud->calls.clear();
    hud->messages.clear();
    RuvOruz::lostLife(1.5f, "");
    EXPECT_TRUE(hud->messages.empty()) << "less than one whole point is no hit";
    EXPECT_FALSE(hud->called("hit"));

    (*slot.maxProgressBars)[0] = 200;
    (*slot.activeProgressBars)[0] = 60;
    RuvOruz::lostLife(50, "boom");
    EXPECT_EQ((*slot.activeProgressBars)[0], 30.f);
    EXPECT_EQ(hud->messages.back(), "-30 boom");
    EXPECT_EQ(hud->tutorials, std::vector<TutorialType>{TutorialType::TUTORIAL_LOW_LIFE});
}

TEST_F(RuvOruzMoney, PendingPurchaseMoneyIsPaidOnceAndLeavesOnlyAfterTheSlotIsSaved) {
    auto& facade = makeFacade();
    loadScene(1);
    facade.grantPurchasedMoney(50'000);
    facade.grantPurchasedMoney(50'000);
    EXPECT_EQ(KVO::settingsGet(RuvOruz::PENDING_PURCHASE_MONEY_KEY, ""), "100000");

    GameSaveData& slot = playNewGame(facade);
    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "savedGames1";
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(slot.activeMoney, 101'000);
    EXPECT_EQ(facade.getPendingPurchaseMoney(), 100'000) << "kept until the slot holds it";
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(slot.activeMoney, 101'000) << "never paid twice";

    facade.grantPurchasedMoney(7);
    EXPECT_EQ(slot.activeMoney, 101'007) << "in a running game a grant is paid at once";
    files->failWritesTo.clear();
    facade.forceSave();
    EXPECT_EQ(KVO::settingsGet(RuvOruz::PENDING_PURCHASE_MONEY_KEY, "gone"), "gone");

    KVOPrefs::store().setString(RuvOruz::PENDING_PURCHASE_MONEY_KEY, "lots");
    EXPECT_EQ(facade.getPendingPurchaseMoney(), 0);
}

// Diamonds are 32-bit: a change is added in 32 bits, and a sum that comes out negative is 0.
TEST_F(RuvOruzMoney, ADiamondSumBeyondTheRangeIsZeroNotNegative) {
    makeFacade();
    for (auto [held, added, left] : {std::tuple{2'000'000'000, std::int64_t(500'000'000), 0},
                                     std::tuple{2'000'000'000, std::int64_t(147'483'647), 2'147'483'647},
                                     std::tuple{5, -(std::int64_t(1) << 32) - 6, 0}}) {
        RuvOruz::cf()->activeCoins = held;
        RuvOruz::addDiamonds(added, EventSpendOn::Earn_BoughtPackage);
        EXPECT_EQ(RuvOruz::getDiamonds(), left) << held << " + " << added;
    }
}

// A new game started in the state in place (the world choice, the pause panel's restart) replaces the game that
// pending money was paid into; while that payment was never saved, the money is still owed to the new game.
TEST_F(RuvOruzMoney, PendingMoneyPaidIntoAnUnsavedGameIsPaidIntoTheGameThatReplacesIt) {
    auto& facade = makeFacade();
    loadScene(1);
    facade.grantPurchasedMoney(50'000);
    GameSaveData& slot = playNewGame(facade);
    testing_support::ExpectLog failures("Save failed");
    // The second failure asks for the warning dialog, which cannot be made without the game's content.
    const testing_support::ExpectLog noTemplate("Add template for: " + std::string(DialogUtils::dialogName));
    files->failWritesTo = "savedGames1";
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(slot.activeMoney, 51'000);

    facade.forceSaveWithOldFiles();
    facade.activeSaveSlot = -1;
    loadScene(1);
    facade.activeSaveSlot = 1;
    facade.restartGame(0);
    loadScene(2);
    files->failWritesTo.clear();
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000);
    EXPECT_EQ(facade.getPendingPurchaseMoney(), 0);
    restart().activeSaveSlot = 1;
    RuvOruz::get()->loadGame();
    EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000) << "the slot holds it";
}

// The slot's own write settles the money it holds; a configuration that failed beside it changes nothing.
TEST_F(RuvOruzMoney, PendingMoneyIsSettledByTheSlotWriteEvenWhenTheConfigurationFails) {
    auto& facade = makeFacade();
    loadScene(1);
    facade.grantPurchasedMoney(50'000);
    playNewGame(facade);
    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "config";
    RuvOruz::cf()->activeCoins = 3;
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(facade.getPendingPurchaseMoney(), 0);
    EXPECT_EQ(facade.saveSchedule.failuresInARow, 1) << "the attempt still failed";

    files->failWritesTo.clear();
    auto& next = restart();
    playSlotOneAgain(next);
    EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000) << "paid once";
}

// A slot change that finds no game puts the running game back, together with the money paid into it.
TEST_F(RuvOruzMoney, AFailedSlotChangeKeepsTheMoneyPaidIntoTheGameItPutsBack) {
    auto& facade = makeFacade();
    loadScene(1);
    facade.grantPurchasedMoney(50'000);
    playNewGame(facade);
    testing_support::ExpectLog failures("Save failed");
    files->failWritesTo = "savedGames1";
    facade.applyPendingPurchaseMoney();
    ASSERT_FALSE(facade.tryLoadSlot(3));
    facade.applyPendingPurchaseMoney();
    EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000) << "never paid twice";
}

// Before a slot file is written with purchase money, the preferences name it; a slot written without that mark
// could not be told at the next start from one that lacks the money, so it is not written.
TEST_F(RuvOruzMoney, NoSlotIsWrittenWithPurchaseMoneyWhoseMarkCannotBeKept) {
    RuvOruz& facade = playAfterMoneyBoughtInTheMenu();
    {
        const testing_support::ExpectLog failures("Save failed");
        const testing_support::ExpectLog unsaved("Preferences not saved");
        files->failWritesTo = KVOPrefs::fileName;
        facade.applyPendingPurchaseMoney();
        EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000);
        EXPECT_FALSE(std::filesystem::exists(slotFile(1)));
        EXPECT_EQ(facade.saveSchedule.failuresInARow, 1);
    }
    files->failWritesTo.clear();
    facade.forceSave();
    EXPECT_TRUE(std::filesystem::exists(slotFile(1)));
    EXPECT_EQ(facade.getPendingPurchaseMoney(), 0);
    EXPECT_FALSE(KVOPrefs::store().has(RuvOruz::PAID_PURCHASE_MONEY_KEY));
}

// The settling write after the slot's can fail too: the preferences on the disk then still claim the money beside
// the mark of that slot file, so no later save replaces that file before the settling is written.
TEST_F(RuvOruzMoney, AnUnwrittenSettlingKeepsTheSlotFileTheMarkNames) {
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    RuvOruz& facade = playAfterMoneyBoughtInTheMenu();
    {
        const testing_support::ExpectLog failures("Save failed");
        const testing_support::ExpectLog unsaved("Preferences not saved");
        files->failWritesTo = KVOPrefs::fileName;
        files->failAfterWrites = 1;
        facade.applyPendingPurchaseMoney();
        const std::string written = bytesOf(slotFile(1));
        ASSERT_FALSE(written.empty());
        (*RuvOruz::game()->activeProgressBars)[0] = 12;
        facade.forceSave();
        EXPECT_TRUE(bytesOf(slotFile(1)) == written) << "the slot file the mark names is kept";
    }
    files->failWritesTo.clear();
    // A new process on the files as they are.
    facade.object().destroy();
    frame();
    KVOPrefs::install(files, dataFolder / KVOPrefs::fileName);
    ASSERT_EQ(RuvOruz::pendingPurchaseMoney(), 50'000);
    auto& next = makeFacade();
    playSlotOneAgain(next);
    EXPECT_EQ(RuvOruz::game()->activeMoney, 51'000) << "paid once";
    EXPECT_EQ(next.getPendingPurchaseMoney(), 0);
}

// A write of the configuration alone (the sound switch, say) while a paid change waits for its save would put the
// diamonds a save ahead of the slot that keeps what they paid for: it waits for that save, which writes the slot
// first.
TEST_F(RuvOruzMoney, AConfigurationWriteOfItsOwnWaitsForTheSaveAPaidChangeAskedFor) {
    auto& facade = makeFacade();
    GameSaveData& game = playNewGame(facade);
    RuvOruz::cf()->activeCoins = 10;
    facade.forceSave();
    // A refill paid in diamonds, which the slot keeps.
    RuvOruz::addDiamonds(-5, EventSpendOn::Spend_Life);
    (*game.activeProgressBars)[0] = 123;
    facade.saveConfig();
    // The process stops before the save it asked for.
    files->stopped = true;
    facade.object().destroy();
    frame();
    files->stopped = false;
    auto& next = makeFacade();
    next.activeSaveSlot = 1;
    next.loadGame();
    ASSERT_NE(RuvOruz::game(), nullptr);
    EXPECT_EQ(RuvOruz::getDiamonds(), 10) << "not paid";
    EXPECT_NE((*RuvOruz::game()->activeProgressBars)[0], 123.f) << "not kept";
}
