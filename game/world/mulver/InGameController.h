#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class GameSaveData;
class GameWorld;
class KVOCamera2DFollow;
class Player;

/// The game scene's holder of the Mulver and the tile grid: it makes the Mulver's model when the scene
/// wakes and after upgrades, moves world and Mulver for teleports, and runs the respawn flows.
///
/// Content: `player1` (the scene's `Player`), `gameWorld` (its `GameWorld`, whose watched object becomes the
/// player object) and `onePlayerCamera` (the object with the game camera's `KVOCamera2DFollow`).
class InGameController : public KVOBehaviour {
    MULVER_COMPONENT(InGameController, KVOBehaviour)
public:
    static void describe(platform::Describe<InGameController>& d);

    static constexpr platform::Vec2 RESPAWN_POSITION{79, 2};
    static constexpr int LOST_ITEMS_MESSAGE_DELAY_MS = 1000;

    platform::Ref<Player> player1;
    platform::Ref<GameWorld> gameWorld;
    platform::Ref<platform::SceneObject> onePlayerCamera;
    platform::Ref<KVOCamera2DFollow> followCam;

    static InGameController* get() { return instance.get(); }
    static Player* getPlayer();
    static GameWorld* getGameWorld();
    static Player* createAndInitPlayer(Player* p, int playerID);
    static Player* createAndAttachPlayerTo(Player* p, int playerID) { return createAndInitPlayer(p, playerID); }

    void initAsSinglePlayer();
    void updatePlayer() { initAsSinglePlayer(); }
    int getPlayerLevel();
    void restartPlayers(GameSaveData* world);
    void startPlayers();
    void teleportPlayerToCoordinates(float x, float y);
    void teleportPlayerTo(float x, float y);
    void updatePlayerCam();
    void pauseResumeGameWorld(bool isPause);
    /// Paid revive where the Mulver died; the caller refills the bars.
    void restartPlayerAfterDeath(GameSaveData* world, bool loadFromBase);
    /// Free respawn at the surface: full bars, empty backpack and items.
    void restartPlayerAfterDeath();
    void restartPlayerAfterVictory();

    /// Moves the Mulver and the tile grid to a world position through the scene controller, which empties the
    /// landing cell; the Mulver waits hidden until its next start.
    void repositionWorldForPlayerToPos(double posX, double posY);

    void onCreated() override;
    void onDestroyed() override;

private:
    void newModelAt(GameSaveData* world, platform::Vec2 position);
    static inline platform::Ref<InGameController> instance;
};
