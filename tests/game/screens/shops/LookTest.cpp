/*
 * Opens the shop, the player panel and their dialogs at two window sizes and measures the boxes
 * that the layout gives them. The fixture's constructor sizes the window, builds an offscreen
 * renderer, fonts and camera, and fills the save slot with mid-game values, so a test body starts
 * from a populated world and changes only what it needs. A test then creates a panel, shows it and
 * either compares boxes through the small geometry helpers or hands the panel to the shared
 * shooting step. That step lets frames pass, checks the labels, renders, and saves a picture when
 * a folder is set.
 */
#include "framework/localization/KVOFontMgr.h"
#include "game/screens/shops/AllShops.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "tests/game/screens/shops/ShopsFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace shops_test;

namespace {

/// The shops drawn at a window size as a player finds them in the middle of a game: every visible text fits its
/// box, and with MULVER_SHOTS set each screen is written there as a picture.
struct ShopLook : ShopsFixture, testing::WithParamInterface<std::pair<int, int>> {
    platform::Renderer renderer;

    // The window size is set before the camera and before a test creates its panels, and the
    // offscreen target is made with the same numbers, so measured boxes and saved pictures belong
    // to one size.
    ShopLook() {
        const auto [width, height] = GetParam();
        platform::UIRoot::setScreenSize(width, height);
        // Drawn only when a picture is taken: drawing every frame at full size would cost minutes.
        renderer.createOffscreen(width, height);
        platform::SceneObject::create("Fonts").add<KVOFontMgr>();
        auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
        camera.projection = platform::CameraProjection::Pixels;
        camera.background = platform::Color::rgb(0x62b83a);
        midGame();
    }

    // Runs inside the constructor, so a test body can still replace any of these values before it
    // opens a panel, as the dialog test does with activeMoney. 48,250 money is above the first
    // gold goal of 10,000, which gives the mission tests at least one claimable card.
    void midGame() {
        ads->rewardReady = true;
        slot().activeMoney = 48'250;
        slot().totalMoney = 1'234'567;
        slot().totalHeight = 142;
        config().activeCoins = 37;
        *slot().activePartsLevels = {3, 2, 4, 1, 2, 0, 1, 0, 0, 9};
        (*slot().activeProgressBars) = {64, 42};
        discover({0, 1, 2, 3, 5, 8, 31});
        // Held amounts differ by type so that rows can be told apart: type 0 gets 2 pieces and
        // type 8 gets 10. Type 31 is discovered and has a lifetime total below, but is given no
        // held pieces here.
        for (int type : {0, 1, 2, 3, 5, 8}) (*slot().activeMinerals)[std::size_t(type)] = std::int16_t(type + 2);
        for (int type : {0, 1, 2, 3, 5, 8, 31}) (*slot().activeTotalMinerals)[std::size_t(type)] = 12;
        (*slot().activeTotalMinerals)[2] = 160;
        *slot().activeAction = {3, 1, 0, 5, 2, 7};
        slot().setActionAsActive(ActionButtonType::BombSmall);
        slot().setActionAsActive(ActionButtonType::MedKit);
    }

    // The panel must already be shown. Its labels are checked after 40 frames, and the name serves
    // both in failure messages and in the picture's file name, so it should be unique among the
    // calls.
    void shoot(KVOGuiPanelInterface& panel, const std::string& name) {
        frames(40);
        for (auto* label : panel.object().getAllInChildren<platform::Label>()) {
            // An empty label has nothing to lay out and is skipped. The fit and raw key checks
            // below cover each remaining label found, while the size check is only for those
            // active in the hierarchy.
            if (label->text.empty()) continue;
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << name << ": " << label->object().name() << " \"" << label->text << "\"";
            if (label->object().activeInHierarchy()) {
                // Text may shrink to fit its box, but not below four fifths of its nominal size. A
                // font size of 24 at a pixel scale of 1 gives 19.2, cut to 19, so 19 pixels pass
                // and 18 fail.
                EXPECT_GE(layout.pixelSize, int(0.8f * label->fontSize * label->pixelScale()))
                    << name << ": " << label->object().name() << " is shrunk out of reading: " << label->text;
            }
            // Localization keys such as dialog_unknown contain an underscore, so one left in a
            // label is taken as a key that was never translated. Shown text must therefore not use
            // underscores of its own.
            EXPECT_EQ(label->text.find('_'), std::string::npos) << name << ": a raw key " << label->text;
        }
        renderer.render();
        // getenv returns null when the variable is unset, and then no file is written. The window
        // width ends the name, as in shops-pay-1024.png, which keeps the two sizes from
        // overwriting each other; two sizes with the same width would collide.
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) /
                                ("shops-" + name + "-" + std::to_string(GetParam().first) + ".png"));
    }
};

// The object must carry a Widget, because the pointer is dereferenced without a check.
platform::Rect box(const platform::SceneObject& object) { return object.get<platform::Widget>()->worldRect(); }

/// At least `gap` root units of air between two boxes.
bool apart(const platform::Rect& a, const platform::Rect& b, float gap) {
    // A gap along one axis is enough, so boxes that share a column may still be apart vertically.
    // With a gap of 4, a box ending at x 10 and one starting at x 14 pass, while a start at 13
    // needs one of the other three sides to hold.
    return a.xMax() + gap <= b.x || b.xMax() + gap <= a.x || a.yMax() + gap <= b.y || b.yMax() + gap <= a.y;
}

// The margin is taken from all four sides: with an outer box from 0 to 100 and a margin of 6, the
// inner one must stay between 6 and 94. Touching the margin exactly still passes.
bool within(const platform::Rect& inner, const platform::Rect& outer, float margin) {
    return inner.x >= outer.x + margin && inner.xMax() <= outer.xMax() - margin && inner.y >= outer.y + margin &&
           inner.yMax() <= outer.yMax() - margin;
}

/// Each tab's caption and icon sit apart inside its plate, and no button of the panel's top edge reaches a tab.
TEST_P(ShopLook, TabsHoldTheirCaptionsAndNothingCoversThem) {
    std::vector<KVOGuiPanelInterface*> panels{PanelMyShoopsActions::create(), UserPanelActions::create()};
    for (auto* panel : panels) {
        panel->onShow();
        frames(3);
        const auto& top = *panel->object().findChild("MainUIPanel");
        for (int tab = 0; tab < 4; ++tab) {
            const auto& button = *top.findChild("Tabs/Tab" + std::to_string(tab));
            // Both faces of a tab are measured, whichever one is showing, so a caption that only
            // overflows in the selected state is caught without opening each tab.
            for (const char* face : {"On", "Off"}) {
                SCOPED_TRACE(panel->object().name() + " " + button.name() + " " + face);
                const auto& plate = *button.findChild(face);
                const auto caption = box(*plate.findChild("Caption"));
                EXPECT_TRUE(within(caption, box(plate), 6));
                EXPECT_TRUE(within(box(*plate.findChild("Icon")), box(plate), 4));
                EXPECT_TRUE(apart(box(*plate.findChild("Icon")), caption, 4));
                // These two buttons are looked up by name and skipped when a panel has none, so
                // the check also works for a panel without one of them.
                for (const char* other : {"Close", "Diamonds"})
                    if (const auto* widget = top.findChild(other)) {
                        EXPECT_TRUE(apart(box(*widget), box(plate), 4)) << other;
                    }
            }
        }
        panel->onClickClose();
        frames(3);
    }
}

/// A mission card's picture, level, goal, progress and claim mark each keep to their own part of the card.
TEST_P(ShopLook, MissionCardsKeepTheirTextsApart) {
    auto* player = UserPanelActions::create();
    player->onShow();
    frames(40);
    ASSERT_EQ(player->getOpenedTab(), 3) << "the gold level is complete";
    int claimable = 0;
    for (auto* cell : player->object().getAllInChildren<MissionsButtonScript>()) {
        const auto* open = cell->object().findChild("Open");
        // Cards whose Open part is hidden, such as locked or already closed levels, have no texts
        // on view to compare.
        if (!open->activeInHierarchy()) continue;
        std::vector<const platform::SceneObject*> parts;
        // Hidden pieces are left out, so the claim mark is counted only on a card that can be
        // claimed. Each Open object must have all five children, since a missing one would be
        // dereferenced.
        for (const char* part : {"Icon", "Title", "Desc", "Progress", "Ok/Claim"})
            if (const auto* piece = open->findChild(part); piece->activeInHierarchy()) parts.push_back(piece);
        // The comparison adds 1 only when all five pieces are visible, which means the claim mark
        // is among them. The count is checked after the loop so that the crowded layout is known
        // to have been measured at least once.
        claimable += parts.size() == 5;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(within(box(*parts[i]), box(cell->object()), 2)) << parts[i]->name();
            // Starting at i + 1 compares each pair once and no piece with itself; a card with five
            // pieces gives ten pairs.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(apart(box(*parts[i]), box(*parts[j]), 4)) << parts[i]->name() << " " << parts[j]->name();
        }
    }
    EXPECT_GE(claimable, 1);
    shoot(*player, "missions");
}

/// A card's progress is one line, have over need, however large the figures grow: from the first gold level
/// (10000/10000) to the last levels with the most money a slot holds, the whole depth and a mineral found 30,000 times.
TEST_P(ShopLook, AMissionsProgressStaysOnOneLine) {
    // Only these three are complete, so that their cards head the list.
    std::ranges::fill(*slot().activeTotalMinerals, 0);
    // One panel serves both passes. It is closed at the end of each, so the second onShow has to
    // pick up the larger figures written to the slot in between.
    auto* player = UserPanelActions::create();
    for (const bool lastLevels : {false, true}) {
        SCOPED_TRACE(lastLevels ? "last levels" : "first levels");
        slot().activeMoney = lastLevels ? 3'000'000'000LL : 10'000;
        slot().totalHeight = lastLevels ? 10'000 : 142;
        (*slot().activeTotalMinerals)[2] = lastLevels ? 30'000 : 160;
        // Three levels are recorded as passed for these types, so their cards move on to a later
        // goal and the need side of the line grows along with the have side.
        if (lastLevels)
            for (MissionType type : {MissionType::mission_gold, MissionType::mission_deep, MissionType(2)})
                Config::setPassedMissionForType(slot(), type, 3);
        player->onShow();
        frames(40);
        int gold = 0;
        for (auto* cell : player->object().getAllInChildren<MissionsButtonScript>()) {
            auto* progress = cell->object().findChild("Open/Progress")->get<platform::Label>();
            // Cards without a visible progress line are skipped. That alone could leave nothing
            // measured, which is why the gold cards are counted and exactly one is required below.
            if (!progress->object().activeInHierarchy() || progress->text.empty()) continue;
            gold += cell->typeMission == MissionType::mission_gold;
            const auto& layout = progress->processText();
            EXPECT_EQ(layout.lines.size(), 1u) << progress->text;
            EXPECT_TRUE(layout.fits) << progress->text;
            EXPECT_GE(layout.pixelSize, int(0.8f * progress->fontSize * progress->pixelScale())) << progress->text;
        }
        EXPECT_EQ(gold, 1) << "the gold card is among them";
        shoot(*player, lastLevels ? "missions-last-levels" : "missions-first-levels");
        player->onClickClose();
    }
}

// Shoots the four tabs of each panel. The shop is closed before the player panel opens, so that it
// does not stand behind it in the later pictures.
TEST_P(ShopLook, ShopAndPlayerPanels) {
    auto* shop = PanelMyShoopsActions::create();
    shop->onShow();
    for (int tab = 0; tab < 4; ++tab) {
        shop->openTab(tab);
        shoot(*shop, "shop-" + std::to_string(tab));
    }
    shop->onClickClose();
    auto* player = UserPanelActions::create();
    player->onShow();
    for (int tab = 0; tab < 4; ++tab) {
        player->openTab(tab);
        shoot(*player, "player-" + std::to_string(tab));
    }
}

TEST_P(ShopLook, Dialogs) {
    slot().activeMoney = 100'000;
    auto* pay = BuyPanelActions::create();
    // With 100,000 in the purse, a price of 353,000 leaves 253,000 missing. The second showing has
    // an empty purse, so the whole 10,000 is missing.
    pay->onShowFor(353'000, nullptr, true);
    shoot(*pay, "pay");
    pay->onClickedCancel();
    slot().activeMoney = 0;
    pay->onShowFor(10'000, nullptr, true);
    shoot(*pay, "pay-diamonds");
    pay->onClickedCancel();

    auto* back = NeedMoreMoneyDailog::create()->onShowFor(109'000);
    shoot(*back, "money-back");
    back->onClickClose();

    auto* look = NewPlayerUnlockActions::create();
    look->onShow();
    // The new look is given 150 frames here on top of the 40 that shoot waits, so it is measured
    // and pictured after 190 frames.
    frames(150);
    shoot(*look, "new-look");

    auto* refill = AskIAPAction::create()->onShowAs(CoinSpendType::COIN_FUEL);
    shoot(*refill, "full-refill");
}

// Each test above runs once per size, at a 4:3 window and at a wider 16:9 one, so a box that only
// overflows in one shape is still found.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopLook, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));

} // namespace
