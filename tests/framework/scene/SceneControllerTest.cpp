/*
 * Runs a scene controller and two kinds of singleton inside the fixture's engine and checks the
 * order of their effects. The controller subclass turns its hooks into a call log, so one
 * comparison covers hook order and what the hooks saw. Game state and time scale live outside the
 * controller object, which is why the tests read them through statics and the engine. The
 * singletons count hook runs in static members, because a rejected duplicate is gone before it
 * could be asked.
 */
#include "framework/scene/KVOAbstractSceneSingleton.h"
#include "framework/scene/KVOBaseBehaviour.h"
#include "framework/scene/KVOGameSceneController.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

class Controller : public KVOGameSceneController {
public:
    std::vector<std::string> calls;
    void hideAllUI() override { calls.push_back("hide"); }
    // The number is the state value at the moment of the call. Moving a state change to the other
    // side of its hook alters the logged text and fails the test.
    void pause() override { calls.push_back("pause:" + std::to_string(int(mainGameState))); }
    void resume() override { calls.push_back("resume"); }
    void start() override { calls.push_back("start:" + std::to_string(int(mainGameState))); }
    void end() override { calls.push_back("end:" + std::to_string(int(mainGameState))); }
};

class Manager : public KVOBaseBehaviour<Manager> {
public:
    static inline int awakened = 0;
    static inline int started = 0;
    void attachBase() override {}
    void onAwake() override { ++awakened; }
    void onStart() override { ++started; }
};

class Keeper : public KVOAbstractSceneSingleton {
public:
    static inline int awakened = 0;
    void onAwake() override { ++awakened; }
};

float timeScale() { return platform::Engine::current().time().timeScale; }

} // namespace

using SceneController = FrameworkFixture;

TEST_F(SceneController, TransitionsMoveTheStateAndTheTimeScaleAroundTheSubclassHooks) {
    auto& controller = platform::SceneObject::create("Controller").add<Controller>();
    controller.startGame();
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"hide", "start:3"})) << "the state changes after start()";
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameRun);

    controller.calls.clear();
    controller.pauseGame();
    EXPECT_TRUE(KVOGameSceneController::isGamePaused());
    controller.resumeGame();
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"hide", "pause:0", "hide", "resume"}));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameRun);

    controller.calls.clear();
    controller.endGame();
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"hide", "end:1"}));
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameEnd);
    EXPECT_EQ(timeScale(), 0);

    controller.restartGameWithoutReloadScene();
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameUnstarted);

    // Pausing is read from the time scale, not from the state: the state stays GameUnstarted
    // during this loop while the answer flips. The limit lies between 0.01, which still counts as
    // paused, and 0.02, which does not.
    for (auto [scale, paused] : {std::pair{0.f, true}, {0.01f, true}, {0.02f, false}, {1.f, false}}) {
        engine.setTimeScale(scale);
        EXPECT_EQ(KVOGameSceneController::isGamePaused(), paused) << scale;
    }
}

TEST_F(SceneController, RestartReloadsTheSceneAndKeepsTimeStopped) {
    int built = 0;
    engine.registerScene(1, "Game", [&](platform::Scene&) {
        ++built;
        platform::SceneObject::create("Controller").add<Controller>();
    });
    engine.loadScene(1);
    // The scene builder must have run by the end of this frame. The reload after restartGame()
    // likewise gets a frame before built is compared with 2.
    frame();
    ASSERT_EQ(built, 1);
    auto* controller = engine.findObject("Controller")->get<Controller>();
    controller->startGame();
    controller->restartGame();
    EXPECT_EQ(timeScale(), 0);
    frame();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(timeScale(), 0) << "until the new controller starts the game";
    EXPECT_EQ(KVOGameSceneController::mainGameState, KVOGameStatus::GameUnstarted);
}

TEST_F(SceneController, ASecondSingletonDestroysItselfBeforeItsHooks) {
    // Static counters outlive a test, so they are zeroed here.
    Manager::awakened = Manager::started = 0;
    Keeper::awakened = 0;
    auto& manager = platform::SceneObject::create("Ads").add<Manager>();
    auto& keeper = platform::SceneObject::create("Keeper").add<Keeper>();
    platform::Ref<Manager> secondManager = &platform::SceneObject::create("Ads2").add<Manager>();
    platform::Ref<Keeper> secondKeeper = &platform::SceneObject::create("Keeper2").add<Keeper>();
    // No frame has run yet, so the duplicates are already destroyed when add() returns. The counts
    // of 1 below show that they reached none of the counted hooks.
    EXPECT_FALSE(secondManager);
    EXPECT_FALSE(secondKeeper);
    frame();
    EXPECT_EQ(Manager::Instance(), &manager);
    EXPECT_EQ(KVOAbstractSceneSingleton::instance(), &keeper);
    EXPECT_EQ(Manager::awakened, 1);
    EXPECT_EQ(Manager::started, 1);
    EXPECT_EQ(Keeper::awakened, 1);
}
