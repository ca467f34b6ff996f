/*
 * Lays out the HUD, the lesson boxes and several dialogs at three window sizes, and checks by
 * rectangle arithmetic that they stay on screen, keep clear of each other and show whole,
 * translated text. A test fills the save and the fake scene first, then builds the HUD or panel
 * from them, runs frames so that the layout settles, and only then measures widgets with box() and
 * labels with expectReadable(). Rectangles are compared in UI units, where the screen is 768 high
 * and centred on the origin, so the same limits serve any window size. shoot() renders the result
 * and writes a picture only on request.
 */
#include "framework/localization/KVOLoc.h"
#include "framework/localization/KVOLocalization.h"
#include "game/screens/dialogs/BaseBuildDialog.h"
#include "game/screens/dialogs/PauseActions.h"
#include "game/screens/dialogs/PlayerCompasPanelActions.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/dialogs/TeleportToBaseActions.h"
#include "game/screens/hud/AchievementPanelScript.h"
#include "game/screens/hud/RefreshableABScript.h"
#include "game/screens/hud/SpecialUserPacks.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/screens/tutorials/TutorialMulverActions.h"
#include "game/screens/tutorials/TutorialScript.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/screens/hud/HudFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace hud_test;

namespace {

// Window size in pixels. The UI is laid out 768 units high whatever the window, so the ratio of
// the two numbers decides how wide the layout is.
struct ScreenSize {
    int width, height;
};

/// The HUD and the dialogs drawn offscreen at a window size, with the game's sprites and English texts.
/// With MULVER_SHOTS set, each is also written there as a PNG.
struct HudLook : HudFixture, testing::WithParamInterface<ScreenSize> {
    // Declared before the renderer, so it is built first and destroyed last: the sprites are there
    // for as long as the renderer exists.
    platform::SpriteLibrary sprites{std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites"};
    platform::Renderer renderer;

    HudLook() {
        std::ifstream csv(std::string(MULVER_SOURCE_CONTENT_DIR) + "/texts/Localization - Localization.csv",
                          std::ios::binary);
        // The order matters: the raw CSV has to be in the string before loadLocalization() runs,
        // and the language is picked once the table is loaded. Labels created later then get
        // English texts.
        KVOConst::localizableString.assign(std::istreambuf_iterator<char>(csv), {});
        KVOLocalization::loadLocalization();
        KVOLocalization::Set("English");
        // The UI size and the offscreen picture take the same parameter, so what is measured in UI
        // units matches what is drawn.
        platform::UIRoot::setScreenSize(GetParam().width, GetParam().height);
        // Drawn only when a picture is taken: drawing every frame at full size would cost minutes.
        renderer.createOffscreen(GetParam().width, GetParam().height);
        // The test scene has to bring its own camera for the UI; its background colour fills
        // whatever the HUD leaves uncovered in the pictures.
        auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
        camera.projection = platform::CameraProjection::Pixels;
        camera.background = platform::Color::rgb(0x6e4024);
    }
    // The loaded texts are static state that would outlive this fixture, so they are cleared for
    // the tests that run next in the same process.
    ~HudLook() override { KVOLocalization::clear(); }

    // Runs three more frames before rendering, so the caller's scene moves on slightly with each
    // picture. The rendering happens even without the environment variable, which only decides
    // about the file. At 1280 by 720 the name "hud" gives hud-1280x720.png.
    void shoot(const std::string& name) {
        frames(3);
        renderer.render();
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) / (name + "-" + std::to_string(GetParam().width) + "x" +
                                                                 std::to_string(GetParam().height) + ".png"));
    }
    /// Every shown label of the panel keeps its text whole and readable.
    void expectReadable(platform::SceneObject& panel) {
        for (auto* label : panel.getAllInChildren<platform::Label>()) {
            // Laying the text out again gives the result for the label's present text and size,
            // not one left over from an earlier frame.
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
            // Localization keys are written with underscores, as in action_fuel_tank, so an
            // underscore on screen means a key went untranslated. A real text must therefore not
            // contain one.
            EXPECT_EQ(label->text.find('_'), std::string::npos) << "a raw key: " << label->text;
        }
    }
    // The path must lead to an existing object with a Widget: neither lookup is checked for null.
    // The rectangle is a copy taken now and does not follow a widget that moves later.
    platform::Rect box(platform::SceneObject& root, const char* path) {
        return root.findChild(path)->get<platform::Widget>()->worldRect();
    }
};

} // namespace

TEST_P(HudLook, TheHudFitsTheScreenWithoutOverlaps) {
    save->activeMoney = 12'340;
    // The diamond count is static and may hold a leftover, so only the difference is added: from
    // 20 it adds 37, and the HUD shows 57 either way.
    RuvOruz::addDiamonds(57 - RuvOruz::getDiamonds(), "other");
    save->activeProgressBars = std::vector<float>{70, 35};
    save->activeHeight = 142;
    save->activeMinerals = std::vector<std::int16_t>(29, 0);
    (*save->activeMinerals)[4] = 7;
    save->activeButtonActions = std::vector<std::uint8_t>{0, 3, 255};
    save->activeAction = std::vector<std::int16_t>{2, 1, 1, 4, 0, 1};
    scene->rewardAd = true;
    // 3000 minutes is 50 hours. Counting back from the current time keeps the game's age the same
    // whenever the test runs.
    KVO::settingsSave("firstMulverGameOpenTime", KVOUtils::getTimeInMinutesAsInt() - 3000);
    auto& hud = showHud();
    auto& mulver = platform::SceneObject::create("Mulver");
    scene->mulver = &mulver;
    // The target of the compass is set before the compass is switched on below, so that it has a
    // base to point to.
    scene->nearestBuilt = {30, 20};
    hud.enableCompasAnim(CompasType::compasNearBuildedBaseType);
    hud.updateBtnStackVisibility(true);
    hud.showShoopButton();
    hud.showActionAs(KVOLoc::Get("action_fuel_tank"), ActionTextType::ACTION_INFO, false);
    // A find: the mineral over the backpack count, as the game posts it.
    hud.showActionAs("[00ff00]+1 Copper[-]\n[ffff00]3/10[-]", ActionTextType::ACTION_NORMAL, false);
    hud.showAchievementDialog(MineralType(7));
    tick();
    tick();
    frames(30);

    expectReadable(hud.object());
    int working = 0;
    // The labels form a pool in which some may be idle, so only those with a message at work
    // count. Both messages posted above must be found here.
    for (const auto& message : hud.arrayActionLabel) {
        if (!message->isWorking) continue;
        ++working;
        auto& label = *message->tvLabel;
        // A label may shrink its font to fit, but by no more than a tenth. With a font size of 24
        // and a pixel scale of 1 the limit is 21.6, cut to 21 pixels.
        EXPECT_GE(label.processText().pixelSize, int(0.9f * label.fontSize * label.pixelScale())) << label.text;
    }
    EXPECT_EQ(working, 2) << "both messages are on screen, at their full size";
    // The visible area in UI units, with the origin in the middle. 1024x768 gives x from -512 to
    // 512; 1280x720 and 1920x1080 both give about -682.7 to 682.7 and differ only in pixel scale.
    const platform::Rect screen{-GetParam().width * 384.f / GetParam().height, -384,
                                GetParam().width * 768.f / GetParam().height, 768};
    const char* parts[] = {"Stats",     "Top",        "Buttons", "BaseButtons", "Compass",
                           "RewardAds", "QuickSlots", "Stuck",   "Packs",       "Popup"};
    // Starting the inner loop at i + 1 compares each pair once, 45 pairs for ten parts, and never
    // a part with itself.
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const auto r = box(hud.object(), parts[i]);
        // Two opposite corners inside the screen are enough to prove that the whole rectangle is
        // inside.
        EXPECT_TRUE(screen.contains({r.x, r.y}) && screen.contains({r.xMax(), r.yMax()})) << parts[i];
        for (std::size_t j = i + 1; j < std::size(parts); ++j)
            EXPECT_FALSE(r.overlaps(box(hud.object(), parts[j]))) << parts[i] << " and " << parts[j];
    }
    shoot("hud");
}

// Six messages posted together, two of them two lines long: at 1024 wide the stack's column runs under the
// pause and map buttons, and its oldest messages must leave before they reach them; on wider screens the
// column is free, and the stack stays on screen.
TEST_P(HudLook, ATallStackOfMessagesStaysBelowTheButtonsAndOnScreen) {
    auto& hud = showHud();
    const std::string posted[] = {
        "Back in action! Life and fuel are full. Dig on, brave miner!",    "+1 Copper", "Low life! Time for a repair!",
        "The backpack is full: fly up and sell what you found down here.", "+1 Iron",   "+1 Silver"};
    for (const auto& text : posted) hud.showActionAs(text, ActionTextType::ACTION_NORMAL, false);
    // Measured once, before the loop, since the buttons are expected to stay put while the
    // messages move.
    const platform::Rect buttons = box(hud.object(), "Buttons");
    const float screenTop = 384;
    std::set<std::string> seen;
    std::size_t tallest = 0;
    // Sixteen frames for each of the six messages plus 150 for the rest to play out, 246 in total.
    // Checking after each single frame catches a message that touches the buttons only briefly.
    for (int frame = 0; frame < 16 * 6 + 150; ++frame) {
        frames(1);
        std::size_t standing = 0;
        for (const auto& message : hud.arrayActionLabel) {
            // A label can still be at work while fully transparent; it covers nothing then, so it
            // neither counts as standing nor may fail the overlap check.
            if (!message->isWorking || message->tvLabel->worldAlpha() <= 0) continue;
            ++standing;
            // A set, because the same message is met in many frames. The six posted texts must
            // differ from each other, or the final count of six could not be reached.
            seen.insert(message->tvLabel->text);
            // The area of the text itself is what must keep clear.
            const platform::Rect text = message->shownText();
            EXPECT_FALSE(text.overlaps(buttons)) << "frame " << frame << ": " << message->tvLabel->text;
            EXPECT_LE(text.yMax(), screenTop) << "frame " << frame << ": " << message->tvLabel->text;
        }
        tallest = std::max(tallest, standing);
        // The picture is taken at frame 88. shoot() runs three frames of its own, which this loop
        // does not check.
        if (frame == 16 * 5 + 8) shoot("messages-stacked");
    }
    EXPECT_EQ(seen.size(), std::size(posted)) << "every message shows";
    // Guards the checks above against passing for the wrong reason: if the messages came one at a
    // time, no tall stack would ever have been tested.
    EXPECT_GE(tallest, 3u) << "the stack stands three high at least";
}

TEST_P(HudLook, ACoolingSlotDimsItsPictureAndKeepsItsCountWhole) {
    save->activeButtonActions = std::vector<std::uint8_t>{0, 2, 255};
    // Two of item 0, which sits in the first slot. Using one leaves 1, the number expected on the
    // plate further down.
    save->activeAction = std::vector<std::int16_t>{2, 0, 1, 0, 0, 0, 0};
    auto& hud = showHud();
    frames(3);
    for (int type = 0; type < 7; ++type)
        EXPECT_TRUE(sprites.exists(GameScreenServices::get().actionSprite(type))) << "the picture of item " << type;
    auto& slot = *hud.gameActionsScript->actionButtons[0];
    slot.onRunAction();
    // A third of a second, well inside the cooldown, so the overlay is still showing when the draw
    // order is read.
    frames(20);
    ASSERT_TRUE(slot.refreshButton->object().activeInHierarchy());
    // Drawn bottom to top: the item's picture, the cooldown over it, the count on its plate above both.
    platform::UIRoot* root = nullptr;
    // Climbs from the slot through its parents and stops at the nearest UIRoot, or with null when
    // there is none.
    for (platform::SceneObject* o = &slot.object(); o && !root; o = o->parent()) root = o->get<platform::UIRoot>();
    ASSERT_NE(root, nullptr);
    std::vector<const platform::Widget*> order;
    for (const auto& placed : root->placedWidgets()) order.push_back(placed.widget);
    // Index in the drawing order, where a higher one is drawn later and so lies on top. A widget
    // that was not placed gets the length of the list.
    auto at = [&](const platform::Widget* w) { return std::ranges::find(order, w) - order.begin(); };
    const platform::Widget* count = slot.numberOfItems.get();
    const platform::Widget* plate = slot.object().findChild("Count/Plate")->get<platform::Widget>();
    EXPECT_LT(at(slot.spriteButton.get()), at(slot.refreshButton.get()));
    EXPECT_LT(at(slot.refreshButton.get()), at(plate));
    EXPECT_LT(at(plate), at(count));
    EXPECT_EQ(slot.numberOfItems->text, "1");
    EXPECT_TRUE(slot.numberOfItems->processText().fits);
    const auto inner = slot.object().get<platform::Widget>()->worldRect();
    const auto countBox = box(slot.object(), "Count/Plate");
    EXPECT_TRUE(inner.contains({countBox.x, countBox.y}) && inner.contains({countBox.xMax(), countBox.yMax()}))
        << "the count's plate stays inside its slot";
    // The third slot holds 255, the value for no item.
    EXPECT_FALSE(hud.gameActionsScript->actionButtons[2]->numberOfItems->object().activeSelf())
        << "an empty slot shows no count plate";
    shoot("slot-cooldown");
}

TEST_P(HudLook, TheStartLessonLeavesTheHudAndTheMulverInSight) {
    scene->rewardAd = true;
    KVO::settingsSave("firstMulverGameOpenTime", KVOUtils::getTimeInMinutesAsInt() - 3000);
    auto& hud = showHud();
    auto& mulver = platform::SceneObject::create("Mulver");
    scene->mulver = &mulver;
    scene->nearestBuilt = {30, 20};
    hud.enableCompasAnim(CompasType::compasNearBuildedBaseType);
    hud.updateBtnStackVisibility(true);
    hud.showShoopButton();
    hud.showAchievementDialog(MineralType(7));
    TutorialGui* gui = TutorialGui::create();
    ASSERT_NE(gui, nullptr);
    KVOUtils::updateTime(1);
    gui->onShowTutorial(TutorialType::TUTORIAL_START);
    // Spans x from -55 to 90 and y from -70 to 60 in UI units, the area around the middle of the
    // screen that a lesson box may not cover.
    const platform::Rect mulverAtTheCentre{-55, -70, 145, 130};
    const char* parts[] = {"Stats",     "Top",        "Buttons", "BaseButtons", "Compass",
                           "RewardAds", "QuickSlots", "Stuck",   "Packs",       "Popup"};
    const auto& steps = gui->allTutorials.at(0)->tutorialArray;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        frames(30);
        auto& step = steps[i]->object();
        // Fatal, because the box of a step that never opened says nothing about overlaps. It also
        // proves that the previous onGoNextWithTutorial() led to this step.
        ASSERT_TRUE(step.activeInHierarchy()) << i;
        const auto lessonBox = box(step, "Place/Box");
        EXPECT_FALSE(lessonBox.overlaps(mulverAtTheCentre)) << "step " << i;
        for (const char* part : parts) {
            // Here the HUD parts must be visible, not merely clear of the box: a lesson that hid
            // them would pass the overlap check without being tested.
            ASSERT_TRUE(hud.object().findChild(part)->activeInHierarchy()) << part;
            EXPECT_FALSE(lessonBox.overlaps(box(hud.object(), part))) << "step " << i << " and " << part;
        }
        expectReadable(step);
        shoot("start-lesson-" + std::to_string(i));
        gui->onGoNextWithTutorial();
    }
}

TEST_P(HudLook, TheLessonBoxesStandClearOfTheHudAndOfWhatTheyOpen) {
    save->activeButtonActions = std::vector<std::uint8_t>{0, 3, 255};
    save->activeAction = std::vector<std::int16_t>{2, 1, 1, 4, 0, 1};
    scene->rewardAd = true;
    auto& hud = showHud();
    auto& mulver = platform::SceneObject::create("Mulver");
    scene->mulver = &mulver;
    scene->nearestBuilt = {30, 20};
    hud.updateBtnStackVisibility(true);
    hud.showShoopButton();
    TutorialGui* gui = TutorialGui::create();
    ASSERT_NE(gui, nullptr);
    const char* parts[] = {"Stats",     "Top",        "Buttons", "BaseButtons", "Compass",
                           "RewardAds", "QuickSlots", "Stuck",   "Packs"};
    // The three lessons run one after another over the same HUD, so each starts from the state in
    // which the one before ended.
    for (auto type :
         {TutorialType::TUTORIAL_SELL_MINERALS, TutorialType::TUTORIAL_LOW_LIFE, TutorialType::TUTORIAL_LOW_FUEL}) {
        KVOUtils::updateTime(0);
        gui->onShowTutorial(type);
        const auto& steps = gui->allTutorials.at(std::size_t(type))->tutorialArray;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            frames(30);
            auto& step = steps[i]->object();
            ASSERT_TRUE(step.activeInHierarchy()) << int(type) << " " << i;
            const auto lessonBox = box(step, "Place/Box");
            // Unlike in the start lesson, a step may open a panel that hides the HUD or some of
            // its parts. Hidden parts are skipped, as they cannot be covered.
            for (const char* part : parts)
                if (hud.object().activeInHierarchy() && hud.object().findChild(part)->activeInHierarchy()) {
                    EXPECT_FALSE(lessonBox.overlaps(box(hud.object(), part)))
                        << "lesson " << int(type) << " step " << i << " and " << part;
                }
            // Nor does it cover a button of a panel or dialog that the lesson opened.
            for (auto* root : platform::UIRoot::inDrawOrder())
                for (const auto& placed : root->placedWidgets()) {
                    const platform::SceneObject& o = placed.widget->object();
                    // Leaves the buttons of panels and dialogs: the lesson's own buttons belong
                    // inside its box, and the HUD was compared part by part above.
                    if (!o.get<platform::Button>() || o.isChildOf(gui->object()) || o.isChildOf(hud.object())) continue;
                    EXPECT_FALSE(lessonBox.overlaps(placed.widget->worldRect()))
                        << "lesson " << int(type) << " step " << i << " and the button " << o.name();
                }
            expectReadable(step);
            shoot("lesson-" + std::to_string(int(type)) + "-" + std::to_string(i));
            gui->onGoNextWithTutorial();
        }
    }
}

TEST_P(HudLook, TheDialogsFitTheirFrames) {
    showHud();
    // Shows one panel the way the game does, paused first, and hides it again so that it does not
    // lie over the next one. The ASSERT returns only from this lambda, so a missing panel fails
    // the test while the others are still checked.
    auto shootPanel = [&](KVOGuiPanelInterface* panel, const std::string& name) {
        ASSERT_NE(panel, nullptr) << name;
        scene->pauseGame();
        panel->onShow();
        frames(3);
        expectReadable(panel->object());
        shoot(name);
        panel->onHide();
    };
    shootPanel(PauseActions::create(), "pause");

    RuvOruz::addDiamonds(100, "other");
    shootPanel(RespawnUI::create(), "respawn");

    // Four bases with the third one not built, so the panels meet both states, and numbers from
    // two to four digits long. Set before the teleport and compass panels are created.
    save->basePosition = std::vector<std::array<std::int32_t, 2>>{{10, 40}, {60, 300}, {30, 900}, {80, 2400}};
    save->activeBaseBuilded = std::vector<bool>{true, true, false, true};
    shootPanel(TeleportToBaseActions::create(), "teleport");
    shootPanel(PlayerCompasPanelActions::create(), "compass");

    // This dialog is opened for a particular building site through onShowFor(), so it cannot go
    // through shootPanel(), which calls onShow().
    auto& site = platform::SceneObject::create("Site").add<BuildBaseScript>();
    auto* build = BaseBuildDialog::create();
    ASSERT_NE(build, nullptr);
    scene->pauseGame();
    build->onShowFor(site);
    frames(3);
    expectReadable(build->object());
    shoot("base-build");
}

// One 4:3 window, the narrowest layout, and two 16:9 windows that share a layout but draw it at
// different pixel scales.
INSTANTIATE_TEST_SUITE_P(Sizes, HudLook,
                         testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // plain "x" in 1280x720.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
