#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/tiles/Field.h"

#include <functional>
#include <string>

namespace platform {
class Rigidbody;
}
class GameSaveData;
class MulverMove;
class TulvoMultipleStartStopParticleScript;
class TulvoStartStopParticleScript;

/// The kinds of a fatal hit, as the death sequence compares them.
struct PlayerTriggerTypes {
    static inline const char* const None = nullptr;
    static inline const std::string Teleport = "teleport";
    static inline const std::string Reset = "reset";
    static inline const std::string DeathFallHit = "death";
    static inline const std::string DeathExplosion = "death";
    static inline const std::string Death = "death";
    static inline const std::string DeathGas = "death";
    static inline const std::string DeathWater = "iceDeath";
    static inline const std::string DeathLawa = "lawaDeath";
    static inline const std::string DeathStone = "stoneDeath";
    static inline const std::string Hit = "hit";
    static inline const std::string HitShield = "hit";
};

enum class PlayerParticleTypes : int { None = -1, DestroyPlayer = 0 };

/// The persistent player object under which the Mulver's model lives: it creates, starts, restarts and
/// destroys the model, watches life and fuel, runs the death sequence and takes the hits of stones, hard
/// landings and the boss. Every delayed step belongs to the model it began with and does nothing once that
/// model is gone, so a stale step never touches a Mulver made after it.
///
/// Content: a scene object with this component. Its `Rigidbody` is made on creation when the object has
/// none (mass 1.5, fixed rotation, never asleep). Optional fields: `particleGlobalEmitter` (set 0 is the
/// death explosion), `bossStartStopParticles`, `diggingParticles`, `isImmortal`, and `modelTemplate`, the
/// resource path to which the Mulver level (0..3) is appended ("Players/mulver_" by default).
class Player : public KVOBehaviour {
    MULVER_COMPONENT(Player, KVOBehaviour)
public:
    static void describe(platform::Describe<Player>& d);

    /// The Mulver's last downward speed (negative); 0 while digging, dead, after a restart and once it
    /// drives again after a fall.
    static inline float playerSpeedY = 0;

    bool waitForStart = true;
    bool isDead = false;
    bool isImmortal = false;
    bool isDyingAnimation = false;
    int playerID = 0;
    platform::Ref<TulvoMultipleStartStopParticleScript> particleGlobalEmitter;
    platform::Ref<TulvoStartStopParticleScript> bossStartStopParticles;
    platform::Ref<MulverMove> playerMove;
    platform::Ref<platform::SceneObject> modelOfPlayer;
    std::string destroyPlayerType = PlayerTriggerTypes::Death;
    bool isPlayerImmortal = false;
    platform::Ref<TulvoStartStopParticleScript> diggingParticles;
    int activeLvl = 0;
    std::string modelTemplate = "Players/mulver_";

    static constexpr float MODEL_SCALE = 0.95f;
    static constexpr int START_DELAY_MS = 100;
    static constexpr int EXPLOSION_DELAY_MS = 10;
    static constexpr int DEATH_DIALOG_DELAY_MS = 1500;

    virtual void createPlayerAs(int playerIDNew, int mulverID);
    virtual void initializePlayer();
    virtual void startPlayerWithParticle();
    virtual void restartPlayer(GameSaveData* worldSave, platform::Vec2 playerNewPosition);

    void checkPlayerLifes();
    void destroyPlayerIfWeShould();
    /// A falling stone touched the Mulver.
    virtual void hitToStone(platform::SceneObject& stone);
    /// A hard landing with its raw damage.
    virtual void hitToGround(float damage);
    void bossHit(float hitForce);
    void playBossBombs();
    void stopBossBomb();
    void playParticleFromEmitterWithId(int id, std::function<void()> end);
    void startDiggingFieldParticles(DIG_DIRECTION dir);
    void stopDiggingFieldParticles();
    void setFrozeState(bool isFrozen);
    void waitForMapUpdate(bool needToWait);
    void updatePlayerVisibility(bool isVisible);
    void forceGetActiveUserPosForSave();
    int recountPlayerLevel();
    void setDestroyPlayerType(std::string type) { destroyPlayerType = std::move(type); }
    void setAsImmortal(bool immortal) { isPlayerImmortal = immortal; }
    void runHitAnim();
    void runShieldAnim();

    bool isAlive() const;
    bool isPlayerDead() const { return isDead; }
    bool isReadyToPlay() const { return !waitForStart; }
    bool checkIfPlayerMayDoAction() const;
    float getPlayerPosX() const { return object().position().x; }
    float getPlayerPosY() const { return object().position().y; }
    float getPlayerVelX() const;
    float getPlayerVelY() const;
    int getPlayerFieldX() const;
    int getPlayerFieldY() const;
    bool isDigInProgress() const;
    bool userIdDigging() const { return isDigInProgress(); }
    bool isPlayerFlying() const;
    bool userIsBusy() const;
    bool userIsMoving() const;
    platform::Rigidbody* getRigidbody() const;
    int getActivePlayerLevel() const { return activeLvl; }
    void updateIfIsInsideBase(bool inside);

    void onCreated() override;

private:
    void stopGlobalEffects();
    void setPhysics(bool enabled);
    void ensureBody();
};
