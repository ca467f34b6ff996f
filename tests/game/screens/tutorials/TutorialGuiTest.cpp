/*
 * Drives the tutorial overlay through the public calls and buttons the game uses, and checks what
 * the player would see. A test opens a lesson with open(), which sets the clock, hooks the end
 * callback and shows the lesson; shownStep() then finds the visible step and clickNext() presses
 * that step's button and runs a frame. The results are read from the end counter, the time scale,
 * the saved preferences and the scene objects. Preferences and language are shared outside the
 * overlay, so the tests that switch language put the earlier one back.
 */
#include "game/screens/tutorials/TutorialGui.h"
#include "framework/gui/widgets/KVOFont.h"
#include "framework/localization/KVOLoc.h"
#include "framework/localization/KVOLocalization.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/tutorials/TutorialMulverActions.h"
#include "game/screens/tutorials/TutorialScript.h"
#include "game/state/ActionButtonType.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "tests/game/screens/ScreensFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using screens_test::ScreensFixture;

// Besides driving the loops, these values serve as indices into allTutorials through lesson().
// TUTORIAL_NONE is left out because it stands for no open lesson, which is what
// currentOpenTutorial holds after a close.
constexpr TutorialType ALL[] = {TutorialType::TUTORIAL_START, TutorialType::TUTORIAL_SELL_MINERALS,
                                TutorialType::TUTORIAL_LOW_LIFE, TutorialType::TUTORIAL_LOW_FUEL};

struct Lessons : ScreensFixture {
    // Counts calls of the overlay's end callback. It adds up over the lessons of one test, so a
    // test that runs several resets it before each.
    int ended = 0;

    // Calls create() on each use. The tests count on getting the same overlay back, because state
    // set through one call is read through the next. EXPECT is used since gtest's ASSERT macros
    // cannot stand in a function that returns a value.
    TutorialGui& overlay() {
        TutorialGui* gui = TutorialGui::create();
        EXPECT_NE(gui, nullptr);
        return *gui;
    }
    // The enum value is the index into allTutorials, so the order of that container must match the
    // enum. at() throws on a value without a lesson instead of reading past the end.
    TutorialMulverActions& lesson(TutorialType type) { return *overlay().allTutorials.at(std::size_t(type)); }
    /// Opens the lesson as the game does: the start lesson with the game running, the others paused.
    void open(TutorialType type) {
        // The clock is set before the lesson is shown, so the lesson meets the time scale it would
        // find in the game.
        KVOUtils::updateTime(type == TutorialType::TUTORIAL_START ? 1.f : 0.f);
        // Each open() replaces the callback with a fresh one, so opening several lessons in a row
        // never counts one end twice. It holds the fixture's address and must not be called after
        // the test is over.
        overlay().endDelegate = [this] { ++ended; };
        overlay().onShowTutorial(type);
        frame();
    }
    /// The step the player sees, or null.
    TutorialScript* shownStep(TutorialType type) {
        // Takes the first step that is active together with all its parents. A closed overlay or
        // lesson therefore yields null even if a step's own flag is still on, and that is how the
        // tests recognise the end of a lesson.
        for (const auto& step : lesson(type).tutorialArray)
            if (step->object().activeInHierarchy()) return step.get();
        return nullptr;
    }
    // The ASSERT leaves only this helper when no step is visible; the calling test goes on, so its
    // next expectations fail as well.
    void clickNext(TutorialType type) {
        TutorialScript* step = shownStep(type);
        ASSERT_NE(step, nullptr);
        // The start lesson's box stands in an anchored place of its own.
        platform::SceneObject* next = step->object().findChild("Box/Next");
        // The plain path is tried first and the anchored one is the fallback, so one helper serves
        // every lesson's layout.
        click(next ? next : step->object().findChild("Place/Box/Next"));
        frame();
    }
    // Reads the stored number itself rather than asking canShowTutorialFor(), so a test can tell
    // which value was written. A key that was never stored reads as -1.
    static int flag(TutorialType type) { return KVOPrefs::store().getInt(TutorialGui::flagKey(int(type)), -1); }
};

} // namespace

// Walks the flags through their life: absent, one finished, all finished, all cleared, then read
// again from disk. Both an absent flag and a RESET one let a lesson show.
TEST_F(Lessons, FinishedFlagsLiveInThePreferences) {
    for (TutorialType type : ALL) EXPECT_TRUE(TutorialGui::canShowTutorialFor(type)) << "a fresh installation";
    TutorialGui::turnOffTutorialFor(TutorialType::TUTORIAL_LOW_LIFE);
    EXPECT_FALSE(TutorialGui::canShowTutorialFor(TutorialType::TUTORIAL_LOW_LIFE));
    // Finishing one lesson must leave the others available, so the flag has to be kept per lesson.
    EXPECT_TRUE(TutorialGui::canShowTutorialFor(TutorialType::TUTORIAL_START));
    TutorialGui::turnOffTutorial();
    for (TutorialType type : ALL) EXPECT_EQ(flag(type), TutorialGui::FINISHED);
    TutorialGui::clearTutorial();
    for (TutorialType type : ALL) {
        EXPECT_EQ(flag(type), TutorialGui::RESET);
        EXPECT_TRUE(TutorialGui::canShowTutorialFor(type));
    }
    // Installing a new store on the same file drops the values held in memory, so RESET can only
    // be read here if clearTutorial() had it written to disk.
    KVOPrefs::install(std::make_shared<platform::PosixFileSystem>(), dataFolder / KVOPrefs::fileName);
    EXPECT_EQ(flag(TutorialType::TUTORIAL_START), TutorialGui::RESET) << "saved with the store";
}

// Runs the four lessons one after another on the same overlay, so whatever a lesson leaves behind
// would disturb the next one's checks.
TEST_F(Lessons, EachLessonRunsItsStepsOnceAndEndsOnce) {
    struct Case {
        TutorialType type;
        int steps;
        // Whether the background that catches clicks is up. The start lesson leaves it off because
        // the player has to drive while reading.
        bool blocksTheGame;
    };
    const Case cases[] = {{TutorialType::TUTORIAL_START, 4, false},
                          {TutorialType::TUTORIAL_SELL_MINERALS, 2, true},
                          {TutorialType::TUTORIAL_LOW_LIFE, 5, true},
                          {TutorialType::TUTORIAL_LOW_FUEL, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        ended = 0;
        open(c.type);
        EXPECT_TRUE(overlay().object().activeSelf());
        EXPECT_EQ(overlay().currentOpenTutorial, c.type);
        EXPECT_EQ(overlay().unclicableBackground->activeSelf(), c.blocksTheGame);
        // Checked before the loop, since a wrong number of steps would make the clicks below run
        // short or go past the end.
        ASSERT_EQ(int(lesson(c.type).tutorialArray.size()), c.steps);
        for (TutorialType other : ALL)
            EXPECT_EQ(lesson(other).object().activeSelf(), other == c.type) << "only the open lesson shows";
        for (int step = 0; step < c.steps; ++step) {
            TutorialScript* shown = shownStep(c.type);
            ASSERT_NE(shown, nullptr) << "step " << step;
            EXPECT_EQ(shown->tutorialStep, step);
            // Tested before every click, the last included, so the end callback may come from the
            // final step's button and from no earlier one.
            EXPECT_EQ(ended, 0);
            clickNext(c.type);
        }
        EXPECT_EQ(shownStep(c.type), nullptr);
        EXPECT_FALSE(overlay().object().activeSelf());
        EXPECT_EQ(overlay().currentOpenTutorial, TutorialType::TUTORIAL_NONE);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(flag(c.type), TutorialGui::FINISHED);
        EXPECT_FALSE(TutorialGui::canShowTutorialFor(c.type)) << "shown once";
        // Three of the lessons were opened with time at 0, so closing them has to set the clock
        // running again.
        EXPECT_EQ(timeScale(), 1.f);
        // Step 0 reports its close although the lesson is already over. The lesson must ignore it,
        // or the end callback would run a second time and ended would read 2.
        lesson(c.type).closedTutorialFor(0, nullptr);
        EXPECT_EQ(ended, 1) << "a stale step's close after the end changes nothing";
    }
}

// The start lesson can also advance without its buttons, through onGoNextWithTutorial(), and its
// texts have to name the driving keys.
TEST_F(Lessons, TheStartLessonMovesOnAsThePlayerDrivesAndNamesTheKeys) {
    open(TutorialType::TUTORIAL_START);
    EXPECT_EQ(timeScale(), 1.f) << "the game goes on under the start lesson";
    std::string texts;
    for (const auto& step : lesson(TutorialType::TUTORIAL_START).tutorialArray) texts += step->tvInfo->text + " ";
    // The spaces around the letters keep a key name from matching inside a word. The one after D
    // is left out, so D may be followed directly by punctuation.
    for (const char* key : {"arrow", " A ", " D", " S ", " W "})
        EXPECT_NE(texts.find(key), std::string::npos) << key << " in: " << texts;
    // Six pushes against four steps: those arriving after the lesson has closed must neither
    // reopen the overlay nor count a second end.
    for (int push = 0; push < 6; ++push) overlay().onGoNextWithTutorial();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(overlay().object().activeSelf());
}

// The diamonds are due on leaving the first of the two steps, while the lesson is still open and
// time stands; the second click closes it.
TEST_F(Lessons, TheLowFuelLessonGivesTenDiamondsForTheRefill) {
    const std::int64_t diamonds = RuvOruz::getDiamonds();
    open(TutorialType::TUTORIAL_LOW_FUEL);
    EXPECT_EQ(timeScale(), 0.f);
    clickNext(TutorialType::TUTORIAL_LOW_FUEL);
    EXPECT_EQ(RuvOruz::getDiamonds(), diamonds + TutorialMulverActions::FUEL_LESSON_DIAMONDS);
    clickNext(TutorialType::TUTORIAL_LOW_FUEL);
    EXPECT_EQ(ended, 1);
}

// Follows one repair kit through the five steps: added after the second click, in a quick slot
// after the third, time running after the fourth, used up after the fifth.
TEST_F(Lessons, TheLowLifeLessonLeavesTheKitsAsTheyWereAndRepairs) {
    auto& bars = *save->activeProgressBars;
    const float maxLife = (*save->maxProgressBars)[0];
    // The life is lowered to a tenth so the repair has room and is not cut off at the maximum.
    // With a maximum of 100 the bar starts at 10 and must end at 10 + 40 = 50.
    bars[0] = maxLife / 10;
    auto& kits = (*save->activeAction)[std::size_t(ActionButtonType::MedKit)];
    // kits is a reference that follows the save through the lesson, while this is a copy of the
    // count at the start to compare with.
    const std::int16_t before = kits;
    open(TutorialType::TUTORIAL_LOW_LIFE);
    clickNext(TutorialType::TUTORIAL_LOW_LIFE);
    clickNext(TutorialType::TUTORIAL_LOW_LIFE);
    EXPECT_EQ(kits, before + 1) << "a free kit to learn with";
    clickNext(TutorialType::TUTORIAL_LOW_LIFE);
    EXPECT_TRUE(save->checkIfIsActive(ActionButtonType::MedKit)) << "the kit sits in a quick slot";
    EXPECT_EQ(timeScale(), 0.f);
    clickNext(TutorialType::TUTORIAL_LOW_LIFE);
    EXPECT_EQ(timeScale(), 1.f) << "back in the game for the last step";
    clickNext(TutorialType::TUTORIAL_LOW_LIFE);
    // The count is back where it began because the free kit is the one spent; the lesson neither
    // costs the player a kit nor leaves one over.
    EXPECT_EQ(kits, before);
    EXPECT_FLOAT_EQ(bars[0], maxLife / 10 + maxLife * 0.4f);
    // back() on an empty list is undefined, so the test must stop here if no message was sent.
    ASSERT_FALSE(ads->messages.empty());
    EXPECT_EQ(ads->messages.back().second, ActionTextType::ACTION_INFO);
    EXPECT_EQ(ended, 1);
}

// The panel is created and shown after the lesson, the order in which a newcomer would normally
// cover what is already on screen.
TEST_F(Lessons, TheOverlayStaysAbovePanelsOpenedAfterIt) {
    open(TutorialType::TUTORIAL_LOW_LIFE);
    RewardAchieveGUI* panel = RewardAchieveGUI::create();
    panel->onShowAlreadyGranted("claimed_reward", {GlobalRewardItems::create(5, "diament", RewardType::REWARD_COINS)},
                                false);
    frame();
    ASSERT_TRUE(panel->object().activeInHierarchy());
    TutorialScript* step = shownStep(TutorialType::TUTORIAL_LOW_LIFE);
    ASSERT_NE(step, nullptr);
    // Drawing order, not depth numbers: the lesson's box and its blocker come after every widget of the panel.
    platform::UIRoot* root = nullptr;
    // Climbs from the step through its parents and stops at the nearest UI root, the one whose
    // list holds the widgets to compare.
    for (platform::SceneObject* o = &step->object(); o && !root; o = o->parent()) root = o->get<platform::UIRoot>();
    ASSERT_NE(root, nullptr);
    const auto placed = root->placedWidgets();
    // The first is overwritten at each match and so ends as the panel's highest index; the second
    // is set once and stays the lesson's lowest. If the panel takes places 3 to 9 and the lesson
    // starts at 10, then 10 > 9 shows that no widget of the panel is drawn over the lesson.
    std::optional<std::size_t> lastOfPanel, firstOfLesson;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const platform::SceneObject& o = placed[i].widget->object();
        if (o.isChildOf(panel->object()) || &o == &panel->object()) lastOfPanel = i;
        // The blocker is compared by address, because it belongs to the overlay and not to the
        // step.
        const bool lesson = o.isChildOf(step->object()) || &o == overlay().unclicableBackground.get();
        if (lesson && !firstOfLesson) firstOfLesson = i;
    }
    // Without this check a panel or lesson that placed no widgets would make the comparison below
    // read an empty optional.
    ASSERT_TRUE(lastOfPanel && firstOfLesson);
    EXPECT_GT(*firstOfLesson, *lastOfPanel);
}

TEST_F(Lessons, TheHandKeepsItsDistanceFromTheScreenEdge) {
    // 1920 x 1080 on a root 768 high is 1365.3 units wide: 170.7 more on each side than the design's 1024.
    platform::UIRoot::setScreenSize(1920, 1080);
    const float extra = 1920.f / 1080.f * 768 * 0.5f - TutorialGui::DESIGN_HALF_WIDTH;
    struct Case {
        TutorialType type;
        const char* hand;
        // The side the hand moves to on a wider screen: 1 adds the extra width to its x, -1
        // subtracts it.
        float direction;
    };
    for (const Case& c : {Case{TutorialType::TUTORIAL_START, "2/handWithAnim", 1.f},
                          Case{TutorialType::TUTORIAL_LOW_LIFE, "1/handWithAnim", -1.f}}) {
        platform::SceneObject* hand = lesson(c.type).object().findChild(c.hand);
        ASSERT_NE(hand, nullptr);
        // Read before the lesson opens, because opening already moves the hand.
        const float designed = hand->localPosition().x;
        open(c.type);
        EXPECT_NEAR(hand->localPosition().x, designed + c.direction * extra, 0.01f);
        // Placing the hand a second time must give the same spot. Were the shift added to the
        // current position instead of the designed one, the hand would end up twice the extra
        // width away, about 341 units.
        overlay().placeHandsForScreen(c.type);
        EXPECT_NEAR(hand->localPosition().x, designed + c.direction * extra, 0.01f) << "placed from the design";
        EXPECT_GT(std::abs(hand->localPosition().x), 0.f);
        // The lesson is closed so that the next case opens its own from a closed overlay.
        overlay().onCloseTutorial(int(c.type));
    }
}

// The blocker takes every press but the lesson's own buttons, and leaving these steps does what they teach: their
// texts send the player to the OK button, in its own words in every language, not to what the OK then acts on.
TEST_F(Lessons, StepsWhoseOkDoesTheActionTellThePlayerToPressOk) {
    // Each pair is a lesson and the zero-based index of the step in it.
    const std::pair<TutorialType, std::size_t> acting[] = {{TutorialType::TUTORIAL_LOW_LIFE, 2},
                                                           {TutorialType::TUTORIAL_LOW_LIFE, 4},
                                                           {TutorialType::TUTORIAL_LOW_FUEL, 1}};
    const std::string before = KVOLocalization::language().value_or("English");
    // Fixes the number of languages, so that an empty or shortened list cannot let the loops below
    // pass without testing anything.
    ASSERT_EQ(KVOLocalization::languages().size(), 4u);
    for (const auto& [type, index] : acting) {
        const platform::SceneObject* text = lesson(type).tutorialArray.at(index)->object().findChild("Place/Box/Text");
        ASSERT_NE(text, nullptr);
        const std::string key = text->get<KVOFont>()->localizeKey;
        for (const std::string& language : KVOLocalization::languages()) {
            KVOLocalization::Set(language);
            // The OK button's own label is looked up in the same language and searched for in the
            // step's text, so a translation that calls the button something else fails.
            EXPECT_NE(KVOLoc::Get(key).find(KVOLoc::Get("dialog.ok")), std::string::npos)
                << language << " " << key << ": " << KVOLoc::Get(key);
        }
    }
    KVOLocalization::Set(before);
}

// Lays out each step's text in each language and demands both that it fits and that it was not
// shrunk too far to do so.
TEST_F(Lessons, EveryStepsTextFitsItsBoxInEveryLanguage) {
    const std::string before = KVOLocalization::language().value_or("English");
    for (TutorialType type : ALL)
        for (const auto& step : lesson(type).tutorialArray) {
            platform::SceneObject* text = step->object().findChild("Place/Box/Text");
            ASSERT_NE(text, nullptr);
            auto* label = text->get<platform::Label>();
            const std::string key = text->get<KVOFont>()->localizeKey;
            for (const std::string& language : KVOLocalization::languages()) {
                KVOLocalization::Set(language);
                // The text is set by hand because no frame runs between the languages; the layout
                // below then measures the current translation.
                label->setText(KVOLoc::Get(key));
                const auto& layout = label->processText();
                EXPECT_TRUE(layout.fits) << language << " " << key;
                // A layout may fit only because its font was made smaller, so the size has a floor
                // of 80 percent of the designed one. A font size of 20 at a pixel scale of 2 is 40
                // pixels and may shrink to 32.
                EXPECT_GE(layout.pixelSize, int(0.8f * label->fontSize * label->pixelScale()))
                    << language << " " << key << " is shrunk out of reading";
            }
        }
    // The language is global, so it is put back for whatever runs next.
    KVOLocalization::Set(before);
}
