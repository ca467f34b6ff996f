#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/cells/MineralType.h"
#include "game/world/tiles/Field.h"

#include <deque>
#include <string>

namespace platform {
class Rigidbody;
}
class MulverAnimations;
class MulverInputManager;
class Player;
class PlayerBoxChooser;
class PlayerIsFlyingOrDrivingScript;

/// Drives, flies and digs the Mulver. Every physics step it turns the arrows into a force, clamps the speed,
/// tells driving from flying by the ground sensor, spends fuel and asks for a dig when an arrow is held hard
/// against a cell. A dig takes the Mulver out of physics and tweens it into the cell; its end writes air and
/// either chains the next dig while the same arrow is held or gives the Mulver back to physics 240 ms later.
///
/// Sits on the root of a Mulver model, whose parent carries the `Player` and the rigid body. The model's
/// children: "rightChecking" and "flyStabilizator" (probe points), "boxChooser" and "boxChooserR"
/// (`PlayerBoxChooser`), "bottom" (`PlayerIsFlyingOrDrivingScript`) and "mulver" (`MulverAnimations`).
class MulverMove : public KVOBehaviour {
    MULVER_COMPONENT(MulverMove, KVOBehaviour)
public:
    static void describe(platform::Describe<MulverMove>& d);

    bool facingRight = true;
    bool isFlying = false;
    bool isDigging = false;
    bool isDriving = false;
    bool canDigRight = false;
    bool isInsideBase = false;
    platform::Ref<platform::SceneObject> rightChecker;
    platform::Ref<platform::SceneObject> flyStabilizatorChecker;
    platform::Ref<platform::Rigidbody> playerRigidbody;
    platform::Ref<PlayerBoxChooser> boxChooser;
    platform::Ref<PlayerBoxChooser> boxChooserRight;
    platform::Ref<PlayerIsFlyingOrDrivingScript> drivingFlyingScript;
    platform::Ref<MulverAnimations> mulver;
    platform::Ref<Player> playerObj;
    float changableSpeedX = 60;
    float changableSpeedY = 70;
    std::deque<platform::Vec2> historySpeed;
    std::deque<bool> historyMove;
    int layerID = 0;
    int maxSpeedYGravity = -18;
    MineralType lastMineral = MineralType::mineralNone;
    platform::Ref<Field> activeDiggingField;
    /// The arrows held at the last physics step that read them, one bit each.
    unsigned heldArrows = 0;

    void initPlayer();
    void setPlayerPhisicsState(bool enablePhisics);
    void restartMoving();
    void stopMoving();
    void stopParticleDiggingField();
    void flip();
    int getPlayerFieldX() const;
    int getPlayerFieldY() const;

    bool digInDirection(DIG_DIRECTION direction);
    /// The grid's tile of a cell, for a dig whose sensor has no tile at hand.
    static Field* tileAt(int fieldX, int fieldY);
    bool digDown(int fieldX, int fieldY, Field* fieldToDig);
    bool digHorizontal(bool isRight, int fieldX, int fieldY);
    bool fastHorizontalDig(int fieldX, int fieldY, bool isRight);
    void stopDigging(int fieldX, int fieldY, bool isDiggingDown, bool isRight);

    bool isDigInProgress() const { return isDigging; }
    bool userIsDigging() const { return isDigging; }
    bool isPlayerFlying() const { return isFlying; }
    bool userIsBusy() const { return isFlying || isDigging; }
    bool isUserFlyingOfMoving() const;
    bool userIsMoving() const;
    float getPlayerVelX() const;
    float getPlayerVelY() const;
    platform::Rigidbody* getRigidbody() const { return playerRigidbody.get(); }
    MulverAnimations* getMulverAnimations() const { return mulver.get(); }
    void playInAnimator(const std::string& trigger);
    void updateIfIsInsideBase(bool inside) { isInsideBase = inside; }
    bool isInBase() const { return isInsideBase; }
    void setMulverModelVisibility(bool visible);
    void addIfMineral(MineralType type);
    static bool userCanDig(MineralType type);
    static void reloadAround(int x, int y);

    void onPhysicsStep() override;
    void onFrame() override;

private:
    platform::SceneObject* playerObject() const;
    bool isPlayerDead() const;
    bool isWaitingForStart() const;
    void moveWithInput();
    /// Whether an arrow went down since the last step that read them.
    bool takeNewPush(const MulverInputManager* input);
    void drive(float x, float y);
    void updateSpeedAndGround(float x, float d);
    float climbForceWithinLimit(const platform::Rigidbody& body, float force) const;
    void checkDig(float x, float y);
    void engineSound(float x, float d);
    bool lineCastTo(const platform::Ref<platform::SceneObject>& probe) const;
    void recordPosition();
    void clearHistories();
    void startDigOf(Field& tile, int fieldX, int fieldY);
    /// The Mulver's object when it and the tile to dig are both there; logs the abort and answers null otherwise.
    platform::SceneObject* digger(const Field* tile) const;
    /// Starts the dig of the tile's cell: `spreadWater` at the water cell when it is water, the cells around
    /// rebuilt, the Mulver halted. Null when those writes recycled the tile.
    Field* openCell(Field& tile, int fieldX, int fieldY, void (*spreadWater)(int, int), int waterX, int waterY);
    /// Plays the dig out over its duration, which it answers: physics off, the animation, the tile's dig (only
    /// stopped for a dead Mulver), the Mulver's tween to `target` and the sound.
    float runDig(Field& tile, platform::SceneObject& player, DIG_DIRECTION direction, platform::Vec2 target);
    void scheduleDigEnd(float duration, int fieldX, int fieldY, bool isDiggingDown, bool isRight,
                        platform::Vec2 target);
    void releaseAfterDigs();
};
