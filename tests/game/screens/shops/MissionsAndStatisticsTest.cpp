/*
 * Checks the mission list and the statistics list of the player panel against values written
 * straight into the save slot. A test sets totals and discoveries first, then opens the panel,
 * because the lists are built from the slot when shown. It then reads texts and visibility from
 * the rows or presses their buttons, and looks for the effects in the slot and in the rewards,
 * events and sounds the fixture's scene recorded. Helpers find the row that shows a mission, or
 * bind a pool row to one that the list may not be showing.
 */
#include "game/screens/shops/MissionsActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/StatisticsButtonScript.h"
#include "game/screens/shops/StatisticsPanelActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "tests/game/screens/shops/ShopsFixture.h"

using namespace shops_test;

namespace {

// Call open() before any helper that reaches a tab: panel is null until then, and the casts are
// dereferenced without a check.
struct ShopMissions : ShopsFixture {
    UserPanelActions* panel = nullptr;

    void open() {
        panel = UserPanelActions::create();
        panel->onShow();
    }
    MissionsActions& missions() {
        return *dynamic_cast<MissionsActions*>(panel->getTab(UserPanelActions::MISSIONS_TAB));
    }
    StatisticsPanelActions& statistics() {
        return *dynamic_cast<StatisticsPanelActions*>(panel->getTab(UserPanelActions::STATISTICS_TAB));
    }
    /// The list row now showing this mission.
    platform::SceneObject* rowOf(int type) {
        // Pool entries may be empty or inactive, and an inactive row can still carry the id of a
        // mission it showed before, so both are passed over. The result is null when no active row
        // shows the mission, so callers assert on it.
        for (auto& ref : missions().gridPanel->objectList)
            if (auto* row = ref.get(); row && row->object().activeSelf() && row->btnID == type) return &row->object();
        return nullptr;
    }
    // Returns a reference into the slot, so tests assign through it. It changes only the total;
    // discovery is set separately with discover().
    std::int16_t& found(int type) { return (*slot().activeTotalMinerals)[std::size_t(type)]; }
    /// A row of the list's pool, bound to the mission as the list binds it.
    platform::SceneObject& bound(int type) {
        // Binding directly reaches missions that lie far down the list without scrolling. Each
        // call asks for row 3 again, so an earlier result should not be used after binding another
        // mission.
        KVOButtonBaseScript* row = missions().getObjectAt(3);
        row->initAs(type, &missions());
        row->refresh();
        return row->object();
    }
};

// One piece meets the first goal of a mineral mission, so 3 and 7 are claimable and lead in rising
// order. The others follow from the highest id down: 36, 35 and so on to 0, without 3 and 7.
TEST_F(ShopMissions, ClaimableMissionsComeFirstThenTheRestFromTheTop) {
    discover({3, 7});
    found(3) = 1;
    found(7) = 1;
    open();
    const auto& order = missions().objArray;
    ASSERT_EQ(order.size(), 37u) << "29 minerals, depth, gold and six treasures of the grass world";
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{3, 7, 36, 35}));
    EXPECT_EQ(order.back(), 0);
    EXPECT_EQ(panel->getOpenedTab(), 3) << "the panel opens on the claimable missions";
}

TEST_F(ShopMissions, ProgressReadsHaveOverNeedAndGoldInMoney) {
    discover({3});
    found(3) = 3;
    // With one level passed, the goal for mineral 3 rises from 1 to 5, so three pieces read 3/5.
    Config::setPassedMissionForType(slot(), MissionType(3), 1);
    slot().activeMoney = 12'000;
    // The label stands alone, outside any panel: the checker both writes the progress text into it
    // and returns whether the goal is reached. Gold is compared with the money held now, so 12,000
    // against 10,000 is complete.
    platform::Label label;
    MissionsButtonScript::canCloseTaskChecker(&label, MissionType(3));
    EXPECT_EQ(label.text, "3/5");
    EXPECT_TRUE(MissionsButtonScript::canCloseTaskChecker(&label, MissionType::mission_gold));
    EXPECT_EQ(label.text, "12000/10000");
}

TEST_F(ShopMissions, AReachedLevelIsClaimedOnceThroughItsMark) {
    // A depth of 15 passes the first goal of 10 but not the second of 100, so exactly one level
    // can be claimed. Mission 29 is the depth mission.
    slot().totalHeight = 15;
    open();
    panel->openTab(3);
    platform::SceneObject* row = rowOf(29);
    ASSERT_NE(row, nullptr);
    auto& level0 = child(*row, "Level0");
    EXPECT_EQ(text(level0, "Open/Title"), "LvL 1");
    EXPECT_EQ(text(level0, "Open/Progress"), "15/10");
    ASSERT_TRUE(shown(level0, "Open/Ok/Claim")) << "the claim button sits under the claim mark";
    EXPECT_TRUE(shown(child(*row, "Level1"), "Hide")) << "level 2 is not yet available";

    click(level0, "Open/Ok/Claim");
    EXPECT_EQ(Config::getNextMissionForType(slot(), MissionType::mission_deep), 1);
    ASSERT_EQ(scene->rewards.size(), 1u);
    EXPECT_EQ(scene->count("rewards claimed_reward"), 1);
    EXPECT_EQ(scene->sounds.back(), "mission_success");
    // Calls the handler directly, past the button, to show that the claim is guarded by the
    // recorded state and not only by hiding the mark.
    level0.get<MissionsButtonScript>()->onFinishMission();
    EXPECT_EQ(scene->rewards.size(), 1u) << "claimed once";

    EXPECT_NE(missions().objArray.front(), 29) << "no longer claimable, it leaves the top";
    // Once claimed, the mission drops from the head of the list and may have no active row, so it
    // is bound to a pool row instead of being searched for with rowOf.
    row = &bound(29);
    EXPECT_TRUE(shown(child(*row, "Level0"), "Closed"));
    EXPECT_TRUE(shown(child(*row, "Level0"), "Next"));
    EXPECT_EQ(text(child(*row, "Level1"), "Open/Progress"), "15/100");
    EXPECT_FALSE(shown(child(*row, "Level1"), "Open/Ok"));
}

TEST_F(ShopMissions, AMineralMissionStaysLockedUntilTheMineralIsKnown) {
    open();
    panel->openTab(3);
    // Mission 0 is sorted last among the 37, so it is bound to a row directly.
    platform::SceneObject* row = &bound(0);
    EXPECT_TRUE(shown(child(*row, "Level0"), "Hide/Lock"));
    EXPECT_FALSE(shown(child(*row, "Level0"), "Open"));
    discover({0});
    found(0) = 1;
    // Bound a second time because the row has to read the new discovery and total; changing the
    // slot alone does not redraw it.
    row = &bound(0);
    EXPECT_TRUE(shown(child(*row, "Level0"), "Open/Ok/Claim")) << "one piece found in this slot";
    EXPECT_EQ(text(child(*row, "Level0"), "Open/Progress"), "1/1");
}

TEST_F(ShopMissions, StatisticsListEveryTotalOfTheWorld) {
    slot().totalHeight = 321;
    slot().totalMoney = 1'234'567;
    // These totals are indexed by id minus 39, so id 42 is entry 3. Its value is kept in
    // thousandths: 12,345 is shown as 12.
    slot().activeTotalStats = std::vector<std::int64_t>(50);
    (*slot().activeTotalStats)[42 - 39] = 12'345;
    (*slot().activePartsLevels) = std::vector<std::uint8_t>{3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    discover({1});
    found(1) = 4;
    open();
    panel->openTab(UserPanelActions::STATISTICS_TAB);
    EXPECT_EQ(statistics().getCountOfGrid(), 50);
    const auto& ids = StatisticsPanelActions::IDS_WORLD_1;
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 9), (std::vector<int>{29, 30, 37, 38, 39, 40, 41, 43, 42}));
    EXPECT_EQ(StatisticsPanelActions::IDS_WORLD_2.size(), 41u);

    // Builds a bare cell with the three parts the script writes to. The pointers have to be set
    // before initAs, which fills them in for the given id.
    const auto cellFor = [&](int id) -> platform::SceneObject& {
        auto& cell = platform::SceneObject::create("Cell");
        auto& script = cell.add<StatisticsButtonScript>();
        for (const char* name : {"Icon", "Name", "Count"}) {
            auto& part = platform::SceneObject::create(name, &cell);
            if (std::string_view(name) == "Icon")
                script.mineralSprite = &part.add<platform::UISprite>();
            else
                (std::string_view(name) == "Name" ? script.tvName : script.tvCounter) = &part.add<platform::Label>();
        }
        script.initAs(id, nullptr);
        return cell;
    };
    EXPECT_EQ(text(cellFor(29), "Count"), "321");
    // Large totals are cut to whole thousands, not rounded: 1,234,567 reads 1234K and not 1235K.
    EXPECT_EQ(text(cellFor(30), "Count"), "1234K");
    EXPECT_EQ(text(cellFor(42), "Count"), "12") << "fuel in whole units";
    // The part levels set above are 3, 2 and 1 with the rest at zero, which makes 6.
    EXPECT_EQ(text(cellFor(38), "Count"), "6") << "the sum of the part levels";
    auto& known = cellFor(1);
    EXPECT_EQ(text(known, "Count"), "4");
    EXPECT_EQ(child(known, "Name").get<platform::Label>()->color, platform::Color::white());
    // Mineral 2 was never discovered, so its count stays empty, and the name, icon and colour must
    // all give way to the unknown look.
    auto& unknown = cellFor(2);
    EXPECT_EQ(text(unknown, "Count"), "");
    EXPECT_EQ(text(unknown, "Name"), KVOLoc::Get("dialog_unknown"));
    EXPECT_EQ(child(unknown, "Icon").get<platform::UISprite>()->spriteName(), "ui/mineral_unknown");
    EXPECT_NE(child(unknown, "Name").get<platform::Label>()->color, platform::Color::white());

    // The id list is chosen by the slot's world when asked, so the count changes from 50 to 41
    // without reopening the panel.
    slot().worldTypeID = 2;
    EXPECT_EQ(statistics().getCountOfGrid(), 41);
}

TEST_F(ShopMissions, TheDiamondsForAnAdFollowTheDailyCap) {
    ads->rewardReady = true;
    open();
    panel->openTab(UserPanelActions::STATISTICS_TAB);
    auto& view = statistics().object();
    ASSERT_TRUE(shown(view, "Header/Ads"));
    EXPECT_EQ(text(view, "Header/Ads/Caption"), "Watch a video +10");
    // Each pass asserts that the button is still offered before pressing it, so a cap below five
    // fails here, and a cap above five fails on the check after the loop.
    for (int watched = 0; watched < 5; ++watched) {
        ASSERT_TRUE(shown(view, "Header/Ads")) << watched;
        click(view, "Header/Ads");
    }
    EXPECT_EQ(scene->rewards.size(), 5u);
    EXPECT_EQ(scene->rewards[0][0].toAdd, 10);
    EXPECT_FALSE(shown(view, "Header/Ads")) << "five a day";
    KVOConst::isInternetConnection = false;
    statistics().onShowUpdate();
    EXPECT_FALSE(shown(view, "Header/Ads"));
}

} // namespace
