/*
 * Checks the reward dialog: what it grants and shows, how it stops and restores time, how an ad
 * doubles its gifts and how often the daily gift comes. Gifts go in through one of the show calls,
 * which either grant them or only display what was granted elsewhere; the tests then compare the
 * save and the diamonds with values read beforehand. The same panel serves from one show to the
 * next, so a test with several cases closes it before going on. Later cases also depend on the
 * time scale and the stored ad record, which are set anew where they matter.
 */
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/rewards/GlobalRewardBtnScript.h"
#include "game/state/EventSpendOn.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "services/ads/AdvertiseUtils.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using screens_test::ScreensFixture;

struct Reward : ScreensFixture {
    // Hands back the panel already on screen if there is one, which lets shownCells() and the
    // tests reach the same object without passing it around.
    RewardAchieveGUI* dialog() { return RewardAchieveGUI::create(); }

    /// The amount and icon of every cell the player sees, in order.
    std::vector<std::pair<std::string, std::string>> shownCells() {
        std::vector<std::pair<std::string, std::string>> cells;
        RewardAchieveGUI* panel = dialog();
        for (int i = 0; i < panel->getCountOfGrid(); ++i) {
            platform::SceneObject* cell = panel->getObjectAt(i);
            // A grid position may have no object or an inactive one. Both are skipped, so the
            // result can be shorter than getCountOfGrid().
            if (!cell || !cell->activeInHierarchy()) continue;
            auto* script = cell->get<GlobalRewardBtnScript>();
            cells.emplace_back(script->tvCount->text, script->icoSprite->sprite.name);
        }
        return cells;
    }
    // The default icon is the one for diamonds, so gifts of REWARD_COINS can leave it out; other
    // kinds must name theirs.
    static GlobalRewardItems item(RewardType type, std::int64_t amount, std::string icon = "diament") {
        return GlobalRewardItems::create(amount, std::move(icon), type);
    }
    // The kind is the number of a RewardType from 0 to 5. The counts must be present, so this must
    // not be called once activeAction has been reset.
    std::int16_t itemCount(int kind) const { return (*save->activeAction)[std::size_t(kind)]; }
    // Statistics 44 to 49 count the items gained, one for each kind: the teleport, kind 2, is
    // counted in 46.
    std::int64_t gained(int kind) const { return save->getStatsFor(44 + kind); }
};

} // namespace

TEST_F(Reward, EveryKindIsGrantedAndShownWithItsIcon) {
    struct Case {
        RewardType type;
        std::int64_t amount;
        const char* icon;
        const char* sprite;
        const char* shown;
    };
    // The number in an icon key is not the kind: the teleport is kind 2 but has the key action_4.
    // Large sums are shortened, so 350000 is shown as 350K.
    const std::vector<Case> cases = {
        {RewardType::REWARD_ACTION_LIFE, 2, "action_2", "icons/item_medkit", "2"},
        {RewardType::REWARD_ACTION_FUEL, 1, "action_11", "icons/item_fuel", "1"},
        {RewardType::REWARD_ACTION_TELEPORT, 5, "action_4", "icons/item_teleport", "5"},
        {RewardType::REWARD_ACTION_DYNAMITE, 3, "action_1", "icons/item_bomb_small", "3"},
        {RewardType::REWARD_ACTION_BOMB, 1, "action_0", "icons/item_bomb_huge", "1"},
        {RewardType::REWARD_ACTION_HOLDER_WOOD, 4, "action_5", "icons/item_wooden_holder", "4"},
        {RewardType::REWARD_COINS, 25, "diament", "ui/diamond_small", "25"},
        {RewardType::REWARD_MONEY, 350000, "ico_money", "ui/coin", "350K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        const int kind = int(c.type);
        const std::int64_t diamonds = RuvOruz::getDiamonds(), money = save->activeMoney;
        // Only kinds 0 to 5 have a place among the item counts. Diamonds and money lie beyond it,
        // so their reads are skipped and replaced by zero.
        const std::int16_t count = kind < 6 ? itemCount(kind) : 0;
        const std::int64_t stat = kind < 6 ? gained(kind) : 0;

        RewardAchieveGUI* panel =
            dialog()->onShowWithItem(EventSpendOn::Earn_AdsReward, item(c.type, c.amount, c.icon), false);
        advance(0.2f);
        EXPECT_TRUE(panel->object().activeSelf());
        // Showing the dialog stops the game's time; the panel holds it at zero while it is open.
        EXPECT_EQ(timeScale(), 0.f);
        EXPECT_EQ(shownCells(), (std::vector<std::pair<std::string, std::string>>{{c.shown, c.sprite}}));
        // Both balances are compared in each case, so a gift paid into the wrong one, or an item
        // that also pays money, is noticed.
        EXPECT_EQ(RuvOruz::getDiamonds() - diamonds, c.type == RewardType::REWARD_COINS ? c.amount : 0);
        EXPECT_EQ(save->activeMoney - money, c.type == RewardType::REWARD_MONEY ? c.amount : 0);
        if (kind < 6) {
            EXPECT_EQ(itemCount(kind), count + c.amount);
            EXPECT_EQ(gained(kind), stat + 1) << "one more item gained, whatever the amount";
        }
        // The panel is closed before the next case, because gifts shown over an open panel can be
        // added to its list and the cells would no longer match.
        click(panel->object().findChild("MainUIPanel/Buttons/OK"));
        EXPECT_FALSE(panel->object().activeSelf());
    }
}

// A game scene's opener resumes from its callback; a dialog opened with none, as a purchase granted in the main
// menu is, gives back the time scale it found, whichever way it closes and however many gifts it gathered.
TEST_F(Reward, ClosingGivesBackTheTimeScaleItFoundUnlessItsOpenerAnswers) {
    struct Case {
        const char* name;
        float before;
        bool openerAnswers;
        const char* button;
        float after;
    };
    // Without an opener the scale after closing equals the one before. With an opener it stays at
    // zero, because resuming is left to the callback, and the callback here only counts.
    const std::vector<Case> cases = {
        {"no opener, by OK", 1, false, "MainUIPanel/Buttons/OK", 1},
        {"no opener, by the cross", 1, false, "MainUIPanel/Close", 1},
        {"no opener, over a paused shop", 0, false, "MainUIPanel/Buttons/OK", 0},
        {"an opener that resumes", 1, true, "MainUIPanel/Buttons/OK", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVOUtils::updateTime(c.before);
        int answered = 0;
        RewardAchieveGUI* panel = dialog()->onShowAlreadyGranted(EventSpendOn::Earn_BoughtPackage,
                                                                 {item(RewardType::REWARD_COINS, 80)}, false);
        if (c.openerAnswers) panel->setDelegate([&answered](int, KVODialogButtonType) { ++answered; });
        EXPECT_EQ(timeScale(), 0.f);
        // This second show finds the scale already at zero. If it recorded that value over the
        // first one, the cases that began at 1 would end at 0 and the game would stay stopped.
        panel->onShowAlreadyGranted(EventSpendOn::Earn_BoughtPackage, {item(RewardType::REWARD_COINS, 20)}, false);
        advance(0.2f);
        ASSERT_NE(panel->object().findChild(c.button), nullptr);
        click(panel->object().findChild(c.button));
        EXPECT_FALSE(panel->object().activeSelf());
        EXPECT_EQ(timeScale(), c.after);
        // Two shows were gathered into one panel, yet the opener is answered once, for the single
        // close.
        EXPECT_EQ(answered, c.openerAnswers ? 1 : 0);
        // A second round from a scale of zero: a 1 kept from the first round would be given back
        // here and set a paused game running.
        KVOUtils::updateTime(0);
        dialog()->onShowAlreadyGranted(EventSpendOn::Earn_BoughtPackage, {item(RewardType::REWARD_COINS, 5)}, false);
        dialog()->onClickClose();
        EXPECT_EQ(timeScale(), 0.f) << "the next show finds its own time scale";
    }
}

TEST_F(Reward, AnItemWithoutTheSlotsCountsIsShownButNotGranted) {
    // Takes the item counts away altogether. The grant must then be left out and must not create
    // counts of its own, while the cell still appears.
    save->activeAction.reset();
    dialog()->onShowWithItem(EventSpendOn::Earn_ClaimedReward, item(RewardType::REWARD_ACTION_TELEPORT, 5, "action_4"),
                             false);
    advance(0.2f);
    EXPECT_EQ(shownCells().size(), 1u);
    EXPECT_FALSE(save->activeAction.has_value());
}

TEST_F(Reward, AnAdDoublesTheGiftsOnceWhateverItsEnding) {
    struct Case {
        const char* name;
        // An empty value means that the ad's callback is never called, which differs from false,
        // where it is called and reports a skipped ad.
        std::optional<bool> watched;
        int times;
    };
    const std::vector<Case> cases = {{"watched", true, 2}, {"skipped", false, 1}, {"never answered", std::nullopt, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case left behind: its ad request, which would upset the count
        // of one below, and the stored record of doublings, which would carry on from the earlier
        // number.
        ads->pendingRewards.clear();
        KVOPrefs::store().remove(AdvertiseUtils::ADS_DOUBLE_YOUR_REWART);
        const std::int64_t diamonds = RuvOruz::getDiamonds(), money = save->activeMoney;
        const std::vector<GlobalRewardItems> gifts = {item(RewardType::REWARD_COINS, 10),
                                                      item(RewardType::REWARD_MONEY, 200000, "ico_money")};
        RewardAchieveGUI* panel = dialog()->onShowWithItems(EventSpendOn::Earn_ClaimedReward, gifts, true);
        advance(0.2f);
        EXPECT_EQ(panel->doubleableCount, 2);

        // The second click comes before the ad has answered, so the offer must be used up by the
        // click itself and not by the reward.
        panel->onClickedDoubleReward();
        panel->onClickedDoubleReward();
        ASSERT_EQ(ads->pendingRewards.size(), 1u) << "the offer is taken once";
        EXPECT_FALSE(panel->btnAds->activeSelf());
        // Tests whether there is an answer, not what it is, so the skipped case still calls back
        // with false.
        if (c.watched) ads->pendingRewards[0](*c.watched);
        advance(0.2f);

        // The gifts are granted once on showing and once more after a watched ad: 10 + 10 diamonds
        // and 200000 + 200000 money. The cells grow to 20 and 400K and no new ones are added.
        EXPECT_EQ(RuvOruz::getDiamonds() - diamonds, 10 * c.times);
        EXPECT_EQ(save->activeMoney - money, 200000 * c.times);
        const std::string shownMoney = c.times == 2 ? "400K" : "200K";
        const std::string shownDiamonds = c.times == 2 ? "20" : "10";
        EXPECT_EQ(shownCells(), (std::vector<std::pair<std::string, std::string>>{{shownDiamonds, "ui/diamond_small"},
                                                                                  {shownMoney, "ui/coin"}}));
        EXPECT_EQ(KVOPrefs::store().getString(AdvertiseUtils::ADS_DOUBLE_YOUR_REWART, "").ends_with("|1"), c.times == 2)
            << "the day's doubling cap counts only a watched ad";
        EXPECT_FALSE(panel->allowsDoubleByAds);
        panel->onClickClose();
    }
}

TEST_F(Reward, APurchaseShownOverAnOpenRewardIsAppendedAndNeverDoubled) {
    RewardAchieveGUI* panel = dialog()->onShowWithItems(
        EventSpendOn::Earn_ClaimedReward, {item(RewardType::REWARD_ACTION_TELEPORT, 5, "action_4")}, true);
    // Read before the purchase is shown, so any diamonds granted by the dialog would appear as a
    // difference.
    const std::int64_t diamonds = RuvOruz::getDiamonds();
    panel->onShowAlreadyGranted(EventSpendOn::Earn_BoughtPackage, {item(RewardType::REWARD_COINS, 250)}, false);
    advance(0.2f);
    EXPECT_EQ(shownCells().size(), 2u);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds) << "the purchase was granted by the store, not by the dialog";
    // The purchase passes false for doubling, but the open reward keeps its own permission, its
    // count of one gift to double and its event.
    EXPECT_TRUE(panel->allowsDoubleByAds);
    EXPECT_EQ(panel->doubleableCount, 1);
    EXPECT_EQ(panel->eventSpendOn, EventSpendOn::Earn_ClaimedReward);

    // Index 2 is the teleport, the only gift that the ad may double: 5 more arrive, while the 250
    // diamonds stay as they were.
    const std::int16_t teleports = (*save->activeAction)[2];
    panel->onClickedDoubleReward();
    ads->pendingRewards.at(0)(true);
    EXPECT_EQ((*save->activeAction)[2], teleports + 5);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds) << "the appended pack is not doubled";
}

TEST_F(Reward, TheDailyGiftComesOncePerDayAndNotOnTheFirstOpen) {
    int finished = 0;
    auto finish = [&finished] { ++finished; };

    // On the first open no panel is made and the callback runs at once, so the start sequence goes
    // on. The flag is static and is cleared again for the rest of the test.
    KVOConst::isFirstOpen = true;
    RewardAchieveGUI::onShowRandomDailyReward(finish);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(KVO::findUI(RewardAchieveGUI::panelName), nullptr);
    KVOConst::isFirstOpen = false;

    const std::int64_t diamonds = RuvOruz::getDiamonds(), money = save->activeMoney;
    RewardAchieveGUI::onShowRandomDailyReward(finish);
    RewardAchieveGUI* panel = dialog();
    advance(0.2f);
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_EQ(finished, 1) << "the start sequence waits for the dialog";
    EXPECT_GE(panel->itemsToShow.size(), 1u);
    EXPECT_LE(panel->itemsToShow.size(), 3u);
    EXPECT_TRUE(panel->allowsDoubleByAds);
    // The gift is random, so the check accepts a rise in diamonds or money, or any of the six item
    // counters 44 to 49 above zero.
    EXPECT_TRUE(RuvOruz::getDiamonds() > diamonds || save->activeMoney > money ||
                save->getStatsFor(44) + save->getStatsFor(45) + save->getStatsFor(46) + save->getStatsFor(47) +
                        save->getStatsFor(48) + save->getStatsFor(49) >
                    0)
        << "the gift was granted";
    click(panel->object().findChild("MainUIPanel/Close"));
    EXPECT_EQ(finished, 2);

    // The same day again: nothing is shown, so the callback runs at once, as on the first open.
    RewardAchieveGUI::onShowRandomDailyReward(finish);
    EXPECT_EQ(finished, 3) << "one gift a day";
    EXPECT_FALSE(panel->object().activeSelf());

    // After 24 hours a new gift is due. The panel is open again and has not been closed, so the
    // callback count stays at 3.
    clock->advance(24LL * 3600 * 1000);
    RewardAchieveGUI::onShowRandomDailyReward(finish);
    EXPECT_TRUE(panel->object().activeSelf()) << "a new day brings a new gift";
    EXPECT_EQ(finished, 3);
}
