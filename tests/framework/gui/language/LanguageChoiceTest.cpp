/*
 * Drives the two ways to pick a language, the start-up panel and the dialog, and the widget that
 * shows the current one, with real components on scene objects. The panel and the dialog build
 * their buttons from the loaded text table, so a table has to be in place before the show that is
 * meant to fill them. A click stores the language through the installed hooks and then reports it,
 * to a delegate for the panel and to an overridden method for the dialog. The current-language
 * widget works the other way round: it watches the configuration and redraws after a change.
 */
#include "framework/gui/language/KVOButtonDefaultLanguageScript.h"
#include "framework/gui/language/KVOLanguagePanel.h"
#include "tests/framework/gui/language/LanguageFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

// Notes the language in force at the moment of the call next to the chosen id, so one string shows
// the order of events: "Polski with Polski" can come about only if the choice was stored before
// the owner was told.
struct Owner : IChooseLanguageInterface {
    explicit Owner(FakeGame& g) : game(&g) {}
    FakeGame* game;
    std::vector<std::string> told;
    void onChoosedLanguage(const std::string& id) override { told.push_back(id + " with " + game->lang); }
};

// The game belongs to the base fixture, so it already exists when the owner takes its address
// here.
struct LanguageChoice : LanguageFixture {
    Owner owner{game};
};

} // namespace

TEST_F(LanguageChoice, StartPanelMakesOneButtonPerLanguageOnceAndShowsTheirOwnNames) {
    loadTable({"English", "Russian", "Klingon"});
    auto& panel = startPanel();
    panel.langDelegate = &owner;
    panel.onShow();
    auto made = buttons(panel);
    ASSERT_EQ(made.size(), 3u);
    std::vector<std::string> ids, names;
    for (auto* b : made) {
        ids.push_back(b->languageID);
        names.push_back(b->lLangName->text);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"English", "Russian", "Klingon"})) << "in table order";
    // Klingon has no name of its own to show, so its button reads "Unknown" instead of the table's
    // id.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Русский", "Unknown"}));
    EXPECT_FALSE(panel.oneButtonLang->object().activeSelf()) << "the template button is put away";
    EXPECT_EQ(panel.gridLangs->sorting, GridSorting::Alphabetic);
    EXPECT_TRUE(panel.object().activeSelf());

    panel.onHide();
    panel.onShow();
    EXPECT_EQ(buttons(panel).size(), 3u) << "a second show adds none";
}

TEST_F(LanguageChoice, AClickStoresTheLanguageBeforeTellingTheOwner) {
    loadTable({"English", "Polski"});
    auto& panel = startPanel();
    panel.langDelegate = &owner;
    panel.onShow();
    click(*buttons(panel)[1]);
    EXPECT_EQ(owner.told, std::vector<std::string>{"Polski with Polski"});

    // With the hooks gone the click has nowhere to store its choice: the id passed on is English
    // while the game stays at Polski from the click before.
    KVOWidgetHooks::install(nullptr);
    click(*buttons(panel)[0]);
    EXPECT_EQ(owner.told.back(), "English with Polski") << "without a configuration only the owner hears it";
}

TEST_F(LanguageChoice, WithoutATableOrATemplateButtonThePanelShowsEmpty) {
    KVOLocalization::clear();
    auto& panel = startPanel();
    panel.onShow();
    EXPECT_TRUE(buttons(panel).empty());
    // Nothing was built, so the panel does not count as created although it is shown.
    EXPECT_FALSE(panel.wasCreated);
    EXPECT_TRUE(panel.object().activeSelf());

    loadTable({"English", "Polski"});
    // This panel has a table but neither grid, template button nor delegate; its show must get by
    // without all three.
    auto& bare = object("Bare");
    auto& empty = bare.add<KVOSmallLanguagePanelActions>();
    bare.setActive(true);
    empty.onShow();
    EXPECT_TRUE(bare.activeSelf());
}

namespace {

struct Dialog : KVOLanguagePanel {
    std::vector<std::string> chosen;
    void onChoosedNewLanguage(const std::string& id) override { chosen.push_back(id); }
};

} // namespace

TEST_F(LanguageChoice, DialogRowsAreMadeOnceWhenItsViewIsBuiltAndCloseItThroughTheHook) {
    loadTable({"Deutschland", "Klingon"});
    // The dialog's object is never switched on by the test, so the fields below are in place
    // before the first show.
    auto& o = object("LanguageDialog");
    o.add<UISprite>();
    auto& dialog = o.add<Dialog>();
    auto& grid = object("Grid", &o, true).add<Grid>();
    auto& row = object("Row", &grid.object(), true);
    row.add<UISprite>();
    row.add<Button>();
    auto& script = row.add<KVOButtonLanguageScript>();
    script.tvText = &row.add<Label>();
    script.tvText->text = "template";
    dialog.oneButtonLang = &script;
    dialog.gridLangs = &grid;
    EXPECT_EQ(script.btnID, KVOButtonBaseScript::spare);
    dialog.onShow();
    dialog.onHide();
    dialog.onShow();
    auto rows = grid.object().getAllInChildren<KVOButtonLanguageScript>(true);
    // The template sits under the same grid as its copies and has to be taken out before counting.
    std::erase(rows, &script);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->tvText->text, "Deutschland");
    EXPECT_EQ(rows[1]->tvText->text, "template") << "a language the dictionary lacks keeps the template's text";
    // The template keeps the spare id, while a made row carries its position in the table, here 1
    // for the second language.
    EXPECT_EQ(rows[1]->btnID, 1);
    click(*rows[0]);
    EXPECT_EQ(game.lang, "Deutschland");
    EXPECT_EQ(dialog.chosen, std::vector<std::string>{"Deutschland"});
}

TEST_F(LanguageChoice, FlagsAreFoundByTheLanguagesCode) {
    KVOLanguagePanel* panel = &object("Dialog").add<KVOLanguagePanel>();
    // The lookup appends the code to "flag": "ZN" gives "flagZN", an empty code gives "flag", and
    // "XX" matches nothing and falls back to entry 0.
    panel->flagSprites = {"flagEN", "flagZN", "flag"};
    EXPECT_EQ(panel->findFlagForName("ZN")->name, "flagZN");
    EXPECT_EQ(panel->findFlagForName("")->name, "flag") << "an empty code looks for the bare name";
    EXPECT_EQ(panel->findFlagForName("XX")->name, "flagEN") << "else the first";
    EXPECT_EQ(panel->getFlagFor(1)->name, "flagZN");
    // An index past the end, 3 with three sprites, gives no flag at all; the fallback to the first
    // applies to lookups by code.
    EXPECT_FALSE(panel->getFlagFor(3));
}

namespace {

struct CurrentLanguage : LanguageFixture {
    Label* name = nullptr;
    UISprite* flag = nullptr;

    // The type is a parameter so that the show-only variant can be built from the same parts.
    template <class C = KVOButtonDefaultLanguageScript>
    C& make(std::vector<SpriteName> flags = {"flagEN", "flagZN", "flagDE", "flag"}) {
        auto& o = object("Current");
        auto& shown = o.add<C>();
        name = &object("Name", &o, true).add<Label>();
        flag = &object("Flag", &o, true).add<UISprite>();
        shown.tvText = name;
        shown.icoFlag = flag;
        shown.flagSprites = std::move(flags);
        // Switching on comes last because the create hooks read the label, the icon and the flags
        // set above.
        o.setActive(true);
        return shown;
    }
};

} // namespace

TEST_F(CurrentLanguage, FollowsTheConfigurationWithinAQuarterOfASecond) {
    make();
    EXPECT_EQ(name->text, "English");
    EXPECT_EQ(flag->spriteName(), "flagEN");
    struct Case {
        const char* language;
        const char* name;
        const char* flag;
    };
    // The order of the cases matters: Klingon is unknown and leaves the label as the Korean case
    // set it, while its flag is emptied. Both Chinese variants share one flag.
    for (const Case c :
         {Case{"ChineseTraditional", "中文 (繁體)", "flagZN"}, Case{"ChineseSimply", "中文 (简体)", "flagZN"},
          Case{"Korean", "Koreanski", "flag"}, Case{"Klingon", "Koreanski", ""}}) {
        game.lang = c.language;
        frames(16);
        EXPECT_EQ(name->text, c.name) << c.language;
        EXPECT_EQ(flag->spriteName(), c.flag) << c.language;
    }
    // A marker written by hand; a redraw without a change of language would overwrite it.
    name->text = "untouched";
    frames(30);
    EXPECT_EQ(name->text, "untouched") << "an unchanged language does no work";
}

TEST_F(CurrentLanguage, WithoutFlagsTheFlagStaysAndTheLookupIsLogged) {
    // Set up before the widget is made, since the lookup already runs when make switches the
    // object on.
    testing_support::ExpectLog expect("no flag sprites");
    make({});
    EXPECT_EQ(name->text, "English");
    EXPECT_EQ(flag->spriteName(), "");
}

TEST_F(CurrentLanguage, TheShowOnlyVariantIsSetOnceAtCreation) {
    make<TulvoShowDefaultLanguageScript>();
    game.lang = "Polski";
    // Well beyond the sixteen frames in which the following variant picks up a change.
    frames(30);
    EXPECT_EQ(name->text, "English");
}
