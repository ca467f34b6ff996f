/*
 * Tests the shop screens through the pointer: a press goes to the window position where a widget
 * is drawn, so a button hidden beneath something else fails even if its handler works. The root's
 * list of placed widgets supplies positions, clipping and draw order, and the input's hit test
 * tells which object a point reaches. From these the fixture builds a press, a search for covered
 * buttons and a comparison of layers. The tests apply them to the tabs, to each dialog alone and
 * to each dialog over both panels.
 */
#include "framework/facade/KVO.h"
#include "framework/gui/DialogUtils.h"
#include "game/screens/menu/InfoDialogAction.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/shops/AllShops.h"
#include "game/screens/store/ShopIAPAction.h"
#include "tests/game/screens/shops/ShopsFixture.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace shops_test;

namespace {

/// The shop screens as a hand meets them: what is drawn where, and what a press at a point reaches.
struct ShopReach : ShopsFixture {
    ShopReach() {
        slot().activeMoney = 48'250;
        discover({0, 1, 2});
        for (int type : {0, 1, 2}) (*slot().activeMinerals)[std::size_t(type)] = std::int16_t(type + 2);
        *slot().activeAction = {3, 1, 0, 5, 2, 7};
        slot().setActionAsActive(ActionButtonType::MedKit);
        (*slot().activeProgressBars) = {64, 42};
    }

    // Builds a readable path for failure messages by walking up the parents. It stops below the
    // object with the UIRoot, whose own name is left out. Null gives "nothing", so the result of a
    // hit test that met no object can be passed straight in.
    static std::string pathOf(const platform::SceneObject* object) {
        if (!object) return "nothing";
        std::string path = object->name();
        for (auto* o = object->parent(); o && !o->get<platform::UIRoot>(); o = o->parent())
            path = o->name() + "/" + path;
        return path;
    }
    // An object counts as being under itself, because the walk starts with the object and not with
    // its parent.
    static bool isUnder(const platform::SceneObject& object, const platform::SceneObject& top) {
        for (const auto* o = &object; o; o = o->parent())
            if (o == &top) return true;
        return false;
    }

    /// Where the widget of `object` is drawn: the centre of its visible part, in window pixels.
    std::optional<platform::Vec2> centreOf(const platform::SceneObject& object) {
        for (const auto& placed : root->placedWidgets()) {
            // A widget scrolled wholly out of its clip is treated as not drawn, so the result
            // stays empty and callers must check it.
            if (&placed.widget->object() != &object || placed.isClippedAway()) continue;
            platform::Rect r = placed.pixelRect;
            // Only the overlap with the clip can be pressed, so the centre is taken from that
            // part. A widget from x 0 to 100 in a clip from 40 to 200 is visible from 40 to 100,
            // which puts the point at 70 and not at 50.
            if (placed.pixelClip) {
                const auto& c = *placed.pixelClip;
                const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
                r = {x0, y0, std::min(r.xMax(), c.xMax()) - x0, std::min(r.yMax(), c.yMax()) - y0};
            }
            return r.center();
        }
        return std::nullopt;
    }

    /// Every shown, enabled button under `panel` that a press at its centre does not reach, with what it reaches.
    std::vector<std::string> unreachableButtons(const KVOGuiPanelInterface& panel) {
        std::vector<std::string> unreachable;
        for (const auto& placed : root->placedWidgets()) {
            auto& object = placed.widget->object();
            auto* button = object.get<platform::Button>();
            // Disabled buttons and those clipped away are not expected to take a press, so they
            // are no failure. Partly clipped buttons stay in and are tested at the centre of what
            // remains visible.
            if (!button || !button->isActiveAndEnabled() || !button->isEnabled() || placed.isClippedAway()) continue;
            if (!isUnder(object, panel.object())) continue;
            const auto centre = centreOf(object);
            // The centre can be dereferenced because this loop has just found an unclipped widget
            // of the same object. The hit must be the button's own object: even a child of the
            // button that took the press would be reported as covering it.
            if (auto* hit = input.hitTest(*centre); hit != &object)
                unreachable.push_back(pathOf(&object) + " is covered by " + pathOf(hit));
        }
        return unreachable;
    }

    /// Presses and releases where `path` is drawn, as the player's hand would.
    void press(platform::SceneObject& from, std::string_view path) {
        auto& object = child(from, path);
        const auto centre = centreOf(object);
        // A failed assertion leaves only this helper, not the calling test. The test runs on
        // without the press having happened, so its next expectation usually fails as well.
        ASSERT_TRUE(centre) << pathOf(&object) << " is not drawn";
        // Checked before pressing, so that a covered button names what covers it instead of just
        // having no effect.
        ASSERT_EQ(input.hitTest(*centre), &object)
            << pathOf(&object) << " is covered by " << pathOf(input.hitTest(*centre));
        // Down and up fall on the same point, which makes a click and not a drag; the frame
        // afterwards lets its effects run.
        input.pointerDown(*centre);
        input.pointerUp(*centre);
        frame();
    }

    /// Whether every widget drawn for `above` is drawn after every widget drawn for `below`.
    bool drawsAbove(const KVOGuiPanelInterface& above, const KVOGuiPanelInterface& below) {
        // Later entries are drawn on top. It is enough to keep the last index of the lower panel
        // and the first of the upper: if the lower one ends at 9, the upper one must start at 10
        // or later. When either panel has no widget placed, the answer is false.
        std::optional<std::size_t> lastBelow, firstAbove;
        const auto placed = root->placedWidgets();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const auto& object = placed[i].widget->object();
            if (isUnder(object, below.object())) lastBelow = i;
            if (isUnder(object, above.object()) && !firstAbove) firstAbove = i;
        }
        return lastBelow && firstAbove && *firstAbove > *lastBelow;
    }
};

TEST_F(ShopReach, EveryTabAndButtonOfTheShopAndPlayerPanelsTakesAPressWhereItIsDrawn) {
    for (KVOGuiPanelInterface* panel : {static_cast<KVOGuiPanelInterface*>(PanelMyShoopsActions::create()),
                                        static_cast<KVOGuiPanelInterface*>(UserPanelActions::create())}) {
        panel->onShow();
        for (int tab = 0; tab < 4; ++tab) {
            press(panel->object(), "MainUIPanel/Tabs/Tab" + std::to_string(tab));
            EXPECT_EQ(panel->getOpenedTab(), tab) << panel->object().name();
            // Lets the newly opened tab run for ten frames before its buttons are located.
            frames(10);
            const auto unreachable = unreachableButtons(*panel);
            EXPECT_TRUE(unreachable.empty()) << panel->object().name() << " tab " << tab << ":\n"
                                             << testing::PrintToString(unreachable);
        }
        // Without this the shop would wait for an interstitial before hiding, and the check right
        // after the press would fail. It stays set for the second panel.
        config().isFullVersionBought = true;
        press(panel->object(), "MainUIPanel/Close");
        EXPECT_FALSE(panel->object().activeSelf()) << panel->object().name();
    }
}

TEST_F(ShopReach, EveryShopDialogTakesAPressOnEachOfItsButtons) {
    slot().activeMoney = 100'000;
    auto* pay = BuyPanelActions::create();
    ads->rewardReady = true;
    // A price of 101,000 against 100,000 leaves 1,000 missing. The ad is made ready beforehand, so
    // a button that depends on it can be among those checked.
    pay->onShowFor(101'000, nullptr, true);
    EXPECT_TRUE(unreachableButtons(*pay).empty()) << testing::PrintToString(unreachableButtons(*pay));
    // Each dialog is closed before the next opens; one left standing could cover the next one's
    // buttons and be reported as a fault of that dialog.
    pay->onClickedCancel();

    auto* back = NeedMoreMoneyDailog::create()->onShowFor(9'000);
    EXPECT_TRUE(unreachableButtons(*back).empty()) << testing::PrintToString(unreachableButtons(*back));
    back->onClickClose();

    auto* refill = AskIAPAction::create()->onShowAs(CoinSpendType::COIN_FUEL);
    EXPECT_TRUE(unreachableButtons(*refill).empty()) << testing::PrintToString(unreachableButtons(*refill));
    refill->onClickClose();

    auto* store = ShopIAPAction::create();
    store->onShow();
    frames(10);
    EXPECT_TRUE(unreachableButtons(*store).empty()) << testing::PrintToString(unreachableButtons(*store));
}

/// A dialog that opens over a shop screen, and the press that closes it.
struct OverShop {
    const char* name;
    std::function<KVOGuiPanelInterface*(ShopReach&)> open;
    const char* closeButton;
};

// Every dialog that a shop screen can lead to, over the panel it opens from: it draws above that panel, the panel
// takes no press while it is up, it closes by its own button, and the panel closes afterwards.
TEST_F(ShopReach, EveryDialogOverAShopDrawsAboveItAndLeavesItClosable) {
    // Lets the shop panel hide as soon as its Close is pressed, which the last check of each round
    // depends on.
    config().isFullVersionBought = true;
    const std::vector<OverShop> dialogs{
        {"pay the difference",
         [](ShopReach& t) -> KVOGuiPanelInterface* {
             auto* pay = BuyPanelActions::create();
             // The purse must hold less than the price, so that there is a difference to pay. The
             // value stays at 100 for the dialogs opened after this one.
             t.slot().activeMoney = 100;
             pay->onShowFor(10'000, nullptr, true);
             return pay;
         },
         "MainUIPanel/Close"},
        {"money back",
         [](ShopReach&) -> KVOGuiPanelInterface* { return NeedMoreMoneyDailog::create()->onShowFor(9'000); },
         "MainUIPanel/Close"},
        {"new look",
         [](ShopReach& t) -> KVOGuiPanelInterface* {
             auto* look = NewPlayerUnlockActions::create();
             look->onShow();
             t.frames(150);
             return look;
         },
         "MainUIPanel/Close"},
        {"info",
         [](ShopReach&) -> KVOGuiPanelInterface* {
             return InfoDialogAction::create()->onShowAs("Upgrades", "Upgrades", "fuel_max_normal");
         },
         "MainUIPanel/Close"},
        {"reward",
         [](ShopReach&) -> KVOGuiPanelInterface* {
             return RewardAchieveGUI::create()->onShowWithItem(
                 "ads_reward", GlobalRewardItems::create(9'000, "ico_money", RewardType::REWARD_MONEY), false);
         },
         "MainUIPanel/Buttons/OK"},
        {"message",
         [](ShopReach&) -> KVOGuiPanelInterface* {
             DialogUtils::showOKDialog("The ad failed", "Mulver", {});
             // The dialog is looked up by name after it is shown. A failed lookup gives null,
             // which the assertion after the opener catches.
             return KVO::findUI(DialogUtils::dialogName);
         },
         "MainUIPanel/Buttons/OK"},
        {"diamond shop",
         [](ShopReach&) -> KVOGuiPanelInterface* {
             auto* store = ShopIAPAction::create();
             store->onShow();
             return store;
         },
         "MainUIPanel/Close"},
    };
    for (KVOGuiPanelInterface* panel : {static_cast<KVOGuiPanelInterface*>(PanelMyShoopsActions::create()),
                                        static_cast<KVOGuiPanelInterface*>(UserPanelActions::create())}) {
        // Seven dialogs over two panels make fourteen rounds. The panel is shown again in each,
        // because the round before ended by closing it.
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(std::string(dialog.name) + " over " + panel->object().name());
            panel->onShow();
            frames(5);
            KVOGuiPanelInterface* shown = dialog.open(*this);
            ASSERT_NE(shown, nullptr);
            frames(5);
            EXPECT_TRUE(drawsAbove(*shown, *panel));
            // Takes the position of the panel's own Close while the dialog is up. Something must
            // be hit at that point, as the result is dereferenced, and it must not belong to the
            // panel beneath.
            const auto closeAt = centreOf(child(panel->object(), "MainUIPanel/Close"));
            ASSERT_TRUE(closeAt);
            EXPECT_FALSE(isUnder(*input.hitTest(*closeAt), panel->object())) << "the panel beneath takes the press";
            // The money-back and new-look dialogs destroy themselves when they hide.
            platform::Ref<KVOGuiPanelInterface> stillThere = shown;
            press(shown->object(), dialog.closeButton);
            frames(5);
            // Either outcome counts as closed: the reference has become empty because the dialog
            // was destroyed, or the dialog still exists but is inactive.
            EXPECT_TRUE(!stillThere || !stillThere->object().activeInHierarchy());
            // Pressing the same Close again shows that the dialog left nothing behind that still
            // takes presses above the panel.
            press(panel->object(), "MainUIPanel/Close");
            EXPECT_FALSE(panel->object().activeSelf());
        }
    }
}

} // namespace
