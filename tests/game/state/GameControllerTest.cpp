/*
 * Runs the game controller inside the real grass scene and checks its start, pausing, death
 * dialog, gift, messages, teleport and tile cover. The fixture installs the services, loads the
 * scene through a new game and then moves it on in small frames with advance(). Tests change the
 * save slot, the player or the time scale directly and let frames pass so the controller reacts.
 * What it did is read from the log as well as from the panels, because some panels may not be made
 * in this scene. Time scale, game status, language and the dialog queue are global, so their order
 * of change matters.
 */
#include "game/state/GameController.h"
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVODialogBase.h"
#include "framework/localization/KVOLoc.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOInput.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/Player.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/input/Key.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ContentLoader.h"
#include "platform/services/ServicePreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/game/state/RuvOruzFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace ruvoruz_test;

/// The Escape key, pressed for the frames the test says.
class EscapeKey : public KVOInput {
public:
    // Stays in force until it is cleared, and the key reports a press in every frame meanwhile.
    // pressEscape() therefore sets it for exactly one frame.
    bool down = false;
    bool keyWentDown(int keyCode) const override { return down && keyCode == int(platform::Key::Escape); }
    bool keyWentUp(int) const override { return false; }
    std::optional<KVOTouch> firstTouch() const override { return std::nullopt; }
};

/// The grass world's real game scene with a new game in slot 1, its start tutorial finished before.
struct GameScene : RuvOruzFixture {
    // Declared ahead of the other members and so built before them and destroyed after them; it is
    // already recording when the constructor loads the scene.
    testing_support::SinkLines log;
    // The player panel's template does not load at the moment; the scene goes on without it.
    testing_support::ExpectLog userPanel{"UserPanelActions"};
    platform::PhysicsWorld physics{engine};
    platform::ContentLoader content{MULVER_SOURCE_CONTENT_DIR};
    platform::SpriteLibrary sprites{std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites"};
    // Handed to KVOUtils as the input for the game, while the test keeps this pointer to press the
    // key.
    std::shared_ptr<EscapeKey> escape = std::make_shared<EscapeKey>();
    // The three pointers below only refer to objects that the facade and the scene own; they are
    // filled in once the new game has started.
    RuvOruz* facade = nullptr;
    GameSaveData* slot = nullptr;
    GameController* controller = nullptr;
    // Stand in for screens that the scene cannot make.
    platform::SceneObject* hudStandIn = nullptr;
    // Made by deathDialog() only when the scene has no death dialog of its own.
    platform::SceneObject* deathStandIn = nullptr;

    // Everything the scene asks for while loading has to be in place first: preferences, content
    // loader, input, the registered scene and the finished tutorial flag. Only then are the facade
    // and the new game made, and the controller is fetched last because it comes with the scene.
    GameScene() {
        platform::ServicePreferences::install(&KVOPrefs::store());
        KVO::setContentLoader(&content);
        KVOUtils::setInput(escape);
        content.registerScene(engine, 2, "Grass");
        KVOPrefs::store().setInt("new_tutorial_0", 10);
        facade = &makeFacade();
        slot = &playNewGame(*facade);
        controller = GameController::get();
    }
    // The body of a destructor runs before the members are destroyed, so the global pointers to
    // them are cleared here while they are still valid. Waiting dialogs go first, since their
    // answers may refer to variables of the finished test.
    ~GameScene() override {
        DialogUtils::dropWaiting();
        KVOUtils::setInput(nullptr);
        KVO::setContentLoader(nullptr);
        platform::ServicePreferences::install(nullptr);
    }

    // Splits the time into frames of at most 0.02 seconds, so timers and movement see steps like
    // those of the game. 0.05 becomes 0.02, 0.02 and 0.01. The small limit in the loop keeps a
    // rounding remainder from adding one more, nearly empty frame.
    void advance(float seconds) {
        while (seconds > 1e-4f) {
            frame(std::min(seconds, 0.02f));
            seconds -= 0.02f;
        }
    }
    static float timeScale() { return platform::Engine::current().time().timeScale; }
    Player& player() const { return *controller->getPlayer(); }

    /// The HUD and the death dialog the scene made, or bare panels of their classes when it could not.
    GameActions& hud() {
        if (!controller->mainUI) {
            hudStandIn = &platform::SceneObject::create("HUD");
            controller->mainUI = &hudStandIn->add<GameActions>();
        }
        return *controller->mainUI;
    }
    RespawnUI& deathDialog() {
        if (!GameController::getEndGameUI()) {
            deathStandIn = &platform::SceneObject::create("Death");
            deathStandIn->setActive(false);
            controller->endGameUI = &deathStandIn->add<RespawnUI>();
        }
        return *controller->endGameUI;
    }

    /// Past the start: the Mulver plays, the HUD is up and the scene runs.
    void startAndCloseTheDailyGift() {
        // The first stretch outlasts the half second before the start. A daily gift on screen
        // would hold up the HUD and is closed; the scene may also run without one. The second
        // stretch gives the HUD time to appear.
        advance(0.8f);
        if (KVOGuiPanelInterface* gift = KVO::findUI("RewardAchieveGUI"); gift && gift->object().activeInHierarchy())
            gift->onHide();
        advance(0.3f);
    }

    /// A tutorial on screen: the scene's overlay, or a bare one of its class.
    void openTutorial() {
        // Only makes the overlay visible without opening a lesson in it, which is enough for the
        // controller to count a tutorial as open.
        if (!controller->createTutorialIfNotExist()) {
            auto& overlay = platform::SceneObject::create("Tutorial");
            controller->tutorialUI = &overlay.add<TutorialGui>();
        }
        controller->tutorialUI->object().setActive(true);
    }
    void closeTutorial() {
        if (controller->tutorialUI) controller->tutorialUI->object().setActive(false);
    }

    // The key is released right after one frame, otherwise the next frame would count as another
    // press.
    void pressEscape() {
        escape->down = true;
        frame();
        escape->down = false;
    }

    // Collects the wanted fragments in the order in which the log has them, not in the order they
    // are passed, and once for every info line that contains them. The result thus shows both
    // sequence and repetition.
    std::vector<std::string> infoLinesWith(std::initializer_list<std::string_view> fragments) const {
        std::vector<std::string> found;
        for (const auto& line : log.lines())
            for (std::string_view fragment : fragments)
                if (line.starts_with("I: ") && line.find(fragment) != std::string::npos) found.emplace_back(fragment);
        return found;
    }
};

// The lines are compared as a whole list, so a step that is missing, repeated or out of order
// fails the test.
TEST_F(GameScene, TheSceneStartsWithBasesThenTheMulverThenTheGiftThenTheHud) {
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(timeScale(), 0) << "time stands until the Mulver is placed";
    // 0.4 seconds is short of the half-second wait. That wait has to elapse although the time
    // scale is still 0.
    advance(0.4f);
    EXPECT_TRUE(infoLinesWith({"STARTING GAME"}).empty()) << "the start waits half a second";
    startAndCloseTheDailyGift();
    const std::vector<std::string> order{"STARTING GAME", "Placing the bases", "The Mulver is in the world",
                                         "Offering the daily gift", "The HUD is up"};
    EXPECT_EQ(infoLinesWith({"STARTING GAME", "Placing the bases", "The Mulver is in the world",
                             "Offering the daily gift", "The HUD is up"}),
              order);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(GameController::mainGS, GameLiveStatus::Run);
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameRun);
}

// The first case fulfils every condition for a pause, and each of the others breaks one of them,
// so a failure points to the condition that is no longer checked.
TEST_F(GameScene, EscapePausesOnlyARunningLiveGameWithTheHudUp) {
    startAndCloseTheDailyGift();
    GameActions& panel = hud();
    struct Case {
        const char* name;
        std::function<void(GameScene&)> arrange;
        bool pauses;
    };
    const std::vector<Case> cases{
        {"running, alive, HUD up", [](GameScene&) {}, true},
        {"HUD hidden behind a panel", [&](GameScene&) { panel.object().setActive(false); }, false},
        {"already paused", [](GameScene&) { KVOUtils::updateTime(0); }, false},
        {"Mulver dead", [](GameScene& s) { (*s.slot->activeProgressBars)[1] = 0; }, false},
        {"a tutorial open", [](GameScene& s) { s.openTutorial(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the HUD, clock and game status back to a running game, because the case before may
        // have hidden, paused or changed them.
        panel.object().setActive(true);
        KVOUtils::updateTime(1);
        KVOGameSceneController::mainGameState = KVOGameStatus::GameRun;
        // A copy of the values, not a reference: the case with the dead Mulver empties a bar, and
        // the copy restores it afterwards.
        const auto bars = *slot->activeProgressBars;
        player().isImmortal = true;
        c.arrange(*this);
        // The log keeps growing over all cases, so each one is judged by the difference and not by
        // the total.
        const std::size_t pausesBefore = infoLinesWith({"Paused by the back key"}).size();
        pressEscape();
        EXPECT_EQ(infoLinesWith({"Paused by the back key"}).size(), pausesBefore + (c.pauses ? 1 : 0));
        if (c.pauses) {
            EXPECT_EQ(timeScale(), 0);
            EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GamePause);
        }
        *slot->activeProgressBars = bars;
        // Runs after every case, harmless when no tutorial was opened; the extra frame lets the
        // controller see the restored state before the next case.
        closeTutorial();
        frame();
    }
}

// pauseGame() stands for leaving the game and needToPauseGame() for the return. Returning must
// leave time at 0 and offer the pause panel, so that the player decides when to go on.
TEST_F(GameScene, BackFromTheBackgroundALiveMulverGetsThePausePanel) {
    startAndCloseTheDailyGift();
    player().isImmortal = true;
    // Going to the background paused the scene, which hid the HUD with every panel.
    controller->pauseGame();
    EXPECT_FALSE(controller->needToPauseGame()) << "the facade never resumes a game scene itself";
    EXPECT_EQ(timeScale(), 0);
    // The scene may be unable to make this panel, so its visibility is checked only if it exists.
    // The log line below is required either way.
    if (KVOGuiPanelInterface* pausePanel = KVO::findUI("PauseActions")) {
        EXPECT_TRUE(pausePanel->object().activeInHierarchy());
    }
    EXPECT_EQ(infoLinesWith({"The pause panel is up"}).size(), 1u);
}

// Messages that only inform, two of them as failing saves leave them: the pause on the way to the background hides
// the first, the second takes its place, and on return the player still gets the pause panel and a way back.
TEST_F(GameScene, BackFromTheBackgroundOverAMessageWithoutAnswerTheGameStillGetsItsPausePanel) {
    startAndCloseTheDailyGift();
    player().isImmortal = true;
    // The first message takes the screen and the second has to wait. Neither has an answer, so
    // pressing OK on them resumes nothing.
    DialogUtils::showOKDialog("The save failed.", "Title", {});
    DialogUtils::showOKDialog("The save failed again.", "Title", {});
    controller->pauseGame();
    // Called with the messages still unanswered; asking for the pause panel must not be dropped
    // because a message is in the way.
    EXPECT_FALSE(controller->needToPauseGame());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(infoLinesWith({"The pause panel is up"}).size(), 1u);
    // Closes whatever messages are still up, one at a time, since closing one may bring up the
    // next. The limit of three is one more than the messages opened and keeps the loop finite.
    for (int open = 0; open < 3; ++open) {
        KVOGuiPanelInterface* dialog = KVO::findUI(DialogUtils::dialogName);
        if (!dialog || !dialog->object().activeInHierarchy()) break;
        dialog->object().findDescendant("OK")->get<platform::Button>()->onClick.invoke();
    }
    KVOGuiPanelInterface* pausePanel = KVO::findUI("PauseActions");
    // Here the panel must really exist, because the point of the test is that the player can get
    // back into the game.
    ASSERT_NE(pausePanel, nullptr);
    EXPECT_TRUE(pausePanel->object().activeInHierarchy()) << "a way back";
}

// A life of 0 alone must not bring up the dialog while the dying animation is running; it comes
// once the flag is cleared.
TEST_F(GameScene, ADeathShowsTheDeathDialogOnceAfterTheDyingAnimation) {
    startAndCloseTheDailyGift();
    RespawnUI& dialog = deathDialog();
    // The test plays the dying animation itself.
    player().isImmortal = true;
    // Set before life is emptied, so no frame sees a dead Mulver without its animation.
    player().isDyingAnimation = true;
    (*slot->activeProgressBars)[0] = 0;
    advance(0.5f);
    EXPECT_FALSE(dialog.object().activeInHierarchy()) << "not during the dying animation";
    player().isDyingAnimation = false;
    advance(1.f);
    // Many frames pass in this second with the Mulver still dead, so a count of 1 shows that the
    // dialog is not opened anew in each frame.
    EXPECT_EQ(infoLinesWith({"Showing the death dialog"}).size(), 1u);
    EXPECT_EQ(timeScale(), 0);
}

// Takes the conditions of the gift one by one: the wrong direction, then the right height with
// time stopped, then both right. After the payment it checks that the slot remembers it.
TEST_F(GameScene, TheGiftFiveHundredRowsUpIsPaidOncePerSlotWhileTheSceneRuns) {
    startAndCloseTheDailyGift();
    player().isImmortal = true;
    const std::int64_t money = slot->activeMoney;
    // Rows count downwards, so 500 is deep in the ground and -500 is high above the surface.
    slot->activeHeight = 500;
    advance(0.2f);
    EXPECT_EQ(KVO::findUI("DialogAutoOKNO"), nullptr) << "500 rows down is no gift";
    slot->activeHeight = -500;
    KVOUtils::updateTime(0);
    advance(0.2f);
    EXPECT_EQ(KVO::findUI("DialogAutoOKNO"), nullptr) << "no gift while a dialog holds time";
    KVOUtils::updateTime(1);
    // A single frame with time running is enough for the offer; the height was already right while
    // time stood still.
    frame();
    KVOGuiPanelInterface* dialog = KVO::findUI("DialogAutoOKNO");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(timeScale(), 0);
    // Its text tells where it was found, in every language; the HUD reads 500 M up there too.
    const std::string shown = dialog->object().findDescendant("Message")->get<platform::Label>()->text;
    EXPECT_EQ(shown, KVOLoc::Get("dialog_1"));
    // For each language, words that would send the player downwards. None may occur in the text,
    // since the gift is found high up.
    const std::pair<const char*, std::vector<const char*>> wrongWays[] = {{"English", {"down", "deep"}},
                                                                          {"Deutschland", {"tief", "unten"}},
                                                                          {"Spain", {"bajo", "abajo"}},
                                                                          {"Russian", {"вглубь", "глубин"}}};
    const std::string before = KVOLocalization::language().value_or("English");
    for (const auto& [language, words] : wrongWays) {
        KVOLocalization::Set(language);
        const std::string text = KVOLoc::Get("dialog_1");
        EXPECT_NE(text.find("500"), std::string::npos) << language;
        for (const char* word : words) EXPECT_EQ(text.find(word), std::string::npos) << language << ": " << text;
    }
    KVOLocalization::Set(before);
    platform::SceneObject* ok = dialog->object().findDescendant("OK");
    ASSERT_NE(ok, nullptr);
    ok->get<platform::Button>()->onClick.invoke();
    // The money arrives when OK is pressed, not when the dialog opens.
    EXPECT_EQ(slot->activeMoney, money + GameController::GIFT_MONEY);
    // Entry 1 of the slot's dialog list marks the gift as given. The height is still -500 and time
    // runs again, so this mark is what must hold back a second gift in the frames below.
    EXPECT_EQ((*slot->activeDialogs)[1], 1);
    EXPECT_EQ(timeScale(), 1);
    // The gift never comes again.
    advance(0.5f);
    EXPECT_FALSE(dialog->object().activeInHierarchy());
    EXPECT_EQ(slot->activeMoney, money + GameController::GIFT_MONEY);
}

// The scene's own messages pause the game, and pausing hides every panel: a question already open, with an answer
// that resumes, as a balloon's, keeps that answer; the message waits for it, then pauses as it shows.
TEST_F(GameScene, ASceneMessageWaitsForAnOpenQuestionWhichKeepsItsAnswer) {
    struct Case {
        const char* name;
        std::function<void(GameController&)> show;
    };
    // The three ways in which the controller itself puts up a message; each must respect a
    // question that is already open.
    const std::vector<Case> cases = {
        {"the gift's message", [](GameController& c) { c.showDialog(DialogActionsTypes::DIALOG_GIFT_MINUS_500); }},
        {"an info message", [](GameController& c) { c.showInfoDialog("compas"); }},
        {"an OK message", [](GameController& c) { c.showOKDialog("A message"); }},
    };
    startAndCloseTheDailyGift();
    player().isImmortal = true;
    // Looks the dialog up anew and presses its OK. Question and message are shown by the same
    // dialog object, one after the other, so the same helper answers both.
    auto answerShown = [] {
        auto* dialog = dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->object().activeInHierarchy());
        dialog->object().findDescendant("OK")->get<platform::Button>()->onClick.invoke();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds for the later cases only because answering the message in the case before has
        // resumed the game.
        ASSERT_EQ(timeScale(), 1);
        int answered = 0;
        // The game is paused before the question is asked, and the question's own answer is what
        // resumes it. If that answer were lost, time would stay at 0.
        controller->pauseGame();
        DialogUtils::showDialogYesNo("A question?", "Title", [&](int, KVODialogButtonType) {
            ++answered;
            controller->resumeGame();
        });
        auto* dialog = dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName));
        ASSERT_NE(dialog, nullptr);
        c.show(*controller);
        EXPECT_TRUE(dialog->object().activeInHierarchy());
        EXPECT_EQ(dialog->tvMessage->text, "A question?");
        // The message is neither shown nor dropped but queued: the question is still on screen and
        // exactly one dialog waits.
        EXPECT_EQ(DialogUtils::waitingCount(), 1u);
        answerShown();
        EXPECT_EQ(answered, 1) << "the question's answer ran";
        EXPECT_TRUE(dialog->object().activeInHierarchy()) << "the message shows after it";
        EXPECT_NE(dialog->tvMessage->text, "A question?");
        // The question's answer has just resumed the game, so a 0 here means the message paused it
        // again as it appeared, which also hides the HUD.
        EXPECT_EQ(timeScale(), 0);
        EXPECT_FALSE(hud().object().activeSelf());
        answerShown();
        EXPECT_FALSE(dialog->object().activeInHierarchy());
        EXPECT_EQ(timeScale(), 1) << "the message's answer resumes the game";
        EXPECT_TRUE(hud().object().activeSelf());
    }
}

// A teleport must free the cell the Mulver will occupy by its own way of counting columns, and
// must treat a stone right above so that it does not stay a stone over it.
TEST_F(GameScene, ATeleportClearsTheCellTheMulverLandsInAndTheStoneAboveIt) {
    startAndCloseTheDailyGift();
    auto set = [&](int x, int y, MineralType code) {
        (*(*slot->activeFieldArray)[std::size_t(x)])[std::size_t(y)] = toCell(code);
    };
    // x / 1.28 is 10.39 here, but the Mulver reads its own column as 11.
    const double x = 1.28 * 10 + 0.5;
    // The y axis points up and rows count down, so y is negative underground: -26.1 / -1.28 is
    // 20.39, which is row 20.
    const double y = -1.28 * 20 - 0.5;
    // Uses the same conversion as the Mulver. The check for 11 makes sure that the chosen x really
    // is a spot where this and plain division disagree; otherwise the test would prove nothing.
    const int column = WorldLogic::worldToFieldX(float(x), RuvOruz::worldBoxSize.x, RuvOruz::halfWorldBoxSize.x);
    ASSERT_EQ(column, 11);
    // Both candidate columns get the same mineral and stone, so clearing the wrong one would show.
    for (int c : {10, 11}) {
        set(c, 20, MineralType::mineral_3);
        set(c, 19, MineralType::mineral_stone);
    }
    controller->forceRepositionWorldForPlayerToPos(x, y);
    EXPECT_EQ(GameWorldHelper::getWorld(11, 20), MineralType::mineralNone);
    // The stone above becomes an ordinary field rather than an empty cell, unlike the landing cell
    // below it.
    EXPECT_EQ(GameWorldHelper::getWorld(11, 19), MineralType::mineralField);
    EXPECT_EQ(GameWorldHelper::getWorld(10, 20), MineralType::mineral_3);
    EXPECT_EQ(GameWorldHelper::getWorld(10, 19), MineralType::mineral_stone);
    // The Mulver stands exactly where it was sent and is not moved to the middle of its cell.
    EXPECT_NEAR(player().object().position().x, float(x), 1e-4f);
    EXPECT_NEAR(player().object().position().y, float(y), 1e-4f);

    // Above the surface no cell changes.
    set(40, 0, MineralType::mineral_3);
    // At y = 2 there is no cell to land in, so the mineral in the top row of that column must
    // survive.
    controller->forceRepositionWorldForPlayerToPos(1.28 * 40, 2);
    EXPECT_EQ(GameWorldHelper::getWorld(40, 0), MineralType::mineral_3);
}

// Samples a cross through the Mulver, one line across and one down, and demands a tile at every
// point the camera could show, including the margins for looking ahead and falling.
TEST_F(GameScene, TilesCoverTheViewAtEveryWindowShapeWithRoomForTheLookAheadAndTheFastestFall) {
    startAndCloseTheDailyGift();
    player().isImmortal = true;
    GameWorld* grid = GameController::getGameWorld();
    ASSERT_NE(grid, nullptr);
    // The camera looks up to 3 units ahead; at the fastest fall (18 units a second) it trails the Mulver by about
    // 1.8 units and the grid moves up to one tick (0.75 units) late.
    constexpr float lookAhead = 3, fallLag = 1.8f + 0.75f;
    // The shapes run from a tall, narrow window to one eight times as wide as it is high, because
    // the visible width changes with the shape.
    for (platform::Vec2 window : {platform::Vec2{1280, 768}, {1024, 768}, {600, 900}, {3840, 800}, {4000, 500}}) {
        SCOPED_TRACE(std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
        platform::Camera::setOutputSize(window);
        // Gives the camera and the grid some frames to adapt to the new window before the cover is
        // measured.
        advance(0.2f);
        const platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        const platform::Vec2 at = player().object().position();
        const platform::Vec2 half = camera->halfExtent();
        const float cell = RuvOruz::worldBoxSize.x;
        // Rounds to the nearest tile, the y axis turned over because rows count downwards. With
        // tiles of 1.28, an x of 13.3 gives 10.39 and so tile 10. A null field means that there is
        // a hole in the view.
        auto covered = [&](float x, float y) {
            return grid->getField(int(std::lround(x / cell)), int(std::lround(-y / cell))) != nullptr;
        };
        const float across = half.x + lookAhead, down = half.y + fallLag + 0.6f;
        // Steps of half a unit are smaller than a tile, so no tile is skipped. For a reach of 11
        // units there are 45 samples, from -11 to 11 with both ends included.
        for (int i = 0; i <= int(2 * across / 0.5f); ++i) {
            const float dx = -across + i * 0.5f;
            EXPECT_TRUE(covered(at.x + dx, at.y)) << "column at " << dx;
            // Leaves the whole test at the first hole, as the samples after it would mostly repeat
            // the same failure.
            if (::testing::Test::HasFailure()) return;
        }
        for (int i = 0; i <= int(2 * down / 0.5f); ++i) {
            const float dy = -down + i * 0.5f;
            EXPECT_TRUE(covered(at.x, at.y + dy)) << "row at " << dy;
            if (::testing::Test::HasFailure()) return;
        }
    }
}

} // namespace
