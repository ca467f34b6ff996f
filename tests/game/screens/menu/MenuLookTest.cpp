/*
 * Draws the menu screens offscreen at two window sizes, checks that their labels are readable and,
 * on the title and language screens, that named boxes stay apart. The constructor sets the size
 * and adds the renderer before it stores a save and opens the menu; the tests then go from panel
 * to panel, mostly by clicks. Pictures are written on request but compared with nothing: the
 * checks read the live labels and widgets.
 */
#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/ChooseSaveUI.h"
#include "game/screens/menu/EndGamePanelActions.h"
#include "game/screens/menu/InfoDialogAction.h"
#include "game/screens/menu/IntroScriptActions.h"
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"
#include "game/state/Config.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/game/screens/menu/MenuFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace menu_test;

namespace {

/// The menu drawn offscreen at a window size; shots go to $MULVER_SHOTS when it is set.
struct MenuLook : MenuFixture, testing::WithParamInterface<std::pair<int, int>> {
    platform::Renderer renderer;

    // The base constructor has already set 1024 x 768, so the size of the parameter has to replace
    // it before the menu opens. The game of world 1 in slot 2 gives the load screen a used row
    // beside the empty ones.
    MenuLook() {
        const auto [width, height] = GetParam();
        platform::UIRoot::setScreenSize(width, height);
        renderer.createOffscreen(width, height);
        engine.addModule(renderer);
        storeSlot(2, 1);
        openMenu();
    }
    // `renderer` is destroyed before the engine in the base class, so the engine has to let go of
    // it first.
    ~MenuLook() override { engine.removeModule(renderer); }

    // Runs three frames for the layout to settle and renders even when no folder is set, so
    // drawing is exercised on each run. The size is part of the file name, as in
    // menu-main-1024x768.png, so the two runs do not overwrite each other.
    void shoot(const std::string& name) {
        frames(3);
        renderer.render();
        if (const char* folder = std::getenv("MULVER_SHOTS")) {
            const auto [width, height] = GetParam();
            renderer.screenshot(std::filesystem::path(folder) /
                                ("menu-" + name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        }
    }
    /// Every label shown reads whole and at a legible size, and none is a text key.
    static void expectReadable(platform::SceneObject& screen) {
        for (auto* label : screen.getAllInChildren<platform::Label>()) {
            if (label->text.empty()) continue;
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
            EXPECT_GE(layout.pixelSize, 16) << label->object().name() << ": " << label->text;
            // Text keys such as info_backpack contain an underscore, so one in a shown label is
            // taken as a lookup that gave back its key. A real text with an underscore would fail
            // here too.
            EXPECT_EQ(label->text.find('_'), std::string::npos) << label->object().name() << " shows a key";
        }
    }
    /// The named children's boxes lie apart from each other and inside the screen.
    void expectApart(platform::SceneObject& parent, std::initializer_list<const char*> paths) {
        const auto [width, height] = GetParam();
        // The UI is 768 units high at either size and its width follows the window: 1024 x 768
        // gives 1024 units, 1920 x 1080 about 1365. The origin is in the middle, so x may run from
        // about -683 to 683 in the wide window, with one unit of tolerance.
        const float rootWidth = 768.f * float(width) / float(height);
        std::vector<platform::Rect> boxes;
        for (const char* path : paths) {
            auto* object = parent.findChild(path);
            ASSERT_NE(object, nullptr) << path;
            boxes.push_back(object->get<platform::Widget>()->worldRect());
        }
        // Each box is compared only with those after it, so a pair is tested once; the 16 boxes of
        // the title screen make 120 pairs.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].x, -rootWidth / 2 - 1) << *(paths.begin() + i);
            EXPECT_LE(boxes[i].xMax(), rootWidth / 2 + 1) << *(paths.begin() + i);
            // Half of 768 is 384, plus the same one unit of tolerance.
            EXPECT_GE(boxes[i].y, -385.f) << *(paths.begin() + i);
            EXPECT_LE(boxes[i].yMax(), 385.f) << *(paths.begin() + i);
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << *(paths.begin() + i) << " and " << *(paths.begin() + j);
        }
    }
};

} // namespace

TEST_P(MenuLook, TheTitleScreenAndItsScreensDrawTidily) {
    auto& menu = shown("StartActions")->object();
    expectReadable(menu);
    expectApart(menu, {"Left/Logo", "Left/Buttons/NewGame", "Left/Buttons/LoadGame", "Left/Buttons/Settings",
                       "Left/Buttons/Wiki", "Left/Buttons/Diamonds", "Left/Buttons/FAQ", "Services/Leaderboards",
                       "Services/Achievements", "Services/RemoveAds", "Services/SignIn", "Links/LikeUs", "Links/Sequel",
                       "Links/Website", "Links/SocialOne", "Links/SocialTwo"});
    shoot("main");
    // The Mulver mid-dig and in flight out of its hole, over the menu.
    frames(25, 0.1f);
    // The 25 frames of 0.1 seconds move the animation 2.5 seconds on, and the 20 below add two
    // more. A change to the animation's timing changes what these two shots show.
    shoot("main-digging");
    frames(20, 0.1f);
    shoot("main-flying");

    const std::pair<const char*, const char*> screens[] = {{"Left/Buttons/NewGame", "ChooseSaveUI"},
                                                           {"Left/Buttons/LoadGame", "PanelMultipleSaveLoadActions"},
                                                           {"Left/Buttons/Settings", "SettingsPanelActions"},
                                                           {"Left/Buttons/Wiki", "WikiMineralActions"}};
    for (const auto& [button, name] : screens) {
        SCOPED_TRACE(name);
        click("StartActions", button);
        frames(2);
        auto* screen = shown(name);
        // The wiki is already open when its six entries are set to 1, so `onShowUpdate` runs after
        // this and before the shot.
        if (std::string(name) == "WikiMineralActions")
            for (int index : {0, 1, 2, 3, 5, 8}) (*RuvOruz::cf()->wikiMinerals)[std::size_t(index)] = 1;
        if (screen) screen->onShowUpdate();
        ASSERT_NE(screen, nullptr);
        shoot(name);
        expectReadable(screen->object());
        click(name, "MainUIPanel/Close");
        frames(2);
    }

    click("StartActions", "Left/Buttons/NewGame");
    // No frame runs between the two clicks; this relies on the chooser being registered as soon as
    // the menu button is clicked.
    click("ChooseSaveUI", "MainUIPanel/Slot1");
    frames(2);
    expectReadable(shown("ChooseWorldPanel")->object());
    shoot("ChooseWorldPanel");
    click("ChooseWorldPanel", "MainUIPanel/Close");

    // This view is only drawn, without a label check, and is closed through the object that
    // `MainMenuSC` holds.
    click("StartActions", "Left/Buttons/FAQ");
    shoot("faq");
    click(*MainMenuSC::get()->faqUI->findChild("MainUIPanel/Close"));

    click("StartActions", "Left/Buttons/Settings");
    click("SettingsPanelActions", "MainUIPanel/About");
    frames(2);
    expectReadable(shown("AboutMenuActions")->object());
    shoot("about");
    click("AboutMenuActions", "MainUIPanel/Close");
    // The settings panel is not opened again between About, Rate and Language, so it has to stay
    // registered while each of them is open.
    click("SettingsPanelActions", "MainUIPanel/Rate");
    frames(2);
    expectReadable(shown("RateGamePanelActions")->object());
    shoot("rate");
    click("RateGamePanelActions", "MainUIPanel/Close");
    click("SettingsPanelActions", "MainUIPanel/Language");
    frames(2);
    auto& languages = shown("LanguageDialogUI")->object();
    expectReadable(languages);
    expectApart(languages, {"MainUIPanel/Grid/English", "MainUIPanel/Grid/Deutschland", "MainUIPanel/Grid/Spain",
                            "MainUIPanel/Grid/Russian", "MainUIPanel/Close"});
    shoot("language");

    // Created directly, without a button. Both texts come from lookups, so the underscore check
    // also catches a key that has no text.
    InfoDialogAction::create()->onShowAs(KVOLoc::Get("info_backpack_hint"), KVOLoc::Get("info_backpack"),
                                         "menu/icon_info");
    expectReadable(shown("InfoDialogAction")->object());
    shoot("info");
}

TEST_P(MenuLook, TheIntroAndTheEndOfAGameDrawTidily) {
    // A first launch shows the intro in the boot scene.
    engine.loadScene(0);
    frame();
    auto* intro = IntroScriptActions::create();
    intro->onShow();
    // The first tap shows the first picture again, so four taps draw pictures one to four; a fifth
    // would end the intro.
    for (int tap = 0; tap < 4; ++tap) {
        click(intro->object());
        frame();
        expectReadable(intro->object());
        shoot("intro-" + std::to_string(tap));
    }

    engine.loadScene(2);
    frame();
    facade->activeSaveSlot = 2;
    // Showing the end panel saves the game, so this one of world 0 replaces the game of world 1
    // that the constructor put into slot 2.
    facade->newGameData = newGame(0);
    auto* end = EndGamePanelActions::create();
    end->onShow();
    shoot("end");
    expectReadable(end->object());
}

// One 4:3 and one 16:9 window, so the layout is tested at a narrow and a wide root.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuLook, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));
