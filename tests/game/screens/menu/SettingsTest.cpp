/*
 * Opens the settings view from the main menu and checks its switches, sub-screens, language choice
 * and the timing of the rating offer. The fixture's constructor does the opening, so each test
 * here starts with the settings on screen. Input goes in as clicks on a view name and a child
 * path, frames then let views open and close, and results are read from RuvOruz::cf(), the facade
 * or the scene objects.
 */
#include "framework/facade/KVOPrefs.h"
#include "game/screens/menu/LanguageDialogUI.h"
#include "game/screens/menu/MulverToogleBtn.h"
#include "game/screens/menu/RateGamePanelActions.h"
#include "game/screens/menu/SettingsPanelActions.h"
#include "game/state/Config.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/game/screens/menu/MenuFixture.h"

#include <algorithm>
#include <utility>

using namespace menu_test;

namespace {

struct Settings : MenuFixture {
    Settings() {
        openMenu();
        click("StartActions", "Left/Buttons/Settings");
        frames(2);
    }
    // Both lookups are dereferenced unchecked, so the settings view must exist and the name must
    // be a child of MainUIPanel.
    MulverToogleBtn& toggle(const char* name) {
        return *KVO::findUI("SettingsPanelActions")
                    ->object()
                    .findChild(std::string("MainUIPanel/") + name)
                    ->get<MulverToogleBtn>();
    }
};

} // namespace

TEST_F(Settings, SwitchesShowAndChangeSoundMusicAndReminders) {
    ASSERT_NE(shown("SettingsPanelActions"), nullptr);
    MulverToogleBtn& sound = toggle("Sound");
    MulverToogleBtn& music = toggle("Music");
    MulverToogleBtn& reminders = toggle("Reminders");
    // The switches start on, and just one of the two faces is active: btnEnable for on, btnDisable
    // for off.
    for (MulverToogleBtn* s : {&sound, &music, &reminders}) {
        EXPECT_TRUE(s->btnState);
        EXPECT_TRUE(s->btnEnable->activeSelf());
        EXPECT_FALSE(s->btnDisable->activeSelf());
    }
    click("SettingsPanelActions", "MainUIPanel/Sound");
    click("SettingsPanelActions", "MainUIPanel/Music");
    click("SettingsPanelActions", "MainUIPanel/Reminders");
    EXPECT_FALSE(RuvOruz::cf()->isSound);
    EXPECT_FALSE(RuvOruz::cf()->isMusic);
    EXPECT_FALSE(facade->areNotificationEnabled());
    EXPECT_FALSE(sound.btnEnable->activeSelf());
    EXPECT_TRUE(sound.btnDisable->activeSelf());

    // What was switched off is read back by a new settings view, from the saved configuration.
    ASSERT_FALSE(facade->loadConfig()) << "the configuration is read back from its file";
    // The flags are read again after the load, so this holds only if the clicks also saved them;
    // the checks before the load would pass on a change in memory alone.
    EXPECT_FALSE(RuvOruz::cf()->isSound);
    EXPECT_FALSE(RuvOruz::cf()->isMusic);
    click("SettingsPanelActions", "MainUIPanel/Music");
    EXPECT_TRUE(RuvOruz::cf()->isMusic);
}

TEST_F(Settings, TheShareButtonNeverShowsAndTheSubScreensComeBackToTheSettings) {
    auto* settings = shown("SettingsPanelActions");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->object().findChild("MainUIPanel/Share")->activeSelf());

    click("SettingsPanelActions", "MainUIPanel/About");
    frames(2);
    EXPECT_EQ(shown("SettingsPanelActions"), nullptr);
    ASSERT_NE(shown("AboutMenuActions"), nullptr);
    click("AboutMenuActions", "MainUIPanel/Close");
    frames(2);
    EXPECT_NE(shown("SettingsPanelActions"), nullptr);

    click("SettingsPanelActions", "MainUIPanel/Rate");
    frames(2);
    ASSERT_NE(shown("RateGamePanelActions"), nullptr);
    EXPECT_NE(shown("SettingsPanelActions"), nullptr) << "rating opens over the settings";
    auto depths = [](const platform::SceneObject& root) {
        // The range starts inverted, lowest at 2^30 and highest at -2^30, so the first widget sets
        // both ends: depths 5, 9 and 7 end as {5, 9}.
        std::pair<int, int> range{1 << 30, -(1 << 30)};
        root.visit(false, [&](const platform::SceneObject& o) {
            for (auto* w : o.getAll<platform::Widget>())
                range = {std::min(range.first, w->depth), std::max(range.second, w->depth)};
            return true;
        });
        return range;
    };
    // Compares the offer's lowest depth with the settings' highest: 20 to 25 over 3 to 12 passes
    // since 20 > 12, while 10 to 25 would overlap and fail.
    EXPECT_GT(depths(shown("RateGamePanelActions")->object()).first, depths(settings->object()).second)
        << "every part of the offer draws over every part of the settings";
    click("RateGamePanelActions", "MainUIPanel/Close");
    EXPECT_EQ(RuvOruz::cf()->rateAppLastTime, RuvOruz::getTime());

    // The settings still answer the main menu after their sub-screens hid them.
    click("SettingsPanelActions", "MainUIPanel/Close");
    frames(2);
    EXPECT_NE(shown("StartActions"), nullptr);
}

TEST_F(Settings, TheAboutTextStartsAtItsTopFromTheFirstFrameOfEveryOpening) {
    auto text = [] { return KVO::findUI("AboutMenuActions")->object().findChild("MainUIPanel/Clip/Text"); };
    click("SettingsPanelActions", "MainUIPanel/About");
    frames(2);
    ASSERT_NE(shown("AboutMenuActions"), nullptr);
    const platform::Vec2 top = text()->localPosition();
    text()->setLocalPosition(top + platform::Vec2{0, 180}); // read down to the end
    click("AboutMenuActions", "MainUIPanel/Close");
    frames(2);

    click("SettingsPanelActions", "MainUIPanel/About");
    EXPECT_EQ(text()->localPosition(), top) << "reset as it opens, before it draws";
    // A second shift shows the later reset by itself: the text is still displaced after one frame
    // and back at the top by the end of the 0.2 s wait.
    text()->setLocalPosition(top + platform::Vec2{0, 40});
    frame();
    EXPECT_NE(text()->localPosition(), top);
    wait(0.2f);
    EXPECT_EQ(text()->localPosition(), top) << "and once more a moment later";
    click("AboutMenuActions", "MainUIPanel/Close");
}

TEST_F(Settings, AChosenLanguageSwitchesTheTextsAndBringsTheSettingsBack) {
    click("SettingsPanelActions", "MainUIPanel/Language");
    frames(2);
    auto* dialog = shown("LanguageDialogUI");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<LanguageDialogUI*>(dialog), nullptr);
    EXPECT_NE(std::ranges::find(facade->templatePaths, "NEWUI/LanguageDialogUI"), facade->templatePaths.end())
        << "a dialog found by its name alone, in the facade's list";
    // Choosing a language also closes the dialog, so its pointer must not be used after this
    // click.
    click(*dialog->object().findChild("MainUIPanel/Grid/Deutschland"));
    frames(2);
    EXPECT_EQ(RuvOruz::cf()->language, std::string("Deutschland"));
    EXPECT_EQ(KVOLocalization::Get("menu_settings"), "Optionen");
    auto* settings = shown("SettingsPanelActions");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->object().findChild("MainUIPanel/Title")->get<platform::Label>()->text, "Optionen");
    EXPECT_EQ(KVO::findUI("LanguageDialogUI"), nullptr) << "the dialog is destroyed when it closes";
    LanguageDialogUI::applyLanguage("English");
}

TEST_F(Settings, TheRatingFlowIsOfferedEveryThirtyOneHoursUntilThePlayerRated) {
    Config& config = *RuvOruz::cf();
    // Zero stands for no stamp yet: the call refuses and writes the present time, from which the
    // wait is counted.
    config.rateAppLastTime = 0;
    EXPECT_FALSE(RateGamePanelActions::canOpenDialog()) << "the first visit only stamps the time";
    const std::int64_t stamp = RuvOruz::getTime();
    EXPECT_EQ(config.rateAppLastTime, stamp);

    // 30 hours after the stamp is too early; one hour more, 31 in all, is enough. If a refusal
    // moved the stamp, asking often would put the offer off for ever.
    clock->advance(30LL * 3600 * 1000);
    EXPECT_FALSE(RateGamePanelActions::canOpenDialog());
    EXPECT_EQ(config.rateAppLastTime, stamp) << "a refused offer is not a new stamp";
    clock->advance(1LL * 3600 * 1000);
    EXPECT_TRUE(RateGamePanelActions::canOpenDialog());
    EXPECT_EQ(config.rateAppLastTime, RuvOruz::getTime());

    // 40 hours is past the 31 needed, so the flag alone explains this refusal.
    config.wasRateClickedOk = true;
    clock->advance(40LL * 3600 * 1000);
    EXPECT_FALSE(RateGamePanelActions::canOpenDialog());
}
