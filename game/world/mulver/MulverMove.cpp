/*
 * Moves the Mulver. A physics step reads the arrow axes, clamps the speed, decides between driving
 * and flying, pushes the body and may begin a dig. A dig hands the movement to a tween: the body
 * turns kinematic, isDigging blocks further steps, and a delayed callback either chains into the
 * next cell or gives the body back to physics and unlocks a little later. Short histories of speed
 * and ground readings decide when a dig may begin. initPlayer must have found the player on the
 * parent object before steps have an effect.
 */
#include "game/world/mulver/MulverMove.h"

#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/tweening/KVOTween.h"
#include "game/screens/hud/GameActions.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/StatisticsType.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/DigLogic.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/hazards/GUtils.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverAnimations.h"
#include "game/world/mulver/MulverInputManager.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/Player.h"
#include "game/world/mulver/PlayerBoxChooser.h"
#include "game/world/mulver/PlayerIsFlyingOrDrivingScript.h"
#include "platform/core/Numbers.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

MULVER_REGISTER_COMPONENT(MulverMove)

namespace {

constexpr std::size_t SPEED_HISTORY = 5;
constexpr std::size_t GROUND_READINGS = 3;
constexpr float DIG_AXIS = 0.95f;
constexpr int DIG_END_SLACK_MS = 20;
constexpr int UNLOCK_AFTER_DIG_MS = 240;
constexpr float DIG_FOOT_LIFT = 0.05f;
constexpr float SIDE_DIG_REACH = 0.2f;
constexpr float HOVER_PUSH = 10;
constexpr float RISE_DAMPING_SHARE = 0.6f;
constexpr float ENGINE_DRIVE_INPUT = 0.2f;
constexpr float ENGINE_FLY_INPUT = 0.05f;
constexpr float SLOWED_TIME = 0.1f;

/// The engine's approximate test against 0; the arrows give exactly -1, 0 or +1.
bool isZero(float v) { return std::fabs(v) < std::max(1e-6f * std::fabs(v), 8 * 1.17549435e-38f); }

float timeScale() { return platform::Engine::current().time().timeScale; }

// Returns a reference into the slot, so subtracting from the result changes the saved value. A
// shorter list is grown first to make index 1 valid.
float& fuel(GameSaveData& slot) {
    auto& bars = ensure(slot.activeProgressBars);
    if (bars.size() < 2) bars.resize(2);
    return bars[1];
}

} // namespace

void MulverMove::describe(platform::Describe<MulverMove>& d) {
    d.field("changableSpeedX", &MulverMove::changableSpeedX)
        .field("changableSpeedY", &MulverMove::changableSpeedY)
        .field("maxSpeedYGravity", &MulverMove::maxSpeedYGravity)
        // The Mulver moves before the scene controller looks at it.
        .order(-100);
}

// This is the parent's object, not the model. Digs, casts and field lookups work on its position,
// while flip and the saved position use the model itself.
platform::SceneObject* MulverMove::playerObject() const {
    const Player* player = playerObj.get();
    return player ? &player->object() : nullptr;
}

// Without a player the answer is false, which is why onPhysicsStep tests playerObj separately.
bool MulverMove::isPlayerDead() const {
    const Player* player = playerObj.get();
    return player && player->isDead;
}

bool MulverMove::isWaitingForStart() const {
    const Player* player = playerObj.get();
    return player && player->waitForStart;
}

// Once playerObj is set, further calls return at once, so restartMoving can call this each time.
// If the parent has no Player, the reference stays null and the next call searches again.
void MulverMove::initPlayer() {
    if (playerObj) return;
    object().setName("Mulver");
    layerID = platform::Layers::byName("Field").value_or(platform::Layers::Field);
    if (platform::SceneObject* parent = object().parent()) {
        playerRigidbody = platform::Ref(parent->get<platform::Rigidbody>());
        playerObj = platform::Ref(parent->get<Player>());
    }
    // A child that is not found leaves a null reference, which the users test: without a probe its
    // line cast reports no hit, and without "bottom" the ground reading is false, so the Mulver
    // counts as flying.
    auto child = [&](const char* name) { return object().findChild(name); };
    rightChecker = platform::Ref(child("rightChecking"));
    flyStabilizatorChecker = platform::Ref(child("flyStabilizator"));
    auto componentOf = [&]<class T>(const char* name, platform::Ref<T>& into) {
        platform::SceneObject* o = child(name);
        into = platform::Ref(o ? o->get<T>() : nullptr);
    };
    componentOf("boxChooser", boxChooser);
    componentOf("boxChooserR", boxChooserRight);
    componentOf("bottom", drivingFlyingScript);
    componentOf("mulver", mulver);
    if (MulverAnimations* anim = mulver.get()) anim->updateIsDead(false);
}

// Switching either way zeroes the velocity and stops running tweens. A dead player stays kinematic
// even when physics is asked for, while the box choosers follow the flag alone.
void MulverMove::setPlayerPhisicsState(bool enablePhisics) {
    if (platform::Rigidbody* body = playerRigidbody.get()) {
        const bool dynamic = enablePhisics && !isPlayerDead();
        body->setBodyType(dynamic ? platform::BodyType::Dynamic : platform::BodyType::Kinematic);
        body->setVelocity({});
    }
    for (auto* chooser : {&boxChooser, &boxChooserRight})
        if (PlayerBoxChooser* c = chooser->get()) c->setEnabled(enablePhisics);
    // The digs move the player object, so its tweens go with the model's.
    platform::SceneObject* player = playerObject();
    KVOTween::stop(player ? player : &object(), true);
}

// After this a dig down needs two new grounded readings, and the speed tests in digInDirection are
// skipped until three steps have been recorded.
void MulverMove::clearHistories() {
    historySpeed.clear();
    historyMove.clear();
}

// initPlayer goes first because the later steps use the references it finds. The Mulver ends at
// rest, facing right and kinematic; steering has no effect on the body until
// setPlayerPhisicsState(true) makes it dynamic.
void MulverMove::restartMoving() {
    initPlayer();
    MulverInputManager::reset();
    MulverScene::sound([](FactorySoundManager& s) { s.stopEngine(); });
    stopParticleDiggingField();
    isInsideBase = isFlying = isDigging = canDigRight = false;
    isDriving = true;
    if (!facingRight) flip();
    setPlayerPhisicsState(false);
    clearHistories();
    if (MulverAnimations* anim = mulver.get()) {
        anim->updateIsDead(false);
        anim->updateSleep(false);
        anim->updateBools(false, false);
        anim->updateSpeed(0, 0, 0, 0);
    }
    Player::playerSpeedY = 0;
}

// Unlike restartMoving this keeps the facing and the ground state, and it also calls the
// animator's reset, after the parameters are back at zero.
void MulverMove::stopMoving() {
    MulverScene::sound([](FactorySoundManager& s) { s.stopEngine(); });
    MulverInputManager::reset();
    stopParticleDiggingField();
    Player::playerSpeedY = 0;
    if (MulverAnimations* anim = mulver.get()) {
        anim->updateSleep(false);
        anim->updateBools(false, false);
        anim->updateSpeed(0, 0, 0, 0);
        anim->reset();
    }
    clearHistories();
    isDigging = false;
    if (Player* player = playerObj.get()) player->stopDiggingFieldParticles();
    if (platform::Rigidbody* body = playerRigidbody.get()) body->setVelocity({});
    setPlayerPhisicsState(false);
}

// The reference is dropped once the tile has been told to stop, so a second call finds nothing to
// do. onFrame relies on that when it calls this on every frame of a dead player.
void MulverMove::stopParticleDiggingField() {
    if (Field* tile = activeDiggingField.get()) tile->stopDiggingField();
    activeDiggingField = nullptr;
}

// The facing flag and the sign of the x scale must change together. The probes are children of
// this object, so the negated scale mirrors them as well: rightChecker then looks to the left.
void MulverMove::flip() {
    facingRight = !facingRight;
    platform::Vec2 scale = object().localScale();
    scale.x = -scale.x;
    object().setLocalScale(scale);
}

int MulverMove::getPlayerFieldX() const {
    const platform::SceneObject* player = playerObject();
    if (!player) return -999;
    return WorldLogic::worldToFieldX(player->position().x, RuvOruz::worldBoxSize.x, RuvOruz::halfWorldBoxSize.x);
}

// Without a player the result is far below zero, so the maximum kept in recordPosition does not
// take it for a new record.
int MulverMove::getPlayerFieldY() const {
    const platform::SceneObject* player = playerObject();
    if (!player) return -99999;
    return WorldLogic::worldToFieldY(player->position().y, RuvOruz::worldBoxSize.y);
}

// Compares with exactly 0, so the slightest sideways drift counts here, while userIsMoving ignores
// speeds up to 0.01 either way.
bool MulverMove::isUserFlyingOfMoving() const {
    if (isFlying) return true;
    const platform::Rigidbody* body = playerRigidbody.get();
    return body && body->velocity().x != 0;
}

bool MulverMove::userIsMoving() const {
    const float vx = getPlayerVelX();
    return vx > 0.01f || vx < -0.01f;
}

float MulverMove::getPlayerVelX() const {
    const platform::Rigidbody* body = playerRigidbody.get();
    return body ? body->velocity().x : 0.f;
}

float MulverMove::getPlayerVelY() const {
    const platform::Rigidbody* body = playerRigidbody.get();
    return body ? body->velocity().y : 0.f;
}

void MulverMove::playInAnimator(const std::string& trigger) {
    if (MulverAnimations* anim = mulver.get()) anim->setTrigger(trigger);
}

// Switches the child that carries the animation, not this object, so hiding the model does not
// deactivate the movement component.
void MulverMove::setMulverModelVisibility(bool visible) {
    if (MulverAnimations* anim = mulver.get()) anim->object().setActive(visible);
}

void MulverMove::addIfMineral(MineralType type) { RuvOruz::updateBackpackAndCheckMineral(type); }

bool MulverMove::userCanDig(MineralType type) { return DigLogic::canDig(type); }

// Refreshes the eight neighbours. The cell x, y is left out because openCell has just written it
// through updateWorld.
void MulverMove::reloadAround(int x, int y) {
    GameWorldHelper::updateActualStatus(x - 1, y - 1);
    GameWorldHelper::updateActualStatus(x, y - 1);
    GameWorldHelper::updateActualStatus(x + 1, y - 1);
    GameWorldHelper::updateActualStatus(x - 1, y + 1);
    GameWorldHelper::updateActualStatus(x, y + 1);
    GameWorldHelper::updateActualStatus(x + 1, y + 1);
    GameWorldHelper::updateActualStatus(x - 1, y);
    GameWorldHelper::updateActualStatus(x + 1, y);
}

void MulverMove::onPhysicsStep() {
    // During a dig the tween moves the player, so a push here would work against it; the position
    // is recorded when the dig ends instead. A time scale even slightly below 1 skips the whole
    // step.
    if (isDigging || !playerObj || isPlayerDead() || isWaitingForStart() || RuvOruz::isUserFrozen || timeScale() < 1)
        return;
    moveWithInput();
    recordPosition();
}

void MulverMove::recordPosition() {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    slot->activeHeight = getPlayerFieldY();
    // Rows grow downwards, as digDown goes on to fieldY + 1, so this keeps the deepest row
    // reached: 12 stays 12 at row 9 and becomes 13 at row 13.
    if (slot->totalHeight < slot->activeHeight) slot->totalHeight = slot->activeHeight;
    const platform::Vec2 at = object().position();
    slot->activePositionX = at.x;
    slot->activePositionY = at.y;
}

// Only the layer stored in layerID is tested. A missing player or probe reads as no hit, which
// keeps side digs and the wall push off.
bool MulverMove::lineCastTo(const platform::Ref<platform::SceneObject>& probe) const {
    const platform::SceneObject* player = playerObject();
    const platform::SceneObject* to = probe.get();
    if (!player || !to) return false;
    return platform::Physics::lineCast(player->position(), to->position(), platform::Layers::bit(layerID)).has_value();
}

void MulverMove::moveWithInput() {
    const MulverInputManager* input = MulverInputManager::input();
    const float x = input ? input->getXAxis() : 0.f;
    const float y = input ? input->getYAxis() : 0.f;
    // One push of an arrow leaves one step of the start lesson: holding it on leaves no more.
    if (takeNewPush(input) && (!isZero(x) || !isZero(y)) && MulverScene::isStartTutorialOpen())
        MulverScene::advanceTutorial();
    drive(x, y);
    // drive may just have begun a dig, and the push below must not act on a body that the tween is
    // moving.
    if (isDigging) return;
    const platform::Rigidbody* body = playerRigidbody.get();
    // Hovering with no sideways input, the Mulver pushes itself off a wall it would catch on.
    if ((isZero(x) || isZero(y)) && !RuvOruz::isBossMode && isFlying && body && isZero(body->velocity().x) &&
        lineCastTo(flyStabilizatorChecker))
        playerRigidbody->addForce({facingRight ? -HOVER_PUSH : HOVER_PUSH, 0});
}

// The arrows are bits: left 1, right 2, up 4, down 8. With right held (2), adding up gives 6, and
// 6 & ~2 = 4 is a new push; on the next step 6 & ~6 = 0 is none. Letting go never counts. The call
// stands first in its caller's condition so that heldArrows is updated whatever the other tests
// say.
bool MulverMove::takeNewPush(const MulverInputManager* input) {
    unsigned held = 0;
    if (input) {
        const bool arrows[] = {input->isUserMovingLeft(), input->isUserMovingRight(), input->isUserMovingUp(),
                               input->isUserMovingDown()};
        for (unsigned bit = 0; bit < std::size(arrows); ++bit)
            if (arrows[bit]) held |= 1u << bit;
    }
    const bool pushed = (held & ~heldArrows) != 0;
    heldArrows = held;
    return pushed;
}

void MulverMove::drive(float x, float y) {
    platform::Rigidbody* body = playerRigidbody.get();
    float d = 0;
    // After a hit the speed is still clamped and the ground still read, but no force or dig
    // follows. d stays 0 and x is cleared, so the sound, the turn and the fuel below see no input.
    if (RuvOruz::blockControllAfterHit) {
        updateSpeedAndGround(0, 0);
        x = 0;
    } else {
        // Cleared ahead of both uses, so inside the base there is neither a climb nor a dig down.
        if (isInsideBase) y = 0;
        // Down never pushes: it only brakes a climb.
        d = y;
        if (y < 0 && !(body && body->velocity().y > 0)) d = 0;
        // Has to come before the push and the dig check: climbForceWithinLimit works from the
        // clamped velocity, and checkDig reads the ground state and canDigRight that are set here.
        updateSpeedAndGround(x, d);
        if (body) body->addForce({changableSpeedX * x, climbForceWithinLimit(*body, changableSpeedY * d)});
        // Takes y and not d: on the ground a held down arrow gives d = 0, and with that no dig
        // down could begin.
        checkDig(x, y);
    }
    engineSound(x, d);
    if (body) {
        // Added after the dig check, so a dig is judged on earlier steps only. With five entries
        // held at that check, index 0 is five steps old and index 2 three steps old.
        historySpeed.push_back(body->velocity());
        if (historySpeed.size() > SPEED_HISTORY) historySpeed.pop_front();
    }
    // The turn follows the dig check. On the step that presses a new direction the facing test in
    // digInDirection still fails; a side dig that way can begin on the next step, once the probe
    // has been mirrored.
    if ((x > 0 && !facingRight) || (x < 0 && facingRight)) flip();
    GameSaveData* slot = RuvOruz::game();
    const GameActions* hud = MulverScene::hud();
    // Fuel is charged by the step, not by distance, and sideways and vertical input together cost
    // one charge. Down held with no climb to brake has d = 0 and costs nothing by itself.
    if ((!isZero(x) || !isZero(d)) && timeScale() > SLOWED_TIME && !(hud && hud->isInBase) && slot) {
        fuel(*slot) -= DigLogic::FUEL_PER_MOVE;
        slot->incrementBy(int(StatisticsType::mission_total_fuel), 1, true);
    }
}

float MulverMove::climbForceWithinLimit(const platform::Rigidbody& body, float force) const {
    const GameSaveData* slot = RuvOruz::game();
    const platform::PhysicsWorld* world = platform::PhysicsWorld::current();
    // A braking force is negative and must leave here: as the upper bound of the clamp below it
    // would lie under the lower bound 0, which std::clamp does not allow.
    if (force <= 0 || !slot || !world || body.mass() <= 0) return force;
    // The step integrates the push after the clamp: a full push at the limit would carry the Mulver past it by
    // force / mass * step (0.74 a step), and every later step of the climb would start from there. The push
    // stops where the step would cross the limit, so the climb holds the limit after the step too.
    const float pull = world->gravity().y * body.gravityScale();
    // With mass 1, limit 5, speed 4.9, a step of 0.02 and a pull of -10 this gives 0.1 / 0.02 + 10
    // = 15, and 4.9 + (15 - 10) * 0.02 is exactly 5. At speed 5 just the 10 that cancels gravity
    // remains. Well above the limit the value turns negative and the clamp makes it 0.
    const float most =
        body.mass() * ((slot->activeMaxVelY - body.velocity().y) / platform::FrameTime::fixedDeltaTime - pull);
    return std::clamp(most, 0.f, force);
}

void MulverMove::updateSpeedAndGround(float x, float d) {
    platform::Rigidbody* body = playerRigidbody.get();
    platform::Vec2 v = body ? body->velocity() : platform::Vec2{};
    if (const GameSaveData* slot = RuvOruz::game()) {
        v.x = std::clamp(v.x, -slot->activeMaxVelX, slot->activeMaxVelX);
        // maxSpeedYGravity is the lower bound: with -12 and a climb limit of 4, a fall at -15
        // becomes -12. The max keeps the upper bound from dropping below the lower one, which
        // std::clamp requires.
        v.y = std::clamp(v.y, float(maxSpeedYGravity), std::max(float(maxSpeedYGravity), slot->activeMaxVelY));
    }
    if (body) body->setVelocity(v);

    // A change of the raw reading counts from its second step on.
    const bool raw = drivingFlyingScript && drivingFlyingScript->isDriving;
    historyMove.push_back(raw);
    isDriving = raw;
    // With readings true, true stored, a first false differs from both and isDriving stays true;
    // the queue becomes true, false. A second false matches the newer entry and counts. Until
    // three readings exist, the raw one is used as it is.
    if (historyMove.size() == GROUND_READINGS) {
        if (raw != historyMove[0] && raw != historyMove[1]) isDriving = !raw;
        historyMove.pop_front();
    }
    isFlying = !isDriving;
    // Back on the ground the fall is over; the landing check has read its speed by now.
    if (isDriving) Player::playerSpeedY = 0;

    if (isFlying && body) {
        const GameSaveData* slot = RuvOruz::game();
        const float maxUp = slot ? slot->activeMaxVelY : 0.f;
        // Sideways speed is dropped in the air with x free, either in a fall without vertical
        // input or in a rise above 0.6 of the limit: with a limit of 5, above 3. A slower rise
        // keeps its drift.
        if ((v.y < 0 && x == 0 && d == 0) || (v.y > 0 && x == 0 && v.y > RISE_DAMPING_SHARE * maxUp)) {
            v.x = 0;
            body->setVelocity(v);
        }
    }
    canDigRight = isDriving && lineCastTo(rightChecker);
    if (MulverAnimations* anim = mulver.get()) {
        if (isDigging)
            anim->updateSpeed(0, 0, 0, 0);
        else
            anim->updateSpeed(std::fabs(x), d, std::fabs(v.x), v.y);
        anim->updateBools(isDigging, isFlying);
    }
}

void MulverMove::checkDig(float x, float y) {
    const PlayerBoxChooser* under = boxChooser.get();
    // An x of -1 in fieldToDig is treated as no cell. Below, sideways input wins over down, and a
    // dig down also needs two grounded readings in a row, so the first touch of a landing does not
    // start one.
    if (isFlying || isDigging || isPlayerDead() || !under || under->fieldToDig.x == -1) return;
    DIG_DIRECTION direction = DIG_DIRECTION::DIG_NONE;
    if (x > DIG_AXIS)
        direction = DIG_DIRECTION::DIG_RIGHT;
    else if (x < -DIG_AXIS)
        direction = DIG_DIRECTION::DIG_LEFT;
    else if (y < -DIG_AXIS && isDriving && historyMove.size() == 2 && historyMove[0] && historyMove[1])
        direction = DIG_DIRECTION::DIG_DOWN;
    if (direction != DIG_DIRECTION::DIG_NONE) digInDirection(direction);
}

bool MulverMove::digInDirection(DIG_DIRECTION direction) {
    // With fewer than three recorded steps, as shortly after a dig, both speed tests are skipped
    // and the dig may go ahead.
    if (historySpeed.size() >= 3) {
        if (direction == DIG_DIRECTION::DIG_DOWN &&
            DigLogic::isFallingTooFastToDig(historySpeed[0].y, historySpeed[1].y, historySpeed[2].y))
            return false;
        if (direction != DIG_DIRECTION::DIG_DOWN &&
            DigLogic::isMovingTooFastToDig(historySpeed[0].x, historySpeed[1].x))
            return false;
    }
    const PlayerBoxChooser* under = boxChooser.get();
    if (!under) return false;
    const int cx = platform::truncToInt(under->fieldToDig.x);
    const int cy = platform::truncToInt(under->fieldToDig.y);
    // fieldToDig is the cell underfoot, so side targets lie one row higher: from (4, 7) a right
    // dig aims at (5, 6), a left one at (3, 6) and a dig down at (4, 7) itself. canDigRight serves
    // both sides because its probe turns with the model.
    switch (direction) {
    case DIG_DIRECTION::DIG_RIGHT: return facingRight && canDigRight && digHorizontal(true, cx + 1, cy - 1);
    case DIG_DIRECTION::DIG_LEFT: return !facingRight && canDigRight && digHorizontal(false, cx - 1, cy - 1);
    case DIG_DIRECTION::DIG_DOWN: return digDown(cx, cy, nullptr);
    case DIG_DIRECTION::DIG_NONE: break;
    }
    return false;
}

// The caller must have read lastMineral from the grid already, since the last step here overwrites
// the cell with the digging marker.
void MulverMove::startDigOf(Field& tile, int fieldX, int fieldY) {
    // The dug cell is counted before it is marked as being dug.
    RuvOruz::updateBackpackAndCheckMineral(lastMineral);
    tile.checkEmiterForActions();
    activeDiggingField = platform::Ref(&tile);
    GameWorldHelper::updateWorld(MineralType::mineralNoneDigging, fieldX, fieldY);
}

Field* MulverMove::tileAt(int fieldX, int fieldY) {
    // A sensor keeps the tile it last touched until a physics step reports it again; a tile that the grid laid out
    // anew since (a resize, a rebuilt Mulver) has not been reported yet. The grid knows the tile of the cell.
    const GameWorld* grid = InGameController::getGameWorld();
    return grid ? grid->getField(fieldX, fieldY) : nullptr;
}

// Both digs ask this before they write to the grid, so a missing tile or player ends the attempt
// with the world unchanged.
platform::SceneObject* MulverMove::digger(const Field* tile) const {
    platform::SceneObject* player = playerObject();
    if (!tile || !player) {
        KVOLogController::loge("Something is wrong with digging.... Abort");
        return nullptr;
    }
    return player;
}

Field* MulverMove::openCell(Field& tile, int fieldX, int fieldY, void (*spreadWater)(int, int), int waterX,
                            int waterY) {
    platform::Ref<Field> tileRef(&tile);
    startDigOf(tile, fieldX, fieldY);
    if (lastMineral == MineralType::mineral_water) spreadWater(waterX, waterY);
    reloadAround(fieldX, fieldY);
    // The writes above may have recycled the tile.
    Field* kept = tileRef.get();
    if (!kept) return nullptr;
    // From here onPhysicsStep returns at once, until a stop, a restart or the delayed unlock in
    // releaseAfterDigs clears the flag.
    isDigging = true;
    if (platform::Rigidbody* body = playerRigidbody.get()) body->setVelocity({});
    return kept;
}

float MulverMove::runDig(Field& tile, platform::SceneObject& player, DIG_DIRECTION direction, platform::Vec2 target) {
    // One duration serves the tile, the tween and, through the return value, the end callback,
    // which keeps them in step. Without a save slot the dig speed counts as 1.
    const float duration =
        DigLogic::getDigDuration(lastMineral, RuvOruz::game() ? RuvOruz::game()->activeDiggSpeed : 1);
    // Must precede moveTo: it stops the tweens on the player object and would end the dig's own
    // movement if it came later.
    setPlayerPhisicsState(false);
    isFlying = false;
    if (MulverAnimations* anim = mulver.get()) {
        if (direction == DIG_DIRECTION::DIG_DOWN)
            anim->playDigDown();
        else
            anim->playDigHorizontal();
    }
    if (isPlayerDead()) {
        tile.stopDiggingField();
    } else {
        tile.digField(direction, duration);
        if (Player* p = playerObj.get()) p->startDiggingFieldParticles(direction);
    }
    KVOTween::moveTo(player, target, duration);
    MulverScene::sound([](FactorySoundManager& s) { s.playDigging(); });
    return duration;
}

bool MulverMove::digDown(int fieldX, int fieldY, Field* fieldToDig) {
    lastMineral = GameWorldHelper::getWorld(fieldX, fieldY);
    if (!DigLogic::canDig(lastMineral)) return false;
    // The caller's tile comes first, then the sensor's, then the grid's. A chained dig passes its
    // tile because the box choosers are disabled while a dig runs.
    Field* tile = fieldToDig;
    if (!tile && boxChooser) tile = boxChooser->belowField.get();
    if (!tile) tile = tileAt(fieldX, fieldY);
    platform::SceneObject* player = digger(tile);
    if (!player) return false;
    // Water spreads from the cell beyond the dug one: (4, 8) for a dig down at (4, 7).
    tile = openCell(*tile, fieldX, fieldY, &GUtils::updateFieldWater, fieldX, fieldY + 1);
    if (!tile) return false;
    const platform::Vec2 tileAt = tile->object().position();
    // The tween carries the Mulver over to the cell's centre as it sinks in. Put there at once, it would jump up
    // to half a cell sideways, and the follow camera would take the jump for a drive and swing its full
    // look-ahead that way.
    const platform::Vec2 target{tileAt.x, tileAt.y - RuvOruz::halfWorldBoxSize.x + DIG_FOOT_LIFT};
    const float duration = runDig(*tile, *player, DIG_DIRECTION::DIG_DOWN, target);
    scheduleDigEnd(duration, fieldX, fieldY, true, false, target);
    return true;
}

bool MulverMove::digHorizontal(bool isRight, int fieldX, int fieldY) {
    lastMineral = GameWorldHelper::getWorld(fieldX, fieldY);
    // This is the column the Mulver digs from. For a right dig at (5, 6) the cell tested below is
    // (4, 7), its floor; if that is empty the dig is refused, which also ends a chain of side digs
    // over a gap.
    const int underX = isRight ? fieldX - 1 : fieldX + 1;
    if (GameWorldHelper::isEmptyInWorld(underX, fieldY + 1) || !DigLogic::canDig(lastMineral)) return false;
    Field* tile = boxChooserRight ? boxChooserRight->belowField.get() : nullptr;
    if (!tile) tile = tileAt(fieldX, fieldY);
    platform::SceneObject* player = digger(tile);
    if (!player) return false;
    tile = openCell(*tile, fieldX, fieldY, &GUtils::updateFieldHorizontallyWater, isRight ? fieldX + 1 : fieldX - 1,
                    fieldY);
    if (!tile) return false;
    const platform::Vec2 tileAt = tile->object().position();
    // The resting height is 0.05 above the tile's lower edge: with a half box of 0.5 and a tile at
    // y = -3 it is -3.45.
    const float footY = tileAt.y - RuvOruz::halfWorldBoxSize.x + DIG_FOOT_LIFT;
    // Only the height is set at once. The sideways part is left to the tween, which starts from
    // where the Mulver stands.
    player->setPosition({player->position().x, footY});
    // The end point lies 0.2 past the tile's centre in the digging direction: a tile at x = 3 dug
    // to the left ends at 2.8.
    const platform::Vec2 target{tileAt.x + (isRight ? SIDE_DIG_REACH : -SIDE_DIG_REACH), footY};
    const float duration = runDig(*tile, *player, isRight ? DIG_DIRECTION::DIG_RIGHT : DIG_DIRECTION::DIG_LEFT, target);
    if (platform::Rigidbody* body = playerRigidbody.get()) body->setBodyType(platform::BodyType::Kinematic);
    scheduleDigEnd(duration, fieldX, fieldY, false, isRight, target);
    return true;
}

void MulverMove::scheduleDigEnd(float duration, int fieldX, int fieldY, bool isDiggingDown, bool isRight,
                                platform::Vec2 target) {
    // A dig of 0.5 s gives 500 + 20 = 520 ms; the slack leaves the tween time to arrive first.
    const int ms = platform::truncToInt(duration * 1000) + DIG_END_SLACK_MS;
    // Runs on a deactivated model too: it ends the dig and its sound. A destroyed model ends nothing.
    KVOSyncThread::onPostStart(ms, [self = platform::Ref(this), fieldX, fieldY, isDiggingDown, isRight, target] {
        MulverMove* move = self.get();
        if (!move) return;
        // Placing the player outright gives a chained dig an exact start, wherever the tween had
        // got to.
        if (platform::SceneObject* player = move->playerObject()) player->setPosition(target);
        move->stopDigging(fieldX, fieldY, isDiggingDown, isRight);
        // stopDigging writes to the world and may begin another dig, so the model is tested again
        // before move is used.
        if (!self) return;
        move->recordPosition();
    });
}

// Chains to the next side cell without waiting for a sensor. digHorizontal looks at belowField
// first, so the grid's tile is put there. The speed, facing and canDigRight tests of
// digInDirection do not apply on this path.
bool MulverMove::fastHorizontalDig(int fieldX, int fieldY, bool isRight) {
    const GameWorld* grid = InGameController::getGameWorld();
    Field* tile = grid ? grid->getField(fieldX, fieldY) : nullptr;
    if (!tile || !boxChooserRight) return false;
    boxChooserRight->belowField = platform::Ref(tile);
    return digHorizontal(isRight, fieldX, fieldY);
}

// The cell is emptied first because the chained digs and the fall test read the grid. When a
// chained dig begins, the early return skips releaseAfterDigs, so isDigging and the kinematic body
// carry over; the last dig of a chain does the unlocking.
void MulverMove::stopDigging(int fieldX, int fieldY, bool isDiggingDown, bool isRight) {
    GameWorldHelper::updateWorld(MineralType::mineralNone, fieldX, fieldY);
    const MulverInputManager* input = MulverInputManager::input();
    if (isDiggingDown && input && input->isUserMovingDown()) {
        // The three columns and the rows from the dug cell to two below it are refreshed before
        // the tile underneath is fetched for the next dig.
        for (int column : {fieldX, fieldX - 1, fieldX + 1})
            for (int row = fieldY; row <= fieldY + 2; ++row) GameWorldHelper::updateActualStatus(column, row);
        const GameWorld* grid = InGameController::getGameWorld();
        if (Field* below = grid ? grid->getField(fieldX, fieldY + 1) : nullptr) {
            if (boxChooserRight) boxChooserRight->belowField = platform::Ref(below);
            if (digDown(fieldX, below->getFieldY(), below)) return;
        }
    } else if (!isDiggingDown && isRight && input && input->isUserMovingRight()) {
        if (fastHorizontalDig(fieldX + 1, fieldY, true)) return;
    } else if (!isDiggingDown && input && input->isUserMovingLeft()) {
        // After a left dig, or a right one let go. A dig down chains only downwards: a sideways arrow held as it
        // ends waits for the unlock and the dig check, on either side.
        if (fastHorizontalDig(fieldX - 1, fieldY, false)) return;
    }
    releaseAfterDigs();
    // Has to follow releaseAfterDigs, which sets driving. Over an empty cell the Mulver is put
    // into flying at once, without waiting for a ground reading.
    if (GameWorldHelper::isEmptyInWorld(fieldX, fieldY + 1)) {
        isDriving = false;
        isFlying = true;
    }
    if (MulverAnimations* anim = mulver.get()) {
        anim->updateBools(false, isFlying);
        // The body's velocity is still 0 here, so small downward values are given to the animator
        // in its place.
        if (isFlying) anim->updateSpeed(0, -0.1f, 0, -0.25f);
    }
}

void MulverMove::releaseAfterDigs() {
    if (Player* player = playerObj.get()) player->stopDiggingFieldParticles();
    setPlayerPhisicsState(true);
    if (MulverAnimations* anim = mulver.get()) anim->updateSpeed(0, 0, 0, 0);
    if (platform::Rigidbody* body = playerRigidbody.get()) body->setVelocity({});
    clearHistories();
    isDriving = true;
    isFlying = false;
    Player::playerSpeedY = 0;
    activeDiggingField = nullptr;
    MulverScene::sound([](FactorySoundManager& s) { s.stopDigging(); });
    // Physics is back on already, but isDigging holds for another 240 ms: the body can fall in
    // that time, while arrows are not read and no new dig begins.
    KVOSyncThread::onPostStart(UNLOCK_AFTER_DIG_MS, [self = platform::Ref(this)] {
        MulverMove* move = self.get();
        if (!move) return;
        move->isDigging = false;
        // Ground contact starts again from false, so the Mulver counts as driving only after the
        // script's flag is set anew.
        if (PlayerIsFlyingOrDrivingScript* ground = move->drivingFlyingScript.get()) ground->setIsDriving(false);
        Player::playerSpeedY = 0;
        if (RuvOruz* facade = RuvOruz::get()) facade->markDigProgress();
    });
}

// Uses the raw ground reading, so the sound can change one step before isDriving does. A dig fails
// both tests and silences the engine. Both thresholds lie below 1, so a fully held axis passes.
void MulverMove::engineSound(float x, float d) {
    const bool raw = drivingFlyingScript && drivingFlyingScript->isDriving;
    if (!isDigging && raw && std::fabs(x) > ENGINE_DRIVE_INPUT)
        MulverScene::sound([](FactorySoundManager& s) { s.playEngine(); });
    else if (!isDigging && !raw && std::fabs(d) > ENGINE_FLY_INPUT)
        MulverScene::sound([](FactorySoundManager& s) { s.playFlyEngine(); });
    else
        MulverScene::sound([](FactorySoundManager& s) { s.stopEngine(); });
}

void MulverMove::onFrame() {
    Player* player = playerObj.get();
    if (!player || player->waitForStart) return;
    // Repeated on each frame while the player is dead, which keeps the body kinematic and at rest
    // even if something moved it in between.
    if (player->isDead) {
        stopParticleDiggingField();
        Player::playerSpeedY = 0;
        setPlayerPhisicsState(false);
        return;
    }
    player->checkPlayerLifes();
    if (isDigging) {
        Player::playerSpeedY = 0;
    } else if (const float vy = getPlayerVelY(); vy < 0) {
        // Only falling speeds are stored. When an impact stops the body, the last one therefore
        // remains readable until updateSpeedAndGround finds the Mulver on the ground and clears
        // it.
        Player::playerSpeedY = vy;
    }
}
