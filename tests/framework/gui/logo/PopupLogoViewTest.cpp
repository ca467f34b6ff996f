/*
 * Tests how the logo popup decides the language at start and when it lets the start go on. A show
 * either answers after a short delay, picks the language of the country and then answers, or opens
 * the panel and waits for a choice or a close. In all these paths the callback must come exactly
 * once. The waits are measured in frames, so the frame counts bracket each delay from below and
 * above. The rest covers the status line and the fade at dismissal.
 */
#include "framework/gui/logo/KVOPopupLogoView.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/Locale.h"
#include "tests/framework/gui/language/LanguageFixture.h"

using namespace gui_test;
using namespace platform;
using testing_support::logged;

namespace {

struct PopupLogo : LanguageFixture {
    KVOPopupLogoView* popup = nullptr;
    std::vector<std::string> answers;

    // The source is static and would otherwise outlive the test that set it.
    ~PopupLogo() override { KVOPopupLogoView::setCountrySource(nullptr); }

    // Builds the popup switched off, wires it and then activates it. The default Korean locale
    // matches none of the languages in these tables, so a test gets the automatic choice only by
    // passing another locale. The lambda copies the string because it runs after this call has
    // returned.
    KVOPopupLogoView& make(bool withPanel = true, const std::string& locale = "ko_KR.UTF-8") {
        KVOPopupLogoView::setCountrySource(
            [locale] { return KVOUtils::ToCountryCode(Locale::parse(locale).systemLanguage()); });
        auto& o = object("Logo");
        o.add<UISprite>();
        popup = &o.add<TulvoLogoView>();
        popup->tvState = &object("Status", &o, true).add<Label>();
        if (withPanel) popup->mLangPanel = &startPanel();
        o.setActive(true);
        return *popup;
    }
    // Turns an answer into text, "0 OK" for id 0 with the OK button, so that one comparison covers
    // number, order and content of the answers.
    DelegateOnDialogClicked answer() {
        return [this](int id, KVODialogButtonType type) {
            answers.push_back(std::to_string(id) + (type == KVODialogButtonType::DialogOK ? " OK" : " other"));
        };
    }
    // Also false when the popup has no panel, so it can be asked in any setup.
    bool panelShown() const { return popup->mLangPanel && popup->mLangPanel->object().activeSelf(); }
};

} // namespace

TEST_F(PopupLogo, ALaterOpenCallsBackAfterFiftyMillisecondsWithoutAsking) {
    loadTable({"English", "Russian"});
    auto& logo = make();
    EXPECT_FALSE(panelShown()) << "the panel is put away at creation";
    // Passing false skips the language question: two languages and an unmatched country would
    // otherwise open the panel.
    logo.onShowWithDelegate(false, answer());
    // Two frames fall short of the 50 ms and four go past them.
    frames(2);
    EXPECT_TRUE(answers.empty());
    frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"0 OK"});
    frames(30);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(logged("Country: "));
}

TEST_F(PopupLogo, AGermanLocaleChoosesItsLanguageWithoutThePanel) {
    loadTable({"English", "Deutschland"});
    auto& logo = make(true, "de_DE.UTF-8");
    logo.onShowWithDelegate(true, answer());
    // Checked before a frame has run: the language is stored within the call, and just the answer
    // waits.
    EXPECT_EQ(game.lang, "Deutschland") << "stored through the configuration";
    frames(4);
    EXPECT_EQ(answers, std::vector<std::string>{"0 OK"});
    frames(30);
    EXPECT_FALSE(panelShown());
    // The log lines are expected in non-release builds only.
    if (!KVOConst::isRelease) {
        EXPECT_TRUE(logged("Country: DE"));
        EXPECT_TRUE(logged("Auto language choose for DE > Deutschland"));
    }
}

TEST_F(PopupLogo, WithoutASourceTheCountryIsTheFacadesOwn) {
    loadTable({"English", "Deutschland"});
    auto& logo = make();
    // Has to follow make, which installs a source of its own.
    KVOPopupLogoView::setCountrySource(nullptr);
    facade->countryCode = "DE";
    logo.onShowWithDelegate(true, answer());
    EXPECT_EQ(game.lang, "Deutschland") << "the code the facade keeps, not the system language's";
    // "unknown" stands for a code not yet determined; asking for the country replaces it on the
    // facade.
    facade->countryCode = "unknown";
    EXPECT_EQ(KVOPopupLogoView::country(), facade->getCountry());
    EXPECT_NE(facade->countryCode, "unknown") << "derived once and kept on the facade";
}

TEST_F(PopupLogo, AnUnmatchedCountryShowsThePanelAndWaitsForAChoice) {
    loadTable({"English", "Russian", "Polski"});
    auto& logo = make();
    logo.onShowWithDelegate(true, answer());
    // Ten frames stay under the 200 ms, and the three after them go past.
    frames(10);
    EXPECT_FALSE(panelShown());
    frames(3);
    ASSERT_TRUE(panelShown()) << "shown 200 ms later";
    frames(120);
    EXPECT_TRUE(answers.empty()) << "only a choice goes on";

    auto made = buttons(*logo.mLangPanel);
    ASSERT_EQ(made.size(), 3u);
    bool shownDuringAnswer = false;
    // Replaces the callback to look at the state in the middle of the answer: the language already
    // stored and the panel still open.
    logo.onChoosedDel = [&](int, KVODialogButtonType) {
        shownDuringAnswer = panelShown();
        answers.push_back(game.lang);
    };
    click(*made[2]);
    EXPECT_EQ(answers, std::vector<std::string>{"Polski"}) << "the choice is in force when the start goes on";
    EXPECT_TRUE(shownDuringAnswer) << "the answer comes before the panel hides";
    EXPECT_FALSE(panelShown());
    // The hidden panel's buttons still react, but the callback has been used up by the first
    // choice.
    click(*made[1]);
    EXPECT_EQ(answers.size(), 1u) << "the start goes on once";
}

TEST_F(PopupLogo, OneLanguageOrNoTableGoesOnAfterFiftyMilliseconds) {
    for (bool withTable : {true, false}) {
        if (withTable) loadTable({"English"});
        answers.clear();
        auto& logo = make();
        logo.onShowWithDelegate(true, answer());
        frames(4);
        EXPECT_EQ(answers, std::vector<std::string>{"0 OK"}) << withTable;
        EXPECT_FALSE(panelShown());
        // The second pass needs a fresh popup and no table, so both are removed at the end of the
        // first.
        logo.object().destroy();
        KVOLocalization::clear();
    }
}

TEST_F(PopupLogo, WithoutALanguagePanelTheStartStillGoesOnOnce) {
    testing_support::ExpectLog expect("No language panel");
    loadTable({"English", "Russian"});
    auto& logo = make(false);
    logo.onShowWithDelegate(true, answer());
    // The popup still waits out the delay of the panel before it finds none and answers by itself.
    frames(10);
    EXPECT_TRUE(answers.empty());
    frames(3);
    EXPECT_EQ(answers, std::vector<std::string>{"0 OK"});
    // A choice that arrives after the answer must not trigger a second one.
    logo.onChoosedLanguage("Russian");
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PopupLogo, ClosingThePanelWithoutAChoiceGoesOnInTheLanguageInForce) {
    loadTable({"English", "Russian"});
    auto& logo = make();
    logo.onShowWithDelegate(true, answer());
    frames(13);
    ASSERT_TRUE(panelShown());
    // Closing counts as an answer too; without it the start would wait forever.
    logo.mLangPanel->onClickClose();
    EXPECT_EQ(answers, std::vector<std::string>{"0 OK"});
    EXPECT_EQ(game.lang, "English");
    EXPECT_FALSE(panelShown());
}

TEST_F(PopupLogo, ShowsEveryStatusTextInOrderOneAFrame) {
    // Written before the popup exists, this text takes no frame of its own: the first frame
    // already shows the next one.
    KVOConst::KVOStatus = "before the popup";
    auto& logo = make();
    KVOConst::KVOStatus = "Loading language...";
    frame();
    EXPECT_EQ(logo.tvState->text, "Loading language...");
    // Texts written within one frame still each get a frame of their own.
    for (const char* status : {"Initializing purchases...", "Initializing game center...", "Initializing game..."})
        KVOConst::KVOStatus = status;
    std::vector<std::string> shown;
    // One frame more than there are texts, to show that the last one stays when nothing new
    // follows.
    for (int i = 0; i < 4; ++i) {
        frame();
        shown.push_back(logo.tvState->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Initializing purchases...", "Initializing game center...",
                                               "Initializing game...", "Initializing game..."}));
    KVOConst::KVOStatus = "";
}

TEST_F(PopupLogo, DismissFadesAndIsGoneHalfWay) {
    auto& logo = make();
    // The reference turns empty when the object is destroyed. The plain widget pointer does not,
    // so it is not used after the second wait.
    Ref<SceneObject> shown(&logo.object());
    auto* widget = logo.object().get<UISprite>();
    logo.onDismissLogo();
    frames(15);
    ASSERT_TRUE(shown);
    EXPECT_LT(widget->alpha, 1);
    EXPECT_GT(widget->alpha, 0.3f);
    frames(17);
    EXPECT_FALSE(shown) << "destroyed 500 ms later, before the fade ends";
    // Runs on past the end of the fade, with its object already gone.
    frames(60);
}
