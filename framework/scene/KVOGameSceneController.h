#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <string>

enum class KVOGameStatus { GamePause = 0, GameRun = 1, GameEnd = 2, GameUnstarted = 3 };

/// Base of each scene's controller. It ties the game's state to the engine's time scale, the system's pause
/// switch: 0 stops physics, frame timers and game-time tweens, 1 runs them. Main thread.
class KVOGameSceneController : public KVOBehaviour {
    MULVER_COMPONENT(KVOGameSceneController, KVOBehaviour)
public:
    /// Shared by every scene's controller; a scene load leaves it as it was.
    static inline KVOGameStatus mainGameState = KVOGameStatus::GameUnstarted;

    /// Set by the subclass to a fresh GUID's text when it is created.
    std::string CtrlID;
    std::string singletonName = "KVOGameSceneController";

    virtual void share(const std::string& /*toShare*/, bool /*withImage*/) {}
    /// The subclass hides its panels.
    virtual void hideAllUI() = 0;
    virtual void enableAllUIForCreate() {}
    // What the subclass does on each transition.
    virtual void pause() {}
    virtual void resume() {}
    virtual void restart() {}
    virtual void start() {}
    virtual void end() {}

    void pauseGame();
    void resumeGame();
    /// Reloads the active scene; time stays stopped until the reloaded controller starts the game.
    void restartGame();
    void restartGameWithoutReloadScene();
    void startGame();
    void endGame();
    static bool isGamePaused();
};
