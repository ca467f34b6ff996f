/*
 * Builds the Mulver's model from a template, keeps it out of physics until its start, and takes it
 * through hits, death and removal. createPlayerAs sets modelOfPlayer and playerMove together;
 * queries about motion, the physics switch and the animations go through playerMove and fall back
 * to a fixed answer or do nothing while it is null. Creation, initialization and restart raise
 * waitForStart, and the delayed step of startPlayerWithParticle lowers it. A hit takes life and
 * notes the kind of death, while the death sequence itself begins in destroyPlayerIfWeShould,
 * whose delayed steps compare the model they captured with the current one.
 */
#include "game/world/mulver/Player.h"

#include "framework/facade/KVO.h"
#include "framework/gui/widgets/TulvoMultipleStartStopParticleScript.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "framework/scene/KVOGameSceneController.h"
#include "framework/threads/KVOSyncThread.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/hud/GameActions.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/CombatLogic.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/boss/BossController.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverAnimations.h"
#include "game/world/mulver/MulverInputManager.h"
#include "game/world/mulver/MulverMove.h"
#include "game/world/mulver/MulverScene.h"
#include "platform/graphics/Drawable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Clone.h"

#include <numbers>

MULVER_REGISTER_COMPONENT(Player)

namespace {
constexpr float STONE_DAMAGE = 99999;
constexpr float BOSS_KNOCK_UP = 3;
constexpr float MULVER_MASS = 1.5f;
} // namespace

void Player::describe(platform::Describe<Player>& d) {
    // Makes these fields settable by name from content. modelOfPlayer and playerMove are not among
    // them, because createPlayerAs fills them at run time.
    d.field("isImmortal", &Player::isImmortal)
        .field("particleGlobalEmitter", &Player::particleGlobalEmitter)
        .field("bossStartStopParticles", &Player::bossStartStopParticles)
        .field("diggingParticles", &Player::diggingParticles)
        .field("modelTemplate", &Player::modelTemplate);
}

void Player::onCreated() { ensureBody(); }

void Player::ensureBody() {
    // A body that is already there keeps its own settings, so calling this on creation and again
    // from createPlayerAs is harmless.
    if (object().get<platform::Rigidbody>()) return;
    auto& body = object().add<platform::Rigidbody>();
    body.setMass(MULVER_MASS);
    body.setFixedRotation(true);
    body.setNeverSleep(true);
    body.setInterpolate(true);
    // A kinematic body ignores gravity and forces, so the object stays where it is put until the
    // type is switched.
    body.setBodyType(platform::BodyType::Kinematic);
}

void Player::stopGlobalEffects() {
    if (TulvoMultipleStartStopParticleScript* effects = particleGlobalEmitter.get()) effects->stopParticles();
}

void Player::setPhysics(bool enabled) {
    if (MulverMove* move = playerMove.get()) move->setPlayerPhisicsState(enabled);
}

void Player::createPlayerAs(int playerIDNew, int mulverID) {
    ensureBody();
    // The old model goes before the new one is looked up, and both references are cleared. A
    // failure below then leaves no model at all, and delayed steps that captured the old one no
    // longer match.
    if (platform::SceneObject* old = modelOfPlayer.get()) old->destroy();
    modelOfPlayer = nullptr;
    playerMove = nullptr;
    try {
        // With the default modelTemplate and a mulverID of 2 the path is "Players/mulver_2".
        platform::SceneObject* prototype = KVO::getObjectOrCreate(modelTemplate + std::to_string(mulverID));
        if (!prototype) throw std::runtime_error("no template");
        platform::SceneObject& model = platform::clone(*prototype, &object());
        MulverMove* move = model.get<MulverMove>();
        // Checked before any reference to the clone is stored. The clone has to be destroyed here,
        // since the handler below only clears the references and would leave it under the player.
        if (!move) {
            model.destroy();
            throw std::runtime_error("the model has no MulverMove");
        }
        modelOfPlayer = platform::Ref(&model);
        model.setLocalPosition({});
        model.setLocalScale({MODEL_SCALE, MODEL_SCALE});
        model.setActive(true);
        waitForStart = true;
        playerMove = platform::Ref(move);
        playerID = playerIDNew;
        activeLvl = mulverID;
        stopDiggingFieldParticles();
        stopGlobalEffects();
    } catch (...) {
        KVOLogController::loge("createPlayerAs - Player doesn't exist! - " + std::to_string(playerID));
        // The exception stops here, so a caller can tell the failure only by modelOfPlayer and
        // playerMove being null.
        modelOfPlayer = nullptr;
        playerMove = nullptr;
    }
}

void Player::initializePlayer() {
    stopGlobalEffects();
    MulverMove* move = playerMove.get();
    // Without a model the death flags keep their values, so a dead player stays dead until
    // createPlayerAs has succeeded and this runs again.
    if (!move) return;
    move->restartMoving();
    isDyingAnimation = false;
    waitForStart = true;
    isDead = false;
    // Physics stays off here; startPlayerWithParticle turns it on after its delay.
    setPhysics(false);
}

void Player::startPlayerWithParticle() {
    MulverMove* move = playerMove.get();
    if (!move) return;
    waitForStart = true;
    move->restartMoving();
    stopGlobalEffects();
    // The model is captured along with the player. If createPlayerAs replaces it within the 100
    // ms, the two differ and this step leaves the new model waiting for its own start.
    KVOSyncThread::onPostStart(START_DELAY_MS, [self = platform::Ref(this), model = modelOfPlayer] {
        Player* player = self.get();
        if (!player || !model || player->modelOfPlayer.get() != model.get()) return;
        player->updatePlayerVisibility(true);
        player->setPhysics(true);
        // Falls last, so isReadyToPlay answers true only after the Mulver has been shown and given
        // to physics.
        player->waitForStart = false;
        KVOLogController::logi("Start player");
    });
}

void Player::restartPlayer(GameSaveData* worldSave, platform::Vec2 playerNewPosition) {
    // The saved coordinates win; playerNewPosition counts only when worldSave is null.
    const platform::Vec2 at =
        worldSave ? platform::Vec2{worldSave->activePositionX, worldSave->activePositionY} : playerNewPosition;
    KVOLogController::logi("Restart player for position (" + std::to_string(playerNewPosition.x) + ", " +
                           std::to_string(playerNewPosition.y) + ")");
    stopBossBomb();
    waitForStart = true;
    setPhysics(false);
    object().setActive(true);
    // Only the drawing is switched off while the object itself stays active.
    // startPlayerWithParticle shows the Mulver again at the end of its delay.
    updatePlayerVisibility(false);
    stopGlobalEffects();
    if (InGameController* scene = InGameController::get())
        scene->repositionWorldForPlayerToPos(at.x, at.y);
    else
        object().setPosition(at);
}

bool Player::isAlive() const {
    const GameSaveData* slot = RuvOruz::game();
    // A missing save slot or missing progress bars count as not alive.
    return slot && slot->activeProgressBars && PlayerLogic::isAlive(*slot->activeProgressBars);
}

void Player::checkPlayerLifes() {
    if (!isAlive() && !isPlayerImmortal && !isImmortal && !isDead && !isDyingAnimation) destroyPlayerIfWeShould();
}

void Player::destroyPlayerIfWeShould() {
    platform::SceneObject* model = modelOfPlayer.get();
    // Repeats the tests of checkPlayerLifes because this method can be called directly. isDead and
    // isDyingAnimation, raised below, turn away a second call while the sequence runs.
    if (isPlayerImmortal || isImmortal || isDead || isDyingAnimation || isAlive() || !model) return;
    // Hidden but not yet destroyed: the delayed steps below need the object to recognise which
    // death they belong to.
    model->setActive(false);
    // Stores the place of death in the save slot, so a restartPlayer given that slot puts the
    // Mulver back there.
    forceGetActiveUserPosForSave();
    MulverScene::sound([](FactorySoundManager& s) { s.stopEngine(); });
    MulverInputManager::reset();
    isDyingAnimation = true;
    if (GameActions* hud = MulverScene::hud()) hud->clearConsole();
    if (KVOGameSceneController* controller = MulverScene::controller()) controller->hideAllUI();
    isDead = true;
    stopDiggingFieldParticles();
    // playerMove must still be set here, as the movement, the animation and the physics switch are
    // all reached through it.
    if (MulverMove* move = playerMove.get()) {
        move->stopMoving();
        if (MulverAnimations* anim = move->getMulverAnimations()) anim->updateIsDead(true);
    }
    setPhysics(false);
    KVOUtils::updateTime(1);

    platform::Ref<platform::SceneObject> dyingModel(model);
    KVOThread::onPostStart(this, EXPLOSION_DELAY_MS, [self = platform::Ref(this), dyingModel] {
        Player* player = self.get();
        if (!player || !dyingModel || player->modelOfPlayer.get() != dyingModel.get()) return;
        // The kind is read when the step runs, so one set just after the life was lost, as in
        // hitToStone, still counts. The comparison is by text: fall, gas and plain deaths share
        // "death" with DeathExplosion and explode too, while "iceDeath" and "lawaDeath" do not.
        if (player->destroyPlayerType == PlayerTriggerTypes::DeathExplosion ||
            player->destroyPlayerType == PlayerTriggerTypes::DeathStone) {
            MulverScene::sound([](FactorySoundManager& s) { s.playExplosionEnd(); });
            player->playParticleFromEmitterWithId(int(PlayerParticleTypes::DestroyPlayer), {});
        }
    });
    if (platform::Rigidbody* body = getRigidbody()) body->setBodyType(platform::BodyType::Kinematic);
    if (GameActions* hud = MulverScene::hud())
        hud->showActionAs(KVOLoc::Get("action_game_over"), ActionTextType::ACTION_ERROR, true);
    KVOThread::onPostStart(RuvOruz::get(), DEATH_DIALOG_DELAY_MS, [self = platform::Ref(this), dyingModel] {
        Player* player = self.get();
        // A revive meanwhile made a new model: this death is over.
        if (!player || !dyingModel || player->modelOfPlayer.get() != dyingModel.get()) return;
        // getRigidbody goes through playerMove, so the body has to be fetched before that
        // reference is cleared below.
        if (platform::Rigidbody* body = player->getRigidbody()) body->setBodyType(platform::BodyType::Kinematic);
        dyingModel->destroy();
        player->playerMove = nullptr;
        player->modelOfPlayer = nullptr;
        // Only the animation flag falls. isDead stays true until initializePlayer, which keeps
        // checkPlayerLifes from starting another death.
        player->isDyingAnimation = false;
        KVOUtils::updateTime(0);
        // The death dialog belongs to the running scene.
        GameController* scene = GameController::get();
        if (!scene || !scene->isActiveAndEnabled()) return;
        scene->pauseGame();
        if (RespawnUI* dialog = GameController::getEndGameUI()) dialog->onShow();
    });
}

void Player::hitToStone(platform::SceneObject& /*stone*/) {
    if (isPlayerImmortal || isImmortal || isDead) return;
    // Goes in as a raw amount, without the shield reduction that hitToGround applies.
    RuvOruz::lostLife(STONE_DAMAGE, "");
    destroyPlayerType = PlayerTriggerTypes::DeathStone;
}

void Player::hitToGround(float damage) {
    if (isPlayerImmortal || isImmortal || isDead) return;
    const GameSaveData* slot = RuvOruz::game();
    // Without a save slot the shield counts as 0 percent.
    const float d = CombatLogic::getFallDamage(damage, slot ? slot->activeShieldPercent : 0.f);
    // A landing that the rules reduce to nothing costs no life and leaves the kind of death alone.
    if (d <= 0) return;
    RuvOruz::lostLife(d, "");
    // Noted only when this landing used up the life, so a survived fall does not overwrite the
    // kind set earlier.
    if (!isAlive()) destroyPlayerType = PlayerTriggerTypes::DeathFallHit;
}

void Player::bossHit(float hitForce) {
    platform::Rigidbody* body = getRigidbody();
    if (!body) return;
    const BossController* boss = MulverScene::boss();
    // With no boss the push goes to the right. For example, a hitForce of 4 from a boss facing
    // left gives the impulse (-4, 3).
    const bool bossFacesRight = !boss || boss->isRight();
    body->addImpulse({bossFacesRight ? hitForce : -hitForce, BOSS_KNOCK_UP});
}

void Player::playBossBombs() {
    TulvoStartStopParticleScript* bombs = bossStartStopParticles.get();
    if (!bombs) return;
    bombs->object().setActive(true);
    // The end callback switches the bomb object off again through stopBossBomb, and does nothing
    // if the player is gone by then.
    bombs->playParticles([self = platform::Ref(this)] {
        if (Player* player = self.get()) player->stopBossBomb();
    });
}

void Player::stopBossBomb() {
    TulvoStartStopParticleScript* bombs = bossStartStopParticles.get();
    if (!bombs) return;
    bombs->stopParticles();
    bombs->object().setActive(false);
}

void Player::playParticleFromEmitterWithId(int id, std::function<void()> end) {
    TulvoMultipleStartStopParticleScript* effects = particleGlobalEmitter.get();
    // On this early return `end` is never called, so a caller must not depend on it for its next
    // step.
    if (id == int(PlayerParticleTypes::None) || !effects) return;
    effects->object().setActive(true);
    effects->playParticles(id, std::move(end));
}

void Player::startDiggingFieldParticles(DIG_DIRECTION dir) {
    TulvoStartStopParticleScript* drill = diggingParticles.get();
    if (!drill) return;
    constexpr float quarterTurn = 90;
    switch (dir) {
    case DIG_DIRECTION::DIG_RIGHT: drill->object().setLocalRotation(quarterTurn); break;
    case DIG_DIRECTION::DIG_LEFT: drill->object().setLocalRotation(-quarterTurn); break;
    case DIG_DIRECTION::DIG_DOWN: drill->object().setLocalRotation(0); break;
    // Keeps the rotation of the previous dig; the particles still play.
    case DIG_DIRECTION::DIG_NONE: break;
    }
    drill->playParticles();
}

void Player::stopDiggingFieldParticles() {
    if (TulvoStartStopParticleScript* drill = diggingParticles.get()) drill->stopParticles();
}

void Player::setFrozeState(bool isFrozen) { setPhysics(!isFrozen); }

void Player::waitForMapUpdate(bool needToWait) {
    // Drawing and physics change together, but waitForStart does not, so this alone never makes
    // the player ready to play.
    updatePlayerVisibility(!needToWait);
    setPhysics(!needToWait);
}

void Player::updatePlayerVisibility(bool isVisible) {
    for (platform::Drawable* drawn : object().getAllInChildren<platform::Drawable>(true))
        if (drawn->enabled() != isVisible) drawn->setEnabled(isVisible);
}

void Player::forceGetActiveUserPosForSave() {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    // Fills only the slot in memory; saving it is a separate step.
    slot->activePositionX = getPlayerPosX();
    slot->activePositionY = getPlayerPosY();
}

int Player::recountPlayerLevel() {
    const GameSaveData* slot = RuvOruz::game();
    // Updates the number alone: the model keeps its look until createPlayerAs is called with the
    // new level.
    activeLvl = slot ? PlayerLogic::getMulverLevel(slot->activePartsLevels) : 0;
    return activeLvl;
}

void Player::runHitAnim() {
    if (MulverMove* move = playerMove.get()) move->playInAnimator(PlayerTriggerTypes::Hit);
}

void Player::runShieldAnim() {
    // HitShield and Hit hold the same text, "hit", so this fires the same trigger as runHitAnim.
    if (MulverMove* move = playerMove.get()) move->playInAnimator(PlayerTriggerTypes::HitShield);
}

bool Player::checkIfPlayerMayDoAction() const {
    const MulverMove* move = playerMove.get();
    // The Mulver must be alive, started, present and not digging before its movement is asked
    // about at all.
    if (isDead || waitForStart || !move || move->isDigging) return false;
    return !move->isUserFlyingOfMoving();
}

float Player::getPlayerVelX() const {
    const MulverMove* move = playerMove.get();
    // A real speed can also be -1, so this answer does not prove that the model is missing.
    return move ? move->getPlayerVelX() : -1.f;
}

float Player::getPlayerVelY() const {
    const MulverMove* move = playerMove.get();
    return move ? move->getPlayerVelY() : -1.f;
}

int Player::getPlayerFieldX() const {
    const MulverMove* move = playerMove.get();
    // Cell -1 stands for no model, so check for it before using the result as a grid index.
    return move ? move->getPlayerFieldX() : -1;
}

int Player::getPlayerFieldY() const {
    const MulverMove* move = playerMove.get();
    return move ? move->getPlayerFieldY() : -1;
}

bool Player::isDigInProgress() const {
    const MulverMove* move = playerMove.get();
    return move && move->isDigInProgress();
}

bool Player::isPlayerFlying() const {
    const MulverMove* move = playerMove.get();
    return move && move->isPlayerFlying();
}

bool Player::userIsBusy() const {
    const MulverMove* move = playerMove.get();
    return move && move->userIsBusy();
}

bool Player::userIsMoving() const {
    const MulverMove* move = playerMove.get();
    return move && move->userIsMoving();
}

platform::Rigidbody* Player::getRigidbody() const {
    // Reached through the model's mover, so the answer is null before createPlayerAs and after the
    // death step, even though the object still carries the body made by ensureBody.
    const MulverMove* move = playerMove.get();
    return move ? move->getRigidbody() : nullptr;
}

void Player::updateIfIsInsideBase(bool inside) {
    // The flag lives in the model's MulverMove: it is dropped when there is no model and does not
    // carry over to the next one.
    if (MulverMove* move = playerMove.get()) move->updateIfIsInsideBase(inside);
}
