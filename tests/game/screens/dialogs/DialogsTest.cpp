/*
 * Plays through the dialogs that interrupt a running game: pause, respawn, teleport list, base
 * building, map and compass. A test starts from a visible HUD, opens a dialog through a HUD button
 * or a direct call, clicks its buttons by path and reads the effect from the scene's call log, the
 * save, the ad hooks and the time scale. The recurring rule is that the HUD is hidden while a
 * dialog holds the game, and that leaving it brings the HUD and the running clock back. Ads,
 * purchases and probes finish when the test says so.
 */
#include "framework/gui/KVODialogBase.h"
#include "framework/localization/KVOLoc.h"
#include "game/screens/dialogs/BaseBuildDialog.h"
#include "game/screens/dialogs/ButtonTeleportToBaseScript.h"
#include "game/screens/dialogs/MapActions.h"
#include "game/screens/dialogs/PauseActions.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/dialogs/TeleportToBaseActions.h"
#include "game/screens/hud/PlayerCompasScript.h"
#include "game/state/Config.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdvertiseUtils.h"
#include "tests/game/screens/hud/HudFixture.h"

#include <chrono>
#include <thread>

using namespace hud_test;

namespace {

/// A game scene whose HUD is up, as the dialogs find it.
struct InGameDialogs : HudFixture {
    // Owned by the scene; the tests borrow it.
    GameActions* hud = nullptr;
    InGameDialogs() { hud = &showHud(); }

    bool hudShown() const { return hud->object().activeSelf(); }
    float timeScale() const { return platform::frameTime().timeScale; }
};

// Adds the death sequence to the HUD scene. die() may be called several times in one test, and
// dialog points to the latest result.
struct Respawn : InGameDialogs {
    RespawnUI* dialog = nullptr;

    /// The death sequence: the game paused, then the dialog.
    RespawnUI& die() {
        scene->pauseGame();
        dialog = RespawnUI::create();
        EXPECT_NE(dialog, nullptr);
        dialog->onShow();
        frame();
        return *dialog;
    }
    // Reads the object's own flag, not that of its parents, so a button can count as shown inside
    // a closed dialog.
    bool shown(const char* path) const { return dialog->object().findChild(path)->activeSelf(); }
    // addDiamonds takes a difference, so the target is turned into one: with 500 in hand, setting
    // 19 adds -481.
    void setDiamonds(std::int64_t n) { RuvOruz::addDiamonds(n - RuvOruz::getDiamonds(), "other"); }
};

} // namespace

TEST_F(InGameDialogs, ThePausePanelResumesAndAsksBeforeARestart) {
    clickOn(hud->object(), "Buttons/Pause");
    auto* pause = KVO::findUI("PauseActions");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->object().activeSelf());
    EXPECT_FALSE(hudShown());
    EXPECT_EQ(timeScale(), 0);

    clickOn(pause->object(), "MainUIPanel/Restart");
    auto* question = dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName));
    ASSERT_NE(question, nullptr);
    // The question lies over the pause panel, so cancelling it must neither restart nor resume:
    // the clock has to stay at 0.
    question->onClickCancel();
    EXPECT_TRUE(pause->object().activeSelf()) << "no: the pause panel stays";
    EXPECT_EQ(timeScale(), 0);

    clickOn(pause->object(), "MainUIPanel/Resume");
    EXPECT_FALSE(pause->object().activeSelf());
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(timeScale(), 1);

    // The corner cross leaves as resume does, never into a paused game without a screen.
    clickOn(hud->object(), "Buttons/Pause");
    // The pointer from the first opening is used again. This works because closing hides the panel
    // and the next pause shows the same object.
    clickOn(pause->object(), "MainUIPanel/Close");
    EXPECT_FALSE(pause->object().activeSelf());
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(InGameDialogs, ThePausePanelRunsOneConnectivityProbeAtATime) {
    // Holds the probe back, so that the second show surely arrives while the first probe is still
    // running.
    scene->holdProbes = true;
    clickOn(hud->object(), "Buttons/Pause");
    auto* pause = dynamic_cast<PauseActions*>(KVO::findUI("PauseActions"));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isWorking) << "marked as the probe starts, before its worker runs";
    pause->onShowUpdate();
    frames(2);
    // The worker needs real time and its result needs frames, so each turn sleeps 1 ms and runs
    // one. The limit of 2000 turns makes a stuck probe a failed assertion instead of an endless
    // loop.
    const auto probeEnded = [&] {
        for (int i = 0; i < 2000 && pause->isWorking; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        return !pause->isWorking;
    };
    scene->holdProbes = false;
    ASSERT_TRUE(probeEnded());
    EXPECT_EQ(scene->probes, 1) << "the second show found the first probe running";
    // With the first probe finished, a new show must start another one; a mark that was never
    // cleared would block it.
    pause->onShowUpdate();
    ASSERT_TRUE(probeEnded());
    EXPECT_EQ(scene->probes, 2);
}

TEST_F(InGameDialogs, CancellingTheLoadListResumesAndRemovingAdsShowsThePanelAgain) {
    clickOn(hud->object(), "Buttons/Pause");
    auto* pause = KVO::findUI("PauseActions");
    clickOn(pause->object(), "MainUIPanel/Load");
    EXPECT_TRUE(scene->called("loadList"));
    EXPECT_FALSE(pause->object().activeSelf());
    // The list replaced the pause panel, so closing it goes straight back to the game and not to
    // the panel.
    scene->closeScreen();
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(timeScale(), 1);

    clickOn(hud->object(), "Buttons/Pause");
    clickOn(pause->object(), "MainUIPanel/RemoveAds");
    ASSERT_TRUE(scene->pendingPurchase);
    // The callback is moved out of the scene before it is called, so the slot is already empty if
    // the call asks for another purchase. False means that nothing was bought, and the game must
    // still be paused.
    std::exchange(scene->pendingPurchase, {})(false);
    EXPECT_TRUE(pause->object().activeSelf());
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(InGameDialogs, ARestartStartsANewWorldOfTheSameKindInTheSameSlot) {
    engine.registerScene(3, "Ice", [](platform::Scene&) {});
    // Two marks on the old game: the world type has to survive the restart and the money must not.
    // Together they tell a new game of the same kind from a reload of the old save.
    save->worldTypeID = 1;
    save->activeMoney = 12345;
    PauseActions::create()->restartGame();
    EXPECT_EQ(timeScale(), 0);
    frames(6);
    // The game is fetched anew, because the restart replaces the save that the fixture's pointer
    // was taken from.
    auto* fresh = RuvOruz::game();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->worldTypeID, 1);
    EXPECT_NE(fresh->activeMoney, 12345) << "a new game";
    EXPECT_EQ(RuvOruz::get()->activeSaveSlot, 1);
}

TEST_F(InGameDialogs, ThePauseFrameClosesUpUnderItsAnswersWhenTheRemoveAdsButtonIsGone) {
    clickOn(hud->object(), "Buttons/Pause");
    auto* pause = KVO::findUI("PauseActions");
    ASSERT_NE(pause, nullptr);
    platform::SceneObject& panel = *pause->object().findChild("MainUIPanel");
    platform::SceneObject& ads = *panel.findChild("RemoveAds");
    // These read the current values on each call, so they can be used before and after a layout
    // change.
    auto height = [&] { return panel.get<platform::UISprite>()->getSize().y; };
    auto y = [&](const char* child) { return panel.findChild(child)->localPosition().y; };
    ads.setActive(true);
    frame();
    // Positions are measured from the panel's middle, so the top edge lies at half the height. The
    // gap of the title and the place of the lowest answer are noted as designed, before the button
    // goes.
    const float designed = height(), titleGap = designed / 2 - y("Title"), lowest = y("MainMenu");
    ASSERT_GT(designed, 0);

    ads.setActive(false);
    frame();
    EXPECT_LT(height(), designed);
    EXPECT_FLOAT_EQ(height() / 2 - y("Title"), titleGap) << "the title keeps its place under the top edge";
    // A frame that loses height has its top edge half of that nearer to the middle, and the
    // contents follow. If it shrank from 600 to 500, the edge would go from 300 to 250 and an
    // answer at -100 to -150.
    EXPECT_FLOAT_EQ(y("MainMenu") - (lowest - (designed - height()) / 2), 0) << "the answers move down with it";
    EXPECT_GT(y("MainMenu") + height() / 2, 60) << "room below the last answer";

    // The exact designed values must come back. A layout that added its shifts to the current
    // positions, and not to the design, would drift here.
    ads.setActive(true);
    frame();
    EXPECT_FLOAT_EQ(height(), designed);
    EXPECT_FLOAT_EQ(y("MainMenu"), lowest);
}

TEST_F(Respawn, PricesGrowTwentyFortySixtyAndTheSixthPaidRespawnOfADayIsNotOffered) {
    // The five respawns cost 20 + 40 + 60 + 80 + 100 = 300. The remaining 200 would cover a sixth
    // at 120, so only the daily cap can hide the button at the end.
    setDiamonds(500);
    for (int paid = 0; paid < 5; ++paid) {
        auto& d = die();
        EXPECT_EQ(d.getCostOfLife(), 20 * (paid + 1));
        ASSERT_TRUE(shown("MainUIPanel/Buttons/PayDiamonds")) << paid;
        const std::string price = d.lDiamondCost->text;
        EXPECT_NE(price.find(std::to_string(20 * (paid + 1))), std::string::npos) << price;
        // The text is a template with a placeholder, which must have been replaced by the price.
        EXPECT_EQ(price.find("%1%"), std::string::npos) << price;
        const std::int64_t before = RuvOruz::getDiamonds();
        clickOn(d.object(), "MainUIPanel/Buttons/PayDiamonds");
        EXPECT_EQ(RuvOruz::getDiamonds(), before - 20 * (paid + 1));
        // The number after the name tells the two ways apart: 0 for diamonds, 1 for a watched ad.
        EXPECT_EQ(scene->count("buyNewLife 0"), paid + 1);
        EXPECT_FALSE(d.object().activeSelf());
    }
    die();
    EXPECT_FALSE(shown("MainUIPanel/Buttons/PayDiamonds")) << "the day's cap of 5";
}

TEST_F(Respawn, TooFewDiamondsAndNoAdLeaveOnlyTheWayToTheSurface) {
    // One diamond short of the first price, 20.
    setDiamonds(19);
    ads->rewardReady = false;
    auto& d = die();
    EXPECT_FALSE(shown("MainUIPanel/Buttons/PayDiamonds"));
    EXPECT_FALSE(shown("MainUIPanel/Buttons/Video"));
    EXPECT_EQ(d.lEndText->text, KVOLoc::Get("respawnui_desc_no_respawn"));

    // The ad is ready again, so the missing connection is the only reason left to refuse it.
    KVOConst::isInternetConnection = false;
    ads->rewardReady = true;
    EXPECT_FALSE(d.isAdsButtonAvailable()) << "offline";
}

TEST_F(Respawn, ALoneButtonStandsInTheMiddleAndTwoStandSideBySide) {
    struct Case {
        std::int64_t diamonds;
        bool adReady;
        float payX, videoX; // only the shown buttons' places count
    };
    // The last case repeats the first one: after standing alone in the middle, the buttons must
    // return to their places side by side.
    const Case cases[]{{100, true, -168, 168}, {100, false, 0, 0}, {0, true, 0, 0}, {100, true, -168, 168}};
    for (const Case& c : cases) {
        setDiamonds(c.diamonds);
        ads->rewardReady = c.adReady;
        auto& d = die();
        auto x = [&](const char* path) { return d.object().findChild(path)->localPosition().x; };
        if (shown("MainUIPanel/Buttons/PayDiamonds")) {
            EXPECT_FLOAT_EQ(x("MainUIPanel/Buttons/PayDiamonds"), c.payX) << c.diamonds << " " << c.adReady;
        }
        if (shown("MainUIPanel/Buttons/Video")) {
            EXPECT_FLOAT_EQ(x("MainUIPanel/Buttons/Video"), c.videoX) << c.diamonds << " " << c.adReady;
        }
        // The cases use 0 or 100 diamonds, so a test for more than zero is enough here; the real
        // limit is the price.
        EXPECT_EQ(shown("MainUIPanel/Buttons/PayDiamonds"), c.diamonds > 0);
        EXPECT_EQ(shown("MainUIPanel/Buttons/Video"), c.adReady);
        d.onHide();
    }
}

TEST_F(Respawn, AWatchedAdRevivesInPlaceAndAFailedOneStartsTheCountdownAgain) {
    setDiamonds(0);
    auto& d = die();
    ASSERT_TRUE(shown("MainUIPanel/Buttons/Video"));
    EXPECT_EQ(d.lEndText->text, KVOLoc::Get("respawnui_desc"));
    // Half of the countdown passes first, so that a restarted one can be told from one that merely
    // went on.
    frames(300);
    clickOn(d.object(), "MainUIPanel/Buttons/Video");
    EXPECT_FALSE(shown("MainUIPanel/Buttons/Video"));
    ads->answerReward(false);
    EXPECT_TRUE(d.object().activeSelf());
    EXPECT_FLOAT_EQ(d.timeToEnd(), 10) << "a fresh 10 s";
    EXPECT_FLOAT_EQ(d.timerSprite->fillAmount, 1);

    // The failed ad has not used up the day's ad respawn: the button works again.
    clickOn(d.object(), "MainUIPanel/Buttons/Video");
    ads->answerReward(true);
    EXPECT_EQ(scene->count("buyNewLife 1"), 1);
    EXPECT_FALSE(d.object().activeSelf());
    EXPECT_FALSE(scene->called("restartAfterDeath"));

    die();
    EXPECT_FALSE(shown("MainUIPanel/Buttons/Video")) << "one ad respawn a day";
}

TEST_F(Respawn, TheCountdownRunningOutIsTheWayToTheSurface) {
    setDiamonds(100);
    auto& d = die();
    // 300 frames take 5 of the 10 s, although the game is paused. The next 301 carry the count
    // just past its end, with a frame to spare for rounding.
    frames(300);
    EXPECT_TRUE(d.object().activeSelf());
    EXPECT_NEAR(d.timerSprite->fillAmount, 0.5f, 0.02f);
    frames(301);
    EXPECT_FALSE(d.object().activeSelf());
    EXPECT_EQ(scene->count("restartAfterDeath"), 1);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ads->interstitials[0], AdsPlacements::InterstitialAds_Respawn);
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(RuvOruz::getDiamonds(), 100) << "nothing paid";

    die();
    clickOn(dialog->object(), "MainUIPanel/GiveUp");
    EXPECT_EQ(scene->count("restartAfterDeath"), 2) << "the button does the same";
    EXPECT_TRUE(hudShown());
}

TEST_F(Respawn, ABrokenDeathCountInThePreferencesNeitherOverflowsThePriceNorFreesIt) {
    // The next price would be (2'000'000'000 + 1) * 20, about 40 billion, far beyond 32 bits, so
    // it stops at the largest value. A count of -7 would make the price negative and is taken as
    // 0. The same dialog sees both values, so the count is read on each call.
    KVO::settingsSave(RespawnUI::DEATHS_KEY, 2'000'000'000);
    auto* d = RespawnUI::create();
    EXPECT_EQ(d->getCostOfLife(), std::numeric_limits<std::int32_t>::max());
    KVO::settingsSave(RespawnUI::DEATHS_KEY, -7);
    EXPECT_EQ(d->getCostOfLife(), 20);
}

TEST_F(InGameDialogs, TheTeleportListShowsTheStationsAndBuiltBasesAndOneTripTakesOneTeleport) {
    save->basePosition = std::vector<std::array<std::int32_t, 2>>{{10, 40}, {60, 300}, {30, 900}};
    // Only the middle base is built. The other two keep their rows in the grid, hidden, so a row's
    // index does not depend on what has been built: the two stations come first, then base n at n
    // + 2.
    save->activeBaseBuilded = std::vector<bool>{false, true, false};
    // The third entry is the number of teleports, 3 before the trip.
    save->activeAction = std::vector<std::int16_t>{0, 0, 3, 0, 0, 0};
    hud->onShowTeleportScript();
    auto* list = dynamic_cast<TeleportToBaseActions*>(KVO::findUI("TeleportToBaseActions"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCountOfGrid(), 5);
    auto row = [&](int i) { return list->getObjectAt(i)->get<ButtonTeleportToBaseScript>(); };
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(list->getObjectAt(i)->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, false}));
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) names.push_back(list->getObjectAt(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"StationLeft", "StationRight", "Base0", "Base1", "Base2"}))
        << "a script picks a row by its target";
    EXPECT_EQ(row(3)->tvDesc->text, "- 300 M");
    EXPECT_EQ(row(0)->baseID, ButtonTeleportToBaseScript::LEFT_STATION);

    clickOn(row(3)->object(), "");
    ASSERT_EQ(scene->teleports.size(), 1u);
    // A base's place is given in cells of 1.28 units, with the depth as its second number: 60
    // gives x = 76.8, and 300 gives y = -384, since down is negative.
    EXPECT_FLOAT_EQ(scene->teleports[0].x, 60 * 1.28f);
    EXPECT_FLOAT_EQ(scene->teleports[0].y, -(300 * 1.28f));
    EXPECT_EQ((*save->activeAction)[2], 2) << "one trip, one teleport";
    EXPECT_FALSE(list->object().activeSelf());
    EXPECT_TRUE(hudShown());
    frames(22);
    EXPECT_EQ(hud->actionArray.size(), 1u) << "the teleport message";

    (*save->activeAction)[2] = 0;
    hud->updateBtnStackVisibility(true);
    clickOn(hud->object(), "Stuck");
    clickOn(row(1)->object(), "");
    EXPECT_FLOAT_EQ(scene->teleports.back().x, 108);
    EXPECT_EQ((*save->activeAction)[2], 0) << "the stuck button works without teleports";
}

TEST_F(InGameDialogs, ABaseIsBuiltFromTheDialogOrTheMissingPriceIsNamed) {
    auto& siteObject = platform::SceneObject::create("Site");
    siteObject.add<BuildBaseScript>();
    hud->showBuildButton(true, &siteObject);
    scene->built = true;
    clickOn(hud->object(), "BaseButtons/Build");
    auto* dialog = dynamic_cast<BaseBuildDialog*>(KVO::findUI("BaseBuildDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lDiamonds->text, "10");
    EXPECT_EQ(dialog->lMoney->text, "30000");
    EXPECT_TRUE(dialog->objMoney->activeSelf());
    clickOn(dialog->object(), "MainUIPanel/Build");
    EXPECT_TRUE(scene->called("buildBase"));
    EXPECT_FALSE(hud->btnBuild->activeSelf());
    EXPECT_TRUE(hudShown());
    EXPECT_EQ(timeScale(), 1);

    struct Case {
        bool enoughDiamonds;
        const char* message;
    };
    // The scene refuses to build in both cases, and the dialog chooses the message by the
    // diamonds: if they suffice, the money is named as missing.
    for (auto c : {Case{false, "loc_not_diamonds_enough_msg"}, Case{true, "loc_not_money_enough_msg"}}) {
        scene->built = false;
        scene->enoughDiamonds = c.enoughDiamonds;
        scene->moneyCost = 0;
        hud->showBuildButton(true, &siteObject);
        clickOn(hud->object(), "BaseButtons/Build");
        EXPECT_FALSE(dialog->objMoney->activeSelf()) << "a site without a money price";
        clickOn(dialog->object(), "MainUIPanel/Build");
        auto* message = dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->tvMessage->text, KVOLoc::Get(c.message));
        EXPECT_FALSE(hudShown());
        // The game stays held until the message is confirmed, so the HUD appears after this click
        // and not before it.
        message->onClickOK();
        EXPECT_TRUE(hudShown());
    }

    hud->showBuildButton(true, &siteObject);
    clickOn(hud->object(), "BaseButtons/Build");
    dialog->onClickClose();
    EXPECT_TRUE(hudShown()) << "closing the dialog resumes";
    // One successful build and two refused ones; closing the dialog has added no fourth.
    EXPECT_EQ(scene->count("buildBase"), 3);
}

TEST_F(InGameDialogs, TheMapShowsTheDepthUnderItsViewAndResumesAfterItsInterstitial) {
    scene->mapDeepValue = -40;
    clickOn(hud->object(), "Buttons/Map");
    auto* map = dynamic_cast<MapActions*>(KVO::findUI("MapActions"));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(scene->called("gridHidden"));
    EXPECT_TRUE(scene->called("mapOn"));
    EXPECT_EQ(map->tvHeight->text, "-40 M");
    // The depth is read again in each frame, not just when the map opens, so one frame is enough
    // to show the change.
    scene->mapDeepValue = -41;
    frame();
    EXPECT_EQ(map->tvHeight->text, "-41 M");

    // Closing switches the map off, asks for an interstitial and gives back the grid that was
    // hidden on opening.
    map->onClickClose();
    EXPECT_TRUE(scene->called("mapOff"));
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ads->interstitials[0], AdsPlacements::InterstitialAds_Map);
    EXPECT_TRUE(scene->called("gridShown"));
    EXPECT_TRUE(hudShown());
}

TEST_F(InGameDialogs, TheCompassChooserSwitchesTheCompassOnAndItsButtonSwitchesItOff) {
    auto& mulver = platform::SceneObject::create("Mulver");
    scene->mulver = &mulver;
    clickOn(hud->object(), "Buttons/Compass");
    auto* chooser = KVO::findUI("PlayerCompasPanelActions");
    ASSERT_NE(chooser, nullptr);
    // Its help shows the compass's own picture.
    clickOn(chooser->object(), "MainUIPanel/Info");
    EXPECT_TRUE(scene->called("info info_compas_hint"));
    // Reads the game's real sprite folder, so a picture name without a file behind it fails here.
    const platform::SpriteLibrary sprites(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
    EXPECT_TRUE(sprites.exists(scene->infoSprite)) << scene->infoSprite;
    clickOn(chooser->object(), "MainUIPanel/ToBuild");
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(hud->compasScriptObj->isEnabledCompas);
    EXPECT_EQ(hud->compasScriptObj->compasType, CompasType::compasBuildBaseType);
    EXPECT_TRUE(hud->compasScriptObj->object().activeSelf());

    // The same button has two meanings: with the compass off it opens the chooser, with it on it
    // switches it off directly.
    clickOn(hud->object(), "Buttons/Compass");
    EXPECT_FALSE(hud->compasScriptObj->isEnabledCompas) << "off at once, without a pause";
    EXPECT_TRUE(hudShown());
}
