#pragma once

#include "framework/scene/KVOGameSceneController.h"
#include "platform/core/Math.h"

#include <functional>

class BossController;
class GameActions;
class GameWorld;
class Player;
class RespawnUI;
namespace platform {
class Label;
}

/// Whether the game scene runs; HUD widgets test it before acting.
enum class GameLiveStatus { Pause = 0, Run = 1 };

/// The game scene's controller: how the world reaches the scene's tile grid and the Mulver.
class GameController : public KVOGameSceneController {
    MULVER_COMPONENT(GameController, KVOGameSceneController)
public:
    static void describe(platform::Describe<GameController>& d);

    platform::Ref<GameWorld> gameWorldObj;
    platform::Ref<Player> playerObj;

    /// The scene's controller; null outside a game scene.
    static GameController* get();
    /// The scene's tile grid; null outside a game scene.
    static GameWorld* getGameWorld();
    Player* getPlayer() const { return playerObj.get(); }

    void onCreated() override;
    void onDestroyed() override;

    // What the screens use; completed by the controller's owner.
    static inline GameController* instance = nullptr;
    static inline GameLiveStatus mainGS = GameLiveStatus::Pause;
    platform::Ref<BossController> bossObj;

    static GameActions* getMainUI();
    static RespawnUI* getEndGameUI();
    static BossController* getBossCtr();
    static void showTutorialFor(int tutorialType, std::function<void()> endTutorialDel);
    bool isAnyTutorialOpened() const;
    void onStackUserClicked();
    platform::Vec2 getNearestBaseToBuild(platform::Label* tvDistance);
    platform::Vec2 getNearestBuildedBase(platform::Label* tvDistance);
    void buyNewLifeForMulvi(int isFreeLife, float posX, float posY);
    void hideAllUI() override;
    void resume() override;
};
