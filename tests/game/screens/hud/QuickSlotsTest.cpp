/*
 * Checks what using an item from the HUD's quick slots does to the save, to the slot's cooldown
 * and to the world. Each test fills the slots through slots(), which also builds the HUD, and then
 * either clicks the button or calls the slot directly to get past a disabled button. Item counts
 * are read back from the save, and calls to the world from the fake scene's record. Whether a
 * button is enabled follows the game state only after a frame has run, so tests change the state,
 * run a frame and then look.
 */
#include "game/screens/hud/RefreshableABScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISprite.h"
#include "tests/game/screens/hud/HudFixture.h"

using namespace hud_test;

namespace {

struct QuickSlots : HudFixture {
    GameActions* hud = nullptr;

    /// Slots 0..2 hold the given item types (255 empty) with `count` of each item.
    RefreshableABScript& slots(std::vector<std::uint8_t> types, std::int16_t count = 2) {
        save->activeButtonActions = types;
        save->activeAction = std::vector<std::int16_t>(6, count);
        hud = &showHud();
        frame();
        return slot(0);
    }
    RefreshableABScript& slot(int i) { return *hud->gameActionsScript->actionButtons[std::size_t(i)]; }
    std::int16_t items(int type) const { return (*save->activeAction)[std::size_t(type)]; }
    bool usable(int i) { return slot(i).getButton()->isEnabled(); }
};

} // namespace

TEST_F(QuickSlots, ARepairKitRefillsUpToTheMaximumAndLocksTheSlotForItsCooldown) {
    auto& kit = slots({0, 255, 255});
    (*save->activeProgressBars)[0] = 90;
    ASSERT_TRUE(usable(0));
    EXPECT_EQ(kit.spriteButton->spriteName(), "icons/item_medkit");
    clickOn(kit.object(), "");
    // The kit adds 40 and the result is capped: 90 + 40 would be 130.
    EXPECT_FLOAT_EQ((*save->activeProgressBars)[0], 100) << "not 130";
    EXPECT_EQ(items(0), 1);
    ASSERT_EQ(hud->actionArray.size(), 1u);
    EXPECT_EQ(hud->actionArray[0].textType, ActionTextType::ACTION_INFO);
    EXPECT_TRUE(kit.refreshButton->object().activeSelf());
    EXPECT_FALSE(usable(0));

    (*save->activeAction)[0] = 5;
    // Called directly, since the disabled button would swallow a click and leave the slot's own
    // cooldown check untested.
    kit.onRunAction();
    EXPECT_EQ(items(0), 5) << "taps during the cooldown are ignored";
    frames(60);
    EXPECT_FALSE(usable(0)) << "still cooling down after 1 of 2 seconds";
    // 60 frames are one second, half of the cooldown. The tolerance allows a few frames either
    // way.
    EXPECT_NEAR(kit.refreshButton->fillAmount, 0.5f, 0.05f);
    // 125 frames in all, just past the two seconds.
    frames(65);
    EXPECT_TRUE(usable(0));
    EXPECT_FALSE(kit.refreshButton->object().activeSelf());
}

TEST_F(QuickSlots, BombsAskTheWorldAndMayBeThrownOnTheMoveOnlyInTheBossFight) {
    auto& small = slots({3, 4, 255});
    clickOn(small.object(), "");
    EXPECT_TRUE(scene->called("bomb 1"));
    EXPECT_EQ(items(3), 1);
    clickOn(slot(1).object(), "");
    EXPECT_TRUE(scene->called("bomb 2"));
    EXPECT_EQ(items(4), 1);

    // Lets both cooldowns run out, so that movement is the only thing left that can disable the
    // slot.
    frames(130);
    scene->moving = true;
    frame();
    EXPECT_FALSE(usable(0)) << "not while the Mulver moves";
    RuvOruz::isBossMode = true;
    frame();
    EXPECT_TRUE(usable(0)) << "the boss fight allows it";
}

TEST_F(QuickSlots, InTheBossFightABombSlotKeepsItsItemWhileTheLastBombsFreezeRuns) {
    // With a cooldown this short the freeze is what still blocks the bombs.
    save->activeWaitingTime = 0.3f;
    auto& huge = slots({4, 3, 0});
    RuvOruz::isBossMode = true;
    // The freeze that the last bomb left, which the cave's bombs ignore: it outlasts the shortest cooldown.
    RuvOruz::isUserFrozen = true;
    frame();
    EXPECT_FALSE(usable(0));
    EXPECT_FALSE(usable(1));
    EXPECT_TRUE(usable(2)) << "only bombs wait for it";
    huge.onRunAction();
    hud->gameActionsScript->onGoAction(1);
    EXPECT_EQ(items(4), 2) << "a tap that reaches the slot anyway takes nothing";
    EXPECT_EQ(items(3), 2);
    EXPECT_FALSE(scene->called("bomb 2"));
    // A refused bomb must not start the cooldown either, or the slot would stay locked after the
    // freeze ends.
    EXPECT_FALSE(huge.isCoolingDown());
    EXPECT_TRUE(hud->actionArray.empty()) << "and says nothing";

    RuvOruz::isUserFrozen = false;
    frame();
    ASSERT_TRUE(usable(0));
    clickOn(huge.object(), "");
    EXPECT_TRUE(scene->called("bomb 2"));
    EXPECT_EQ(items(4), 1);

    // Outside the cave a bomb blows out cells during the freeze too.
    RuvOruz::isBossMode = false;
    RuvOruz::isUserFrozen = true;
    frame();
    EXPECT_TRUE(usable(1));
}

TEST_F(QuickSlots, AWoodenHolderIsTakenOnlyWhenTheWorldPlacedIt) {
    auto& holder = slots({5, 255, 255});
    // The holder needs air in the Mulver's cell: 47 is refused here and 101 accepted.
    scene->cell = 47;
    frame();
    EXPECT_FALSE(usable(0)) << "the Mulver's cell is not air";
    scene->cell = 101;
    frame();
    ASSERT_TRUE(usable(0));

    scene->holderPlaced = false;
    holder.onRunAction();
    EXPECT_TRUE(scene->called("holder 10,5"));
    EXPECT_EQ(items(5), 2) << "not placed: the count stays";
    EXPECT_TRUE(holder.isCoolingDown()) << "and the cooldown runs anyway";

    // Without this wait the second use would fall into the cooldown and be ignored.
    frames(130);
    scene->holderPlaced = true;
    holder.onRunAction();
    EXPECT_EQ(items(5), 1);
    tick();
    EXPECT_EQ(hud->arrayActionLabel[0]->isWorking, true);
}

TEST_F(QuickSlots, ATeleportOpensTheListWithoutTakingOne) {
    auto& teleport = slots({2, 255, 255});
    clickOn(teleport.object(), "");
    // Opening the list is free, although the cooldown starts at once.
    EXPECT_EQ(items(2), 2);
    auto* list = KVO::findUI("TeleportToBaseActions");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->object().activeSelf());
    EXPECT_TRUE(teleport.isCoolingDown());
    list->onClickClose();
    EXPECT_EQ(items(2), 2) << "closed without a choice";
    EXPECT_TRUE(hud->object().activeSelf());
}

TEST_F(QuickSlots, AnEmptySlotOpensTheItemChoiceAndARemoveSlotEmptiesIt) {
    auto& empty = slots({255, 1, 255});
    EXPECT_FALSE(empty.spriteButton->object().activeSelf());
    clickOn(empty.object(), "");
    EXPECT_TRUE(scene->called("userPanel 2"));
    EXPECT_FALSE(hud->object().activeSelf());
    scene->closeScreen();
    EXPECT_TRUE(hud->object().activeSelf());

    // Clears the slot to 255 but keeps the two items in the save: only the assignment goes.
    slot(1).removeOnTap = true;
    slot(1).onRunAction();
    EXPECT_EQ(save->getActionIdForPos(1), 255);
    EXPECT_EQ(items(1), 2);
}

TEST_F(QuickSlots, SlotsDoNothingWhileTheSceneIsNotRunningAndWithoutItems) {
    auto& kit = slots({0, 1, 255}, 0);
    EXPECT_FALSE(usable(0));
    kit.onRunAction();
    EXPECT_FALSE(kit.isCoolingDown());
    (*save->activeAction)[1] = 1;
    scene->running = false;
    slot(1).onRunAction();
    EXPECT_EQ(items(1), 1);
    scene->running = true;
    // The same slot and item that were refused a moment ago now work, so the stopped scene was
    // what held them back.
    hud->gameActionsScript->onGoAction(1);
    EXPECT_EQ(items(1), 0);
    // Far beyond the slots filled here; the call has to return without doing harm.
    hud->gameActionsScript->onGoAction(7);
}
