/*
 * Tests the HUD built from its real template: message labels, counters, bars, warnings, popup,
 * site buttons, compass and special packs. A test sets the slot state or the fake scene's answers,
 * lets time pass with frame(), frames() or tick(), then reads the widgets and the scene's recorded
 * calls. Some tests call customUpdate() or updatePacks() themselves, to see one step without
 * waiting for its turn. Screens opened from the HUD exist only as recorded calls, and
 * closeScreen() runs the callback that brings the HUD back. Frames last 1/60 s, so 30 of them are
 * half a second.
 */
#include "game/screens/hud/AchievementPanelScript.h"
#include "game/screens/hud/ConsoleTextScript.h"
#include "game/screens/hud/MoneyCounterScript.h"
#include "game/screens/hud/MovingUpLableScript.h"
#include "game/screens/hud/PlayerCompasScript.h"
#include "game/screens/hud/SpecialUserPacks.h"
#include "game/state/Config.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "services/ads/AdvertiseUtils.h"
#include "services/game_services/KVOGame.h"
#include "tests/game/screens/hud/HudFixture.h"

using namespace hud_test;

namespace {

// Returns the texts in the order of the labels, not of posting. The two agree only while labels
// are taken from the first one on and none has been freed and used again.
std::vector<std::string> shownTexts(GameActions& hud) {
    std::vector<std::string> texts;
    for (auto& label : hud.arrayActionLabel)
        if (label->isWorking) texts.push_back(label->tvLabel->text);
    return texts;
}

// Dereferences both lookups without a check, so the path must name an existing object that has a
// Label.
platform::Label& labelAt(GameActions& hud, const std::string& path) {
    return *hud.object().findChild(path)->get<platform::Label>();
}

} // namespace

TEST_F(HudFixture, MessagesQueueAndStartOnePerTickInOrderOnTenLabels) {
    auto& hud = showHud();
    // The eleven messages below are one more than the labels, so the test depends on this exact
    // number.
    ASSERT_EQ(hud.arrayActionLabel.size(), 10u);
    // Slow animations, so that no label frees itself during the test.
    for (auto& label : hud.arrayActionLabel) label->object().get<platform::Animator>()->speed = 0.01f;
    // Posting only fills the queue. No frame runs here, so the first message can start no sooner
    // than the next refresh tick.
    for (int i = 0; i < 11; ++i) hud.showActionAs("m" + std::to_string(i), ActionTextType::ACTION_NORMAL, false);

    tick();
    EXPECT_EQ(shownTexts(hud), std::vector<std::string>{"m0"});
    tick();
    EXPECT_EQ(shownTexts(hud), (std::vector<std::string>{"m0", "m1"}));
    // With the two ticks above this makes twelve: m0 to m9 take the ten labels in ten ticks, and
    // the last two ticks find none free for m10.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(shownTexts(hud).size(), 10u);
    ASSERT_EQ(hud.actionArray.size(), 1u) << "the eleventh waits for a free label";
    EXPECT_EQ(hud.actionArray.front().text, "m10");

    // Ends the message of label 3 by hand. It is then the only free label, so m10 has to land
    // there on the next tick, which also empties the queue.
    hud.arrayActionLabel[3]->stopAnimationsWorking();
    EXPECT_FALSE(hud.arrayActionLabel[3]->object().activeSelf());
    tick();
    EXPECT_TRUE(hud.actionArray.empty());
    EXPECT_EQ(hud.arrayActionLabel[3]->tvLabel->text, "m10");
}

TEST_F(HudFixture, MessagesPostedTogetherRiseOneAboveTheOtherWithoutOverlapping) {
    auto& hud = showHud();
    auto working = [&] {
        std::vector<ConsoleTextScript*> labels;
        for (auto& label : hud.arrayActionLabel)
            if (label->isWorking) labels.push_back(label.get());
        return labels;
    };
    // Tries each pair in both orders, so the lower text is found whichever label holds it. With y
    // pointing up, its top may touch the bottom of the text above but not pass it.
    auto expectApart = [&](const char* when) {
        auto labels = working();
        for (auto* a : labels)
            for (auto* b : labels)
                if (a != b && a->textBottom() < b->textBottom()) {
                    EXPECT_LE(a->textTop(), b->textBottom())
                        << when << ": " << a->tvLabel->text << " under " << b->tvLabel->text;
                }
    };
    // A long message wraps to two lines, a taller text to stand clear of.
    hud.showActionAs("first", ActionTextType::ACTION_INFO, false);
    hud.showActionAs(std::string(60, 'w') + " two lines", ActionTextType::ACTION_ERROR, false);
    hud.showActionAs("third", ActionTextType::ACTION_NORMAL, false);
    // A tick starts one message, so three ticks are needed, and the three texts are at different
    // points of their rise when they are compared.
    for (int i = 0; i < 3; ++i) tick();
    ASSERT_EQ(working().size(), 3u);
    expectApart("all started");
    frames(30);
    expectApart("while rising");

    // A label used again starts on the animated path, not where an older message had been lifted.
    frames(2 * 60);
    // By now 150 frames, two and a half seconds, have passed since the last start. With no label
    // working, the next message has to reuse one.
    ASSERT_TRUE(working().empty());
    hud.showActionAs("alone", ActionTextType::ACTION_NORMAL, false);
    tick();
    ASSERT_EQ(working().size(), 1u);
    // An offset of zero shows that the lift given to stacked text was taken back; a leftover would
    // keep this lone message raised.
    EXPECT_FLOAT_EQ(working()[0]->tvLabel->object().localPosition().y, 0);
}

// Two long messages posted together stack; at 1024 wide the older would pass over the backpack counter as it
// rises unless the messages are narrowed and moved to pass between the counters and the buttons.
TEST_F(HudFixture, StackedMessagesPassBetweenTheCountersAndTheButtonsOnEveryScreen) {
    // One 4:3 screen and two 16:9 ones; the 1024 wide one is the tight case named above.
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {1920, 1080}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before showHud(), so that the HUD is shown at the size under test.
        platform::UIRoot::setScreenSize(width, height);
        auto& hud = showHud();
        const char* controls[] = {"Stats", "Top", "BaseButtons", "Compass", "RewardAds"};
        auto expectClear = [&](const char* when) {
            for (auto& label : hud.arrayActionLabel) {
                if (!label->isWorking) continue;
                // World rectangles are needed because the label and the controls hang under
                // different parents, where local positions can't be compared.
                const platform::Rect text = label->tvLabel->worldRect();
                for (const char* name : controls) {
                    platform::SceneObject* control = hud.object().findChild(name);
                    // A control that is missing or hidden covers nothing and is passed over.
                    // RewardAds, for one, stays hidden while the scene has no rewarded ad.
                    if (!control || !control->activeInHierarchy()) continue;
                    EXPECT_FALSE(text.overlaps(control->get<platform::Widget>()->worldRect()))
                        << when << ": " << label->tvLabel->text << " over " << name;
                }
            }
        };
        hud.showActionAs("Back in action! Life and fuel are full.", ActionTextType::ACTION_NORMAL, false);
        hud.showActionAs("Low life! Time for a repair!", ActionTextType::ACTION_ERROR, false);
        // Two ticks, since one tick starts one message; after them both texts are on labels.
        tick();
        tick();
        expectClear("both started");
        frames(50);
        expectClear("rising");
        frames(40);
        expectClear("at the top");
        // Frees the labels and empties the queue, so the next screen size does not begin with
        // messages of this one.
        hud.clearConsole();
    }
}

TEST_F(HudFixture, MessagesAreColouredByKindAndFreeTheirLabelAtTheEndOfTheirAnimation) {
    auto& hud = showHud();
    const std::pair<ActionTextType, platform::Color> kinds[] = {
        {ActionTextType::ACTION_NORMAL, {1, 1, 1, 1}},
        {ActionTextType::ACTION_ERROR, {1, 0, 0, 1}},
        {ActionTextType::ACTION_INFO, {1, 235.f / 255, 4.f / 255, 1}},
        {ActionTextType::ACTION_MINERAL, {0, 1, 0, 1}},
    };
    for (auto [kind, colour] : kinds) {
        // Frees label 0 again in each round, so the new message lands on the label that is read
        // below.
        hud.clearConsole();
        hud.showActionAs("text", kind, false);
        tick();
        auto& label = *hud.arrayActionLabel[0];
        ASSERT_TRUE(label.isWorking);
        EXPECT_EQ(label.tvLabel->color, colour) << int(kind);
    }
    // The message of the last round is left to run out by itself; two seconds are longer than the
    // rest of its animation.
    frames(2 * 60);
    EXPECT_FALSE(hud.arrayActionLabel[0]->isWorking) << "the animation's end event frees the label";
    EXPECT_FALSE(hud.arrayActionLabel[0]->object().activeSelf());
}

TEST_F(HudFixture, MessagesPostedWhilePausedAreDroppedAndDelayedOnesAreTriedAgainLater) {
    auto& hud = showHud();
    // Time scale 0 is the paused state. A message without delay is refused at once and is not kept
    // for after the pause.
    KVOUtils::updateTime(0);
    hud.showActionAs("now", ActionTextType::ACTION_INFO, false);
    EXPECT_TRUE(hud.actionArray.empty());

    KVOUtils::updateTime(1);
    hud.showActionAs("later", ActionTextType::ACTION_INFO, true);
    EXPECT_TRUE(hud.actionArray.empty()) << "queued only after the delay";
    // 12 frames are 0.2 s and 22 frames about 0.37 s, so the checks after them hold the delay
    // between these two times.
    frames(12);
    EXPECT_TRUE(hud.actionArray.empty());
    frames(10);
    ASSERT_EQ(hud.actionArray.size(), 1u);
    EXPECT_EQ(hud.actionArray.front().text, "later");

    hud.showActionAs("paused by then", ActionTextType::ACTION_INFO, true);
    KVOUtils::updateTime(0);
    // The pause is looked at again when the delay ends, not just at posting. "later" is still
    // waiting in the queue, so a count of 2 would mean that the paused message had joined it.
    frames(30);
    EXPECT_EQ(hud.actionArray.size(), 1u) << "still paused when its time came";
}

TEST_F(HudFixture, EveryScreenClosedThroughResumeBringsTheHudBackClean) {
    auto& hud = showHud();
    hud.showActionAs("a", ActionTextType::ACTION_NORMAL, false);
    // The tick puts "a" on a label, while "b", posted after it, stays queued. The return to the
    // HUD then has both a running and a waiting message to clear.
    tick();
    hud.showActionAs("b", ActionTextType::ACTION_NORMAL, false);
    hud.updateBtnStackVisibility(true);

    clickOn(hud.object(), "Top/Backpack");
    EXPECT_FALSE(hud.object().activeSelf()) << "the pause hides the HUD";
    EXPECT_EQ(platform::frameTime().timeScale, 0);
    ASSERT_TRUE(scene->called("userPanel -1"));
    // Runs the callback that was stored when the panel opened. It resumes the game, and the fake's
    // resumeGame() shows the HUD again.
    scene->closeScreen();
    frame();

    EXPECT_TRUE(hud.object().activeSelf());
    EXPECT_EQ(platform::frameTime().timeScale, 1);
    EXPECT_TRUE(hud.actionArray.empty());
    EXPECT_TRUE(shownTexts(hud).empty());
    EXPECT_FALSE(hud.btnStack->activeSelf());
    EXPECT_FALSE(hud.achevementDialog->object().activeSelf());
}

TEST_F(HudFixture, DepthAndBackpackLabelsFollowTheSlot) {
    auto& hud = showHud();
    // The label turns the sign round: height 12 reads "-12 M" and height -3 reads "3 M", while 0
    // gets no minus sign.
    const std::pair<std::int64_t, const char*> depths[] = {{0, "0 M"}, {12, "-12 M"}, {-3, "3 M"}};
    for (auto [height, text] : depths) {
        save->activeHeight = height;
        tick();
        EXPECT_EQ(labelAt(hud, "Top/Depth").text, text) << height;
    }
    // The whole vector is assigned first, because the next line writes into it. Three pieces of
    // one mineral against the fixture's capacity of 20 give "3/20".
    save->activeMinerals = std::vector<std::int16_t>(29, 0);
    (*save->activeMinerals)[2] = 3;
    tick();
    EXPECT_EQ(labelAt(hud, "Top/Backpack/Count").text, "3/20");
    save->activeMaxMineralsNumber = 30;
    tick();
    EXPECT_EQ(labelAt(hud, "Top/Backpack/Count").text, "3/30") << "a new capacity alone redraws it";
}

TEST_F(HudFixture, CountersShowEachChangeRisingWithItsSign) {
    // Set before the HUD is shown, so 1000 is the first value the counter meets and not a change
    // from another one.
    save->activeMoney = 1000;
    auto& hud = showHud();
    auto& money = *hud.object().findChild("Stats/Money")->get<MoneyCounterScript>();
    auto& rising = *hud.object().findChild("Stats/Money")->get<MovingUpLableScript>();
    tick();
    EXPECT_EQ(money.tvCounter->text, "1000");
    EXPECT_FALSE(rising.cpyLabel->object().activeSelf()) << "the first value rises nothing";

    save->activeMoney = 1250;
    tick();
    EXPECT_EQ(rising.cpyLabel->text, "+250");
    EXPECT_TRUE(rising.cpyLabel->object().activeSelf());
    // Ten frames, a sixth of a second, reach only part of the way: the label has moved up and
    // begun to fade but has not finished.
    frames(10);
    EXPECT_GT(rising.cpyLabel->object().localPosition().y, 0);
    EXPECT_LT(rising.cpyLabel->alpha, 1);

    // The difference is taken from the value before, 250000 - 1250 = 248750. It is written out in
    // full, although the counter itself shortens its value to 250K.
    save->activeMoney = 250'000;
    tick();
    EXPECT_EQ(rising.cpyLabel->text, "+248750") << "a change during the rise restarts it";
    EXPECT_EQ(money.tvCounter->text, "250K");
    // A loss, 240000 - 250000 = -10000, shows its minus sign. One second later the rising label is
    // hidden again.
    save->activeMoney = 240'000;
    tick();
    EXPECT_EQ(rising.cpyLabel->text, "-10000");
    frames(60);
    EXPECT_FALSE(rising.cpyLabel->object().activeSelf());

    auto& diamonds = *hud.object().findChild("Stats/Diamonds")->get<CoinsCounterScript>();
    // The expected text is read back from the facade, so the check holds whatever the balance was
    // before the 15 were added.
    RuvOruz::addDiamonds(15, "other");
    tick();
    EXPECT_EQ(diamonds.tvCounter->text, std::to_string(RuvOruz::getDiamonds()));
}

TEST_F(HudFixture, BarsFillWithLifeFuelAndTheBoss) {
    auto& hud = showHud();
    (*save->activeProgressBars)[0] = 25;
    (*save->activeProgressBars)[1] = 80;
    // The fixture sets maxBossLife to 1000, so 250 fills a quarter of the bar. Entries 0 and 1
    // above are life and fuel, measured against maxima of 100: 25 gives 0.25 and 80 gives 0.8.
    RuvOruz::activeBossLife = 250;
    frames(5);
    auto bar = [&](const char* path) { return hud.object().findChild(path)->get<platform::ProgressBar>()->value(); };
    EXPECT_FLOAT_EQ(bar("Stats/Life"), 0.25f);
    EXPECT_FLOAT_EQ(bar("Stats/Fuel"), 0.8f);

    // Boss life alone does not bring up the bar. It needs boss mode, and its appearance also asks
    // the scene to restart the boss.
    EXPECT_FALSE(hud.bossLife->activeSelf());
    RuvOruz::isBossMode = true;
    frame();
    EXPECT_TRUE(hud.bossLife->activeSelf());
    EXPECT_TRUE(scene->called("restartBoss"));
    frames(5);
    EXPECT_FLOAT_EQ(bar("BossBar/Life"), 0.25f);
    RuvOruz::activeBossLife = 0;
    frame();
    EXPECT_FALSE(hud.bossLife->activeSelf());

    // Boss mode is still on and the life is above zero again, so isBossDead is left as the reason
    // for the bar to stay hidden.
    RuvOruz::activeBossLife = 500;
    save->isBossDead = 2;
    frame();
    EXPECT_FALSE(hud.bossLife->activeSelf()) << "never once the boss is beaten";
}

TEST_F(HudFixture, LowBarsWarnTogetherAndAgainOnlyAfterTheThrottle) {
    auto& hud = showHud();
    (*save->activeProgressBars)[0] = 10;
    (*save->activeProgressBars)[1] = 10;
    // Called directly, with no frame in between, so no refresh tick can move the two warnings from
    // the queue to labels before they are counted.
    hud.customUpdate();
    ASSERT_EQ(hud.actionArray.size(), 2u);
    EXPECT_EQ(hud.actionArray[0].textType, ActionTextType::ACTION_ERROR);
    EXPECT_EQ(scene->count("lowFuelSound"), 1) << "one sound for both bars";
    EXPECT_EQ(scene->count("lowFuelTutorial"), 1);

    EXPECT_EQ(hud.valToSound, 1);
    // 100 frames are about 1.7 s, too short for another warning. The 300 frames below bring the
    // total to about 6.7 s, enough to pass the throttle.
    for (int i = 0; i < 100; ++i) {
        frame();
        hud.customUpdate();
    }
    EXPECT_EQ(hud.valToSound, 1) << "quiet while the throttle runs";
    for (int i = 0; i < 300; ++i) {
        frame();
        hud.customUpdate();
    }
    EXPECT_GE(hud.valToSound, 2) << "the warnings come back once the throttle passed 5";
    // valToSound also goes up in a silent pass, which is why it can be 2 or more while a single
    // sound was recorded.
    EXPECT_EQ(scene->count("lowFuelSound"), 1) << "the 2nd and 3rd passes are silent";

    scene->running = false;
    // Emptied first, so anything found in the queue afterwards would have come from the update
    // below.
    hud.clearConsole();
    hud.timeoutForChecking = 0;
    hud.customUpdate();
    EXPECT_TRUE(hud.actionArray.empty()) << "no warnings while the scene is not running";
}

TEST_F(HudFixture, RewardAdButtonFollowsTheAdAndTheDailyCap) {
    auto& hud = showHud();
    EXPECT_FALSE(hud.btnRewardAds->activeSelf());
    scene->rewardAd = true;
    // The notice makes the HUD ask the scene again; with an ad loaded and the daily cap not
    // reached, the button appears.
    hud.onRewardedAdsIsUpdated();
    ASSERT_TRUE(hud.btnRewardAds->activeSelf());
    EXPECT_EQ(hud.lRewardText->text, "+10");

    clickOn(hud.object(), "RewardAds");
    EXPECT_EQ(platform::frameTime().timeScale, 0);
    // The hook has held the ad's callback until here, which lets the line above see the game
    // paused while the ad runs. A watched ad leads to the reward screen, recorded with its label
    // and amount.
    ads->answerReward(true);
    EXPECT_TRUE(scene->called("reward ads_reward 10"));
    scene->closeScreen();
    EXPECT_TRUE(hud.object().activeSelf());

    // Uses up the cap without naming its number, so the test still holds when the cap changes.
    while (AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY))
        AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ADS_REWARDS_DAILY);
    hud.onRewardedAdsIsUpdated();
    EXPECT_FALSE(hud.btnRewardAds->activeSelf()) << "the cap is used up although an ad is loaded";
}

TEST_F(HudFixture, NewMineralPopupWaitsForAShownOneAndMissionsOpenTheMissionTab) {
    auto& hud = showHud();
    auto& popup = *hud.achevementDialog;
    hud.showAchievementDialog(MineralType(45));
    EXPECT_FALSE(popup.isVisible()) << "codes of 40 and above are not minerals";

    hud.showAchievementDialog(MineralType(7));
    ASSERT_TRUE(popup.isVisible());
    EXPECT_FALSE(hud.canShow);
    EXPECT_EQ(popup.icoImage->spriteName(), "minerals/grass_07");
    // The second mineral does not replace the first on the spot: the popup closes, then opens
    // again with the new one. The 30 frames are half a second, enough for the 300 ms in between.
    hud.showAchievementDialog(MineralType(3));
    EXPECT_FALSE(popup.isVisible()) << "the shown one hides first";
    frames(30);
    ASSERT_TRUE(popup.isVisible()) << "and the new one follows 300 ms later";
    EXPECT_EQ(popup.mineralType, MineralType(3));
    // The fake scene answers an empty sprite name for type 3, and the popup then falls back to its
    // unknown picture.
    EXPECT_EQ(popup.icoImage->spriteName(), "ui/mineral_unknown") << "a code without a picture in this world";
    // Calls the end callback by hand instead of waiting for the animation. It allows the next
    // popup and sets the wait before it to 60.
    popup.onAnimationEnded();
    EXPECT_TRUE(hud.canShow);
    EXPECT_FLOAT_EQ(hud.timeToShowAchievePanel, 60);

    scene->closableMissions = {12};
    // The rest of what a mission popup needs is ready, a closable mission and a nearly spent wait,
    // so boss mode is what holds it back. The same update shows the popup once the mode is off.
    RuvOruz::isBossMode = true;
    hud.timeToShowAchievePanel = 0.1f;
    hud.customUpdate();
    EXPECT_FALSE(popup.isVisible()) << "never in boss mode";
    RuvOruz::isBossMode = false;
    hud.customUpdate();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.panelType, PanelType::PANEL_MISSION);
    EXPECT_TRUE(hud.badgeGameObj->activeSelf());

    clickOn(hud.object(), "Popup");
    EXPECT_TRUE(scene->called("userPanel 3")) << "the missions of the player panel";
    scene->closeScreen();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(hud.object().activeSelf());
}

TEST_F(HudFixture, ANewFindPopupLeavesByItselfAfterAFewSeconds) {
    auto& hud = showHud();
    auto& popup = *hud.achevementDialog;
    hud.showAchievementDialog(MineralType(7));
    // 180 frames are 3 s, and the 90 below make 4.5 s, so the popup has to leave by itself between
    // the two.
    frames(180);
    EXPECT_TRUE(popup.isVisible()) << "three seconds is time enough to read it";
    frames(90);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.object().activeSelf());
    EXPECT_TRUE(hud.canShow) << "the end callback ran";
    EXPECT_FLOAT_EQ(hud.timeToShowAchievePanel, 60);
}

TEST_F(HudFixture, BaseAreaButtonsFollowTheSite) {
    auto& hud = showHud();
    auto& site = platform::SceneObject::create("Site");
    auto& base = site.add<BuildBaseScript>();
    // A site not yet built offers the build button and does not count as being in a base. Once
    // isAlreadyBuild is set, the same call offers the shop instead.
    hud.showBuildButton(true, &site);
    EXPECT_TRUE(hud.btnBuild->activeSelf());
    EXPECT_FALSE(hud.isInBase);
    base.isAlreadyBuild = true;
    hud.showBuildButton(true, &site);
    EXPECT_FALSE(hud.btnBuild->activeSelf());
    EXPECT_TRUE(hud.btnShoop->activeSelf());
    EXPECT_TRUE(hud.isInBase);
    // Leaving the site is played by two calls, one for the shop button and one without a site.
    // After them the HUD must hold no link to the site, or it could act on a base that is no
    // longer near.
    hud.hideShoopButton();
    hud.showBuildButton(false, nullptr);
    EXPECT_FALSE(hud.btnShoop->activeSelf());
    EXPECT_FALSE(hud.isInBase);
    EXPECT_EQ(hud.baseToBuild.get(), nullptr);
}

TEST_F(HudFixture, CompassPointsSipsFuelOutsideBasesAndSwitchesItselfOff) {
    auto& hud = showHud();
    auto& mulver = platform::SceneObject::create("Mulver");
    mulver.setPosition({0, 0});
    // The scene keeps a plain pointer, so this object has to stay alive while the compass asks for
    // it.
    scene->mulver = &mulver;
    // From (0, 0) to (10, 10) both distances are equal, so the arrow turns to 45 degrees.
    scene->nearestBuilt = {10, 10};
    hud.enableCompasAnim(CompasType::compasNearBuildedBaseType);
    auto& compas = *hud.compasScriptObj;
    ASSERT_TRUE(compas.object().activeSelf());
    compas.customUpdate();
    EXPECT_FLOAT_EQ(compas.arrow->localRotation(), 45);
    // One update costs 0.01 of fuel, 100 - 0.01 = 99.99.
    EXPECT_FLOAT_EQ((*save->activeProgressBars)[1], 99.99f);

    // Showing the shop button marks the player as inside a built base, so another update leaves
    // the fuel at 99.99.
    hud.showShoopButton();
    compas.customUpdate();
    EXPECT_FLOAT_EQ((*save->activeProgressBars)[1], 99.99f) << "free inside a built base";
    hud.hideShoopButton();

    // This is the fake's default answer. The compass does not point at it but takes it as the end
    // of the way.
    scene->nearestBuilt = {9999998, 9999998};
    compas.customUpdate();
    EXPECT_FALSE(compas.isEnabledCompas) << "arrived";

    // nearestToBuild still has its default of 9999999, so this compass finds no target either and
    // switches off on its first update.
    hud.enableCompasAnim(CompasType::compasBuildBaseType);
    compas.customUpdate();
    EXPECT_FALSE(compas.isEnabledCompas) << "nothing left to build";
    // 22 frames, about 0.37 s, are the wait after which a delayed message was found in the queue
    // in the pause test above.
    frames(22);
    ASSERT_EQ(hud.actionArray.size(), 1u);
    EXPECT_EQ(hud.actionArray[0].textType, ActionTextType::ACTION_ERROR);
}

TEST_F(HudFixture, SpecialPacksFollowTheirScheduleUntilOwned) {
    auto& hud = showHud();
    auto& packs = *hud.specialPacksScript;
    // Read once. The hand-set clock stands still while no frame runs, so the ages computed from it
    // stay exact to the minute.
    const int now = KVOUtils::getTimeInMinutesAsInt();
    struct Case {
        int minutes;
        bool first, second, third;
    };
    // Minutes since the first start, 1440 to a day, on both sides of the limits. Pack 1 shows
    // after more than 1440 minutes and pack 3 after more than 4320. Pack 2 goes by whole days:
    // 2880 / 1440 = 2 and 7200 / 1440 = 5 show it, while 4320 (day 3), 7199 (day 4) and 8640 (day
    // 6) do not.
    const Case cases[] = {{1440, false, false, false}, {1441, true, false, false}, {2880, true, true, false},
                          {4319, true, true, false},   {4320, true, false, false}, {4321, true, false, true},
                          {7199, true, false, true},   {7200, true, true, true},   {8640, true, false, true}};
    for (const auto& c : cases) {
        packs.firstOpenTime = now - c.minutes;
        packs.updatePacks();
        EXPECT_EQ(packs.pack1->activeSelf(), c.first) << c.minutes;
        EXPECT_EQ(packs.pack2->activeSelf(), c.second) << c.minutes;
        EXPECT_EQ(packs.pack3->activeSelf(), c.third) << c.minutes;
    }
    // The last case left the age at 8640 minutes, where packs 1 and 3 were on show, so owning them
    // is what takes them away.
    scene->ownedProducts = {KVOGame::IAP_MONEY_SPECIAL_1_SKI(), KVOGame::IAP_MONEY_SPECIAL_3_SKI()};
    KVO::settingsSave("lastTimeBoughtPack", 5);
    packs.updatePacks();
    EXPECT_FALSE(packs.pack1->activeSelf());
    EXPECT_FALSE(packs.pack2->activeSelf());
    EXPECT_FALSE(packs.pack3->activeSelf());
}

TEST_F(HudFixture, PacksWithoutAStoredFirstStartCountFromFourteenHundredMinutesAgo) {
    // The fixture has stored an old first start. It is deleted here, and the field is set to -1
    // below, so the script has to work out a new start and store it.
    KVO::settingsDelete("firstMulverGameOpenTime");
    auto& packs = *showHud().specialPacksScript;
    packs.firstOpenTime = -1;
    EXPECT_EQ(packs.timeAfterFirstOpenInMinutes(), 1400);
    EXPECT_EQ(KVO::settingsGet("firstMulverGameOpenTime", 0), KVOUtils::getTimeInMinutesAsInt() - 1400);
    EXPECT_FALSE(packs.pack1->activeSelf());
    // 1400 minutes are 40 short of the limit of 1440 for pack 1. Another 41 make 1441, the first
    // minute past it.
    clock->advance(41 * 60'000);
    packs.updatePacks();
    EXPECT_TRUE(packs.pack1->activeSelf());

    clickOn(packs.object(), "Packs/Pack1");
    // The scene counts packs from 0, so the Pack1 button asks for pack 0.
    EXPECT_TRUE(scene->called("pack 0"));
    scene->ownedProducts = {KVOGame::IAP_MONEY_SPECIAL_1_SKI()};
    // The product is owned by now and updatePacks() is not called here, so the button can go only
    // through the close callback.
    scene->closeScreen();
    EXPECT_FALSE(packs.pack1->activeSelf()) << "its close updates the buttons";
    EXPECT_TRUE(packs.object().activeSelf());
}

TEST_F(HudFixture, TheDailyOfferComesOnceAUtcDayTwoSecondsAfterTheHudShows) {
    // Undoes the fixture's setting, which marks today's offer as already made.
    KVO::settingsSave("showSpecialToday", -1);
    auto& hud = showHud();
    // With the one frame inside showHud() this makes 111 frames, 1.85 s. The 15 below bring it to
    // 126 frames, 2.1 s, just past the two seconds.
    frames(110);
    EXPECT_FALSE(std::ranges::any_of(scene->calls, [](auto& c) { return c.starts_with("pack") || c == "offer"; }));
    frames(15);
    // Which offer comes is left open: a single pack or the general offer satisfies the check.
    ASSERT_TRUE(std::ranges::any_of(scene->calls, [](auto& c) { return c.starts_with("pack") || c == "offer"; }));
    EXPECT_EQ(KVO::settingsGet("showSpecialToday", -1), KVOUtils::getTodaysDay());
    scene->closeScreen();
    ASSERT_TRUE(hud.object().activeSelf());

    // Drops the calls made so far, the first offer among them, so that an empty list later means
    // nothing new was opened.
    scene->calls.clear();
    hud.onShow();
    frames(150);
    EXPECT_TRUE(scene->calls.empty()) << "not twice on the same day";

    scene->ownedProducts = {KVOGame::IAP_MONEY_SPECIAL_1_SKI(), KVOGame::IAP_MONEY_SPECIAL_2_SKI(),
                            KVOGame::IAP_MONEY_SPECIAL_3_SKI()};
    // A day later the offer is due again, so owning the three packs is what keeps it away.
    clock->advance(24LL * 3600 * 1000);
    hud.onHide();
    hud.onShow();
    frames(150);
    EXPECT_TRUE(scene->calls.empty()) << "all owned: nothing offered";
    EXPECT_EQ(KVO::settingsGet("showSpecialToday", -1), KVOUtils::getTodaysDay()) << "but the day still counts";
}
