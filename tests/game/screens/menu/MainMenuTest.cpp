/*
 * Clicks through the real main menu scene and checks which panels show, hide and come back. The
 * fixture puts five made-up links into the shared account settings before it opens the menu, so
 * that link clicks can be compared with what the recording hooks collect. Where a click changes
 * panels, a few frames run before their visibility is read.
 */
#include "framework/facade/KVOPrefs.h"
#include "game/screens/menu/ChooseSaveUI.h"
#include "game/screens/menu/InternetButtonCheckerScript.h"
#include "game/screens/menu/MenuLinks.h"
#include "game/screens/menu/StartActions.h"
#include "game/state/Config.h"
#include "platform/input/Key.h"
#include "platform/services/AccountSettings.h"
#include "platform/ui/Button.h"
#include "tests/game/screens/menu/MenuFixture.h"

using namespace menu_test;
using testing_support::ExpectLog;

namespace {

struct MainMenu : MenuFixture {
    // Changes a copy of the current settings and sets it before `openMenu`, so the links are in
    // place when the menu scene starts.
    MainMenu() {
        auto settings = platform::AccountSettings::current();
        settings.otherSections["menuLinks"] = {{"likeUs", "https://like.example"},
                                               {"sequel", "https://sequel.example"},
                                               {"website", "https://web.example"},
                                               {"social1", "https://one.example"},
                                               {"social2", "https://two.example"}};
        platform::AccountSettings::set(settings);
        openMenu();
    }
    // The settings are global and outlive the fixture, so the test links are cleared here.
    ~MainMenu() override { platform::AccountSettings::set({}); }
};

} // namespace

TEST_F(MainMenu, EveryScreenOfTheMenuOpensAndItsCloseBringsTheMenuBack) {
    ASSERT_NE(shown("StartActions"), nullptr) << "the menu shows when its scene starts";
    EXPECT_EQ(engine.time().timeScale, 1.f);
    for (auto* button : shown("StartActions")->object().getAllInChildren<platform::Button>(true))
        EXPECT_FALSE(button->onClick.empty()) << button->object().name() << " is bound to nothing";

    struct Case {
        const char* button;
        const char* screen;
        const char* close;
    };
    const Case cases[] = {
        {"Left/Buttons/NewGame", "ChooseSaveUI", "MainUIPanel/Close"},
        {"Left/Buttons/LoadGame", "PanelMultipleSaveLoadActions", "MainUIPanel/Close"},
        {"Left/Buttons/Settings", "SettingsPanelActions", "MainUIPanel/Close"},
        {"Left/Buttons/Wiki", "WikiMineralActions", "MainUIPanel/Close"},
    };
    // The rows run one after the other in the same scene, so a screen that did not close would
    // carry over into the next row; the trace names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        click("StartActions", c.button);
        frames(2);
        EXPECT_EQ(shown("StartActions"), nullptr) << "the menu hides under its screens";
        ASSERT_NE(shown(c.screen), nullptr);
        click(c.screen, c.close);
        frames(2);
        EXPECT_EQ(shown(c.screen), nullptr);
        EXPECT_NE(shown("StartActions"), nullptr);
    }

    // The questions view is part of the scene and closes itself.
    click("StartActions", "Left/Buttons/FAQ");
    frames(2);
    // `shown` finds registered panels by name, while this view is reached through `MainMenuSC` and
    // judged by its object's active state.
    platform::SceneObject* faq = MainMenuSC::get()->faqUI.get();
    ASSERT_NE(faq, nullptr);
    EXPECT_TRUE(faq->activeInHierarchy());
    EXPECT_EQ(shown("StartActions"), nullptr);
    click(*faq->findChild("MainUIPanel/Close"));
    frames(2);
    // `activeSelf` shows that the view itself was switched off; `activeInHierarchy` could also be
    // false because of an inactive parent.
    EXPECT_FALSE(faq->activeSelf());
    EXPECT_NE(shown("StartActions"), nullptr);
}

TEST_F(MainMenu, TheLikeUsGiftComesOnceAndEveryLinkOpensItsPage) {
    const std::int64_t diamonds = RuvOruz::getDiamonds();
    // Both taps open the page, which is why the first link stands twice in the list below, but
    // only one pays: from d diamonds and a gift of g the total is d + g, not d + 2g.
    click("StartActions", "Links/LikeUs");
    click("StartActions", "Links/LikeUs");
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + MenuLinks::LIKE_US_GIFT) << "only the first tap gives diamonds";
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(KVOPrefs::store().getInt(MenuLinks::LIKE_US_GIFT_KEY, -1), 0);

    click("StartActions", "Links/Sequel");
    click("StartActions", "Links/Website");
    click("StartActions", "Links/SocialOne");
    click("StartActions", "Links/SocialTwo");
    EXPECT_EQ(hooks->links,
              (std::vector<std::string>{"https://like.example", "https://like.example", "https://sequel.example",
                                        "https://web.example", "https://one.example", "https://two.example"}));
}

TEST_F(MainMenu, TheBackKeyQuitsWhateverScreenIsOpen) {
    click("StartActions", "Left/Buttons/Settings");
    frames(2);
    ASSERT_NE(shown("SettingsPanelActions"), nullptr);
    EXPECT_EQ(quits, 0);
    // The key reads as released for one frame only. Left in the list, it would count as released
    // again in the next frame and could quit twice.
    keys->up = {int(platform::Key::Escape)};
    frame();
    keys->up.clear();
    frame();
    EXPECT_EQ(quits, 1);
}

TEST_F(MainMenu, TheSlotChooserReturnsToTheMenuOnlyWhenClosed) {
    click("StartActions", "Left/Buttons/NewGame");
    frames(2);
    // Slot 2 is empty in the fresh data folder, so no question about overwriting comes between the
    // two choosers.
    click("ChooseSaveUI", "MainUIPanel/Slot2");
    frames(2);
    EXPECT_EQ(shown("ChooseSaveUI"), nullptr);
    EXPECT_EQ(shown("StartActions"), nullptr) << "a chosen slot hands over to the world chooser";
    ASSERT_NE(shown("ChooseWorldPanel"), nullptr);

    click("ChooseWorldPanel", "MainUIPanel/Close");
    frames(2);
    EXPECT_EQ(shown("ChooseWorldPanel"), nullptr);
    EXPECT_EQ(shown("ChooseSaveUI"), nullptr) << "not back to the slot chooser";
    EXPECT_NE(shown("StartActions"), nullptr);
}

TEST_F(MainMenu, GameServiceButtonsWorkOnlyWhileTheyCan) {
    auto& board = *shown("StartActions")->object().findChild("Services/Leaderboards");
    auto& button = *board.get<platform::Button>();
    // The last check below says something about sign-in only while nobody is connected, so the
    // test stops here otherwise.
    ASSERT_FALSE(facade->isPlayerConnected());
    KVOConst::isInternetConnection = false;
    // Three frames of 0.3 seconds give the checker 0.9 seconds to see the flag; frames of the
    // default length would cover only 0.05.
    frames(3, 0.3f);
    EXPECT_FALSE(button.isEnabled()) << "offline";
    KVOConst::isInternetConnection = true;
    frames(3, 0.3f);
    EXPECT_TRUE(button.isEnabled()) << "online is enough for this one";

    // A checker that also wants a signed-in player keeps its button off while nobody is.
    board.get<InternetButtonCheckerScript>()->onlyInternet = false;
    frames(3, 0.3f);
    EXPECT_FALSE(button.isEnabled());
}
