#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class BossController;
class GameActions;
class GameWorld;
class Player;

/// Whether a game scene runs.
enum class GameLiveStatus { Pause = 0, Run = 1 };

/// The game scene's controller: how the world reaches the scene's tile grid and the Mulver.
class GameController : public KVOBehaviour {
    MULVER_COMPONENT(GameController, KVOBehaviour)
public:
    static void describe(platform::Describe<GameController>& d);

    static inline GameLiveStatus mainGS = GameLiveStatus::Pause;

    platform::Ref<GameWorld> gameWorldObj;
    platform::Ref<Player> playerObj;
    platform::Ref<BossController> bossObj;

    /// The scene's controller; null outside a game scene.
    static GameController* get();
    /// The scene's tile grid; null outside a game scene.
    static GameWorld* getGameWorld();
    Player* getPlayer() const { return playerObj.get(); }
    /// The scene's boss; null without a controller or a boss.
    static BossController* getBossCtr();
    /// The HUD; null when it is not there.
    static GameActions* getMainUI();

    /// The boss is beaten: the slot records it.
    void finishAndEndGame();

    void onCreated() override;
    void onDestroyed() override;
};
