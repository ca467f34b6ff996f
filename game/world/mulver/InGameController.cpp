/*
 * Rebuilds the Mulver on its existing Player object and moves it together with the tile grid. The
 * respawn flows share newModelAt, which makes the model, restarts it, moves the world and then
 * starts the Mulver. The free respawn and the victory restart first change the save slot, and
 * afterwards resume the scene and force a save. Static getters reach the live controller through
 * `instance` and give null when there is none.
 */
#include "game/world/mulver/InGameController.h"

#include "framework/cameras/KVOCamera2DFollow.h"
#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "framework/scene/KVOGameSceneController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameActions.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/mulver/MulverScene.h"
#include "game/world/mulver/Player.h"
#include "platform/core/Numbers.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(InGameController)

void InGameController::describe(platform::Describe<InGameController>& d) {
    d.field("player1", &InGameController::player1)
        .field("gameWorld", &InGameController::gameWorld)
        .field("onePlayerCamera", &InGameController::onePlayerCamera);
}

void InGameController::onCreated() {
    instance = platform::Ref(this);
    if (platform::SceneObject* camera = onePlayerCamera.get())
        followCam = platform::Ref(camera->get<KVOCamera2DFollow>());
    player1 = platform::Ref(createAndInitPlayer(player1.get(), 0));
}

void InGameController::onDestroyed() {
    // Clears the static only if it still points here, so that a controller created in the meantime
    // stays registered.
    if (instance.get() == this) instance = nullptr;
}

Player* InGameController::getPlayer() {
    InGameController* self = get();
    return self ? self->player1.get() : nullptr;
}

GameWorld* InGameController::getGameWorld() {
    InGameController* self = get();
    return self ? self->gameWorld.get() : nullptr;
}

// The level is recounted on every call, so calling this again on the same Player brings its model
// up to the current level. A null player is passed back as null.
Player* InGameController::createAndInitPlayer(Player* p, int playerID) {
    KVOLogController::logi("Create a new player model for: " + std::to_string(playerID));
    if (!p) return nullptr;
    p->object().setName("Player_" + std::to_string(playerID));
    p->createPlayerAs(playerID, p->recountPlayerLevel());
    p->initializePlayer();
    return p;
}

void InGameController::initAsSinglePlayer() { player1 = platform::Ref(createAndInitPlayer(player1.get(), 0)); }

int InGameController::getPlayerLevel() {
    Player* player = player1.get();
    return player ? player->recountPlayerLevel() : 0;
}

void InGameController::restartPlayers(GameSaveData* world) {
    if (Player* player = player1.get()) player->restartPlayer(world, {0, 0});
}

void InGameController::startPlayers() {
    if (Player* player = player1.get()) player->startPlayerWithParticle();
}

void InGameController::teleportPlayerToCoordinates(float x, float y) {
    repositionWorldForPlayerToPos(x, y);
    startPlayers();
}

void InGameController::teleportPlayerTo(float x, float y) {
    // Takes cell coordinates and cuts the fractions, so 12.9 means column 12. The row is negated
    // because world rows count downwards while scene y grows upwards: with 1.28 tiles, cell (12.9,
    // 3) becomes position (15.36, -3.84).
    const auto cellX = double(platform::truncToInt(x));
    const auto cellY = double(platform::truncToInt(y));
    repositionWorldForPlayerToPos(cellX * RuvOruz::worldBoxSize.x, -cellY * RuvOruz::worldBoxSize.y);
    startPlayers();
}

void InGameController::updatePlayerCam() {
    // The camera component is looked up again if it was not found when this controller was
    // created.
    if (!followCam)
        if (platform::SceneObject* camera = onePlayerCamera.get())
            followCam = platform::Ref(camera->get<KVOCamera2DFollow>());
    if (KVOCamera2DFollow* camera = followCam.get()) camera->showPlayerPosRightNow();
}

void InGameController::pauseResumeGameWorld(bool isPause) {
    if (GameWorld* grid = gameWorld.get()) grid->pauseResumeGameWorld(isPause);
}

void InGameController::repositionWorldForPlayerToPos(double posX, double posY) {
    if (GameController* controller = GameController::get()) {
        controller->forceRepositionWorldForPlayerToPos(posX, posY);
        return;
    }
    // Without a scene controller there is no world to move: only the Mulver goes there.
    if (Player* player = player1.get()) {
        player->waitForMapUpdate(true);
        player->object().setPosition({float(posX), float(posY)});
    }
}

// With a world, its stored active position decides where the Mulver lands, and `position` is only
// what restartPlayer receives. Without one, `position` is the landing place. The start comes last
// because the move leaves the Mulver hidden and waiting.
void InGameController::newModelAt(GameSaveData* world, platform::Vec2 position) {
    Player* player = createAndInitPlayer(player1.get(), 0);
    if (!player) return;
    player->restartPlayer(world, position);
    if (world) position = {world->activePositionX, world->activePositionY};
    repositionWorldForPlayerToPos(position.x, position.y);
    player->startPlayerWithParticle();
}

namespace {
// Copies each maximum over its bar. The list grows to the length of the maxima but never shrinks:
// 3 bars with 5 maxima become 5 full bars, while bars beyond the last maximum keep their values.
void refillBars(GameSaveData& slot) {
    auto& bars = ensure(slot.activeProgressBars);
    const auto& maxBars = ensure(slot.maxProgressBars);
    bars.resize(std::max(bars.size(), maxBars.size()));
    for (std::size_t i = 0; i < maxBars.size(); ++i) bars[i] = maxBars[i];
}

void resumeScene() {
    if (KVOGameSceneController* controller = MulverScene::controller())
        controller->resumeGame();
    else
        KVOUtils::updateTime(1);
}

void forceSave() {
    if (RuvOruz* facade = RuvOruz::get()) facade->forceSave();
}
} // namespace

void InGameController::restartPlayerAfterDeath(GameSaveData* world, bool loadFromBase) {
    KVOLogController::logi(std::string("restartPlayerAfterDeath - from base: ") + (loadFromBase ? "True" : "False"));
    newModelAt(world, {0, 0});
}

// The slot is refilled and emptied before the model is made again, and saved only after the move,
// so the forced save comes after all of these changes.
void InGameController::restartPlayerAfterDeath() {
    KVOLogController::logi("restartPlayerAfterDeath - clearing user stuff...");
    if (GameSaveData* slot = RuvOruz::game()) {
        refillBars(*slot);
        std::ranges::fill(ensure(slot->activeMinerals), std::int16_t(0));
        std::ranges::fill(ensure(slot->activeAction), std::int16_t(0));
    }
    // The null world makes RESPAWN_POSITION count. It is a scene position, not a cell: nothing
    // multiplies it by the tile size on the way.
    newModelAt(nullptr, RESPAWN_POSITION);
    resumeScene();
    forceSave();
    KVOThread::onPostStart(this, LOST_ITEMS_MESSAGE_DELAY_MS, [] {
        // The HUD is fetched when the delay ends, not when the task is posted, since it may have
        // gone by then.
        GameActions* hud = MulverScene::hud();
        if (!hud) return;
        hud->showActionAs(KVOLoc::Get("action_lost_all_minerals"), ActionTextType::ACTION_ERROR, true);
        hud->showActionAs(KVOLoc::Get("action_lost_all_items"), ActionTextType::ACTION_ERROR, true);
    });
}

void InGameController::restartPlayerAfterVictory() {
    KVOLogController::logi("restartPlayerAfterVictory");
    GameSaveData* slot = RuvOruz::game();
    if (slot) refillBars(*slot);
    // The slot's active position is used here, so (0, 0) is the landing place only when there is
    // no slot.
    newModelAt(slot, {0, 0});
    resumeScene();
    forceSave();
}
