/*
 * Runs one session of the world scene, from the loading screen to death, respawn or the end panel.
 * Creation builds the panels with time stopped; start then places the world and the bases, and a
 * delayed second phase starts the Mulver and chains first tutorial, daily gift and HUD through
 * callbacks. From then on onFrame keeps the grid wider than the view and picks between the death
 * dialog, the map and normal play. Progress is read from and written to the current slot of
 * RuvOruz, which may be absent. Callbacks that run later hold a Ref to the controller and do
 * nothing once it is gone.
 */
#include "game/state/GameController.h"

#include "framework/cameras/KVOCamera2DFollow.h"
#include "framework/facade/KVO.h"
#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOLogController.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/dialogs/MapActions.h"
#include "game/screens/dialogs/PauseActions.h"
#include "game/screens/dialogs/RespawnUI.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/menu/EndGamePanelActions.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/shops/BuyPanelActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/UserPanelActions.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/rules/PlayerLogic.h"
#include "game/world/bases/BuildBaseScript.h"
#include "game/world/boss/BossController.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverInputManager.h"
#include "game/world/mulver/Player.h"
#include "platform/core/Numbers.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Key.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "services/ads/KVOAdsMgr.h"
#include "services/native/GCShare.h"

#include <cmath>
#include <memory>

MULVER_REGISTER_COMPONENT(GameController)
MULVER_REGISTER_COMPONENT(TutorialGameController)

namespace {

// These delays run on real time because the scene's time is stopped during most of the start-up.
constexpr std::int32_t START_DELAY_MS = 500;
constexpr std::int32_t SECOND_PHASE_DELAY_MS = 200;
constexpr std::int32_t END_PANEL_DELAY_MS = 100;

// Without an engine time counts as stopped, so the back key and the one-time dialogs do nothing.
float timeScale() { return platform::Engine::exists() ? platform::Engine::current().time().timeScale : 0.f; }

// Null counts as hidden, and so does a panel that is active itself but sits under an inactive
// parent.
bool isShown(const platform::Component* panel) { return panel && panel->object().activeInHierarchy(); }

/// Runs `step` later on real time, on `host`, while the controller still exists.
void later(KVOBehaviour* host, GameController& controller, std::int32_t ms, std::function<void(GameController&)> step) {
    // The host only carries the timer and may be another object than the controller. The Ref is
    // looked up again when the step is due, so a step whose controller was destroyed meanwhile is
    // dropped.
    KVOThread::onPostStart(host, ms, [self = platform::Ref<GameController>(&controller), step = std::move(step)] {
        if (GameController* live = self.get()) step(*live);
    });
}

/// A screen of the game, made from content; none in a scene built without content (world tests, tools).
template <class T>
T* screen() {
    // Callers must expect null here.
    return KVO::contentLoader() ? T::create() : nullptr;
}

// Prefers the facade as timer host and falls back to the controller when there is none.
KVOBehaviour* facadeHost(GameController& fallback) {
    KVO* facade = KVO::instance();
    return facade ? static_cast<KVOBehaviour*>(facade) : &fallback;
}

/// The nearest of the places considered to `from`; with none, it stays `NONE` away at `NO_BASE`.
struct NearestPlace {
    // Both the starting distance and the mark for "nothing considered". It is below 2^24, so a
    // float holds it exactly and the truncated distance can be compared with it for equality.
    static constexpr int NONE = 9'999'999;

    platform::Vec2 from;
    float distance = float(NONE);
    platform::Vec2 position = GameController::NO_BASE;

    void consider(platform::Vec2 at) {
        // Strictly less: of two places equally far away, the one considered first stays.
        if (const float away = (at - from).length(); away < distance) {
            distance = away;
            position = at;
        }
    }
};

} // namespace

void GameController::describe(platform::Describe<GameController>& d) {
    d.field("baseBuilder", &GameController::baseBuilder)
        .field("bossObj", &GameController::bossObj)
        .field("staticForegroundObjects", &GameController::staticForegroundObjects)
        .field("gameWorldObj", &GameController::gameWorldObj)
        .field("playerObj", &GameController::playerObj)
        .handler("onStackUserClicked", &GameController::onStackUserClicked);
}

// Made on first use and then kept by the controller. A null result is not remembered as final, so
// the next call tries again. Without a controller nothing is kept. The death and map getters below
// follow the same pattern.
GameActions* GameController::getMainUI() {
    if (!instance) return screen<GameActions>();
    if (!instance->mainUI) instance->mainUI = screen<GameActions>();
    return instance->mainUI.get();
}

RespawnUI* GameController::getEndGameUI() {
    if (!instance) return screen<RespawnUI>();
    if (!instance->endGameUI) instance->endGameUI = screen<RespawnUI>();
    return instance->endGameUI.get();
}

MapActions* GameController::getMapUI() {
    if (!instance) return screen<MapActions>();
    if (!instance->mapUI) instance->mapUI = screen<MapActions>();
    return instance->mapUI.get();
}

GameWorld* GameController::getGameWorld() { return instance ? instance->gameWorldObj.get() : nullptr; }

BossController* GameController::getBossCtr() { return instance ? instance->bossObj.get() : nullptr; }

// Looks the player up while the reference is empty and keeps what it finds; the result can still
// be null.
Player* GameController::getPlayer() {
    if (!playerObj) playerObj = InGameController::getPlayer();
    return playerObj.get();
}

void GameController::onCreated() {
    platform::RandomGuidSource guids;
    CtrlID = guids.next();
    singletonName = "GameController";
    instance = this;
    // These flags are static and outlive the scene, so values left by an earlier session must be
    // cleared before this one starts.
    RuvOruz::isUserFrozen = false;
    RuvOruz::blockControllAfterHit = false;
    RuvOruz::isBossMode = false;
    enableAllUIForCreate();
    hideAllUI();
    // Time stays stopped through the loading phase; startPlayersAndGreet sets it going for play.
    KVOUtils::updateTime(0);
    if (KVO::contentLoader()) KVO::startLoadingScreen();
}

void GameController::onStarted() {
    later(this, *this, START_DELAY_MS, [](GameController& self) {
        self.startGame();
        // Pending purchase money is applied only after startGame has run.
        if (RuvOruz* facade = RuvOruz::get()) facade->applyPendingPurchaseMoney();
    });
}

void GameController::onDestroyed() {
    // Another controller may already have registered itself; clearing the pointer unconditionally
    // would drop that one.
    if (instance == this) instance = nullptr;
}

void GameController::enableAllUIForCreate() {
    // Made once and shown once, so they are laid out before the first time they are needed.
    mainUI = screen<GameActions>();
    mapUI = screen<MapActions>();
    // These two panels are not kept in members; showHudAndResume asks for them again.
    UserPanelActions* userPanel = screen<UserPanelActions>();
    PanelMyShoopsActions* shops = screen<PanelMyShoopsActions>();
    for (KVOGuiPanelInterface* panel :
         std::initializer_list<KVOGuiPanelInterface*>{mainUI.get(), mapUI.get(), userPanel, shops})
        if (panel) panel->onShow();
}

void GameController::hideAllUI() {
    MulverInputManager::setVisibility(false);
    KVO::hideAllIfExist();
}

void GameController::pause() { MulverInputManager::setVisibility(false); }

// Status Run is what lets onFrame offer the one-time messages.
void GameController::resume() {
    MulverInputManager::setVisibility(true);
    MulverInputManager::reset();
    if (mainUI) mainUI->onShow();
    mainGS = GameLiveStatus::Run;
}

// First phase of the start. The status is already Run while time stands still, but dialogHandler
// refuses to act at a time scale below 0.1, so no message can appear before the second phase.
void GameController::start() {
    KVOLogController::logi("STARTING GAME....");
    KVOUtils::updateTime(0);
    mainGS = GameLiveStatus::Run;
    if (GameWorld* world = getGameWorld()) world->repositionWorld();
    createBases();
    // The base's start has set time going; it waits for the Mulver.
    KVOUtils::updateTime(0);
    later(facadeHost(*this), *this, SECOND_PHASE_DELAY_MS, [](GameController& self) { self.startPlayersAndGreet(); });
}

// Second phase: the order is Mulver, loading screen off, then tutorial, gift and HUD. Each of the
// last three is started by the end callback of the one before it.
void GameController::startPlayersAndGreet() {
    // Time must run again before the players are started.
    KVOUtils::updateTime(1);
    if (InGameController* players = InGameController::get()) {
        players->restartPlayers(RuvOruz::game());
        players->startPlayers();
    }
    KVOLogController::logi("The Mulver is in the world");
    // The grid was first positioned before the Mulver was restarted, so it is aligned once more to
    // where things are now.
    if (GameWorld* world = getGameWorld()) world->repositionWorld();
    KVO::stopLoadingScreen();
    if (bossObj) bossObj->object().setActive(false);

    auto self = platform::Ref<GameController>(this);
    auto finalStep = [self] {
        if (GameController* live = self.get()) live->showHudAndResume();
    };
    // Serves both as the end callback of the first tutorial and as the direct next step when that
    // tutorial is not due.
    auto dailyGift = [finalStep] {
        KVOLogController::logi("Offering the daily gift");
        RewardAchieveGUI::onShowRandomDailyReward(finalStep);
    };
    // The tutorial is played with the HUD and the controls visible, so both are brought up here
    // and not left to the final step.
    if (TutorialGui::canShowTutorialFor(int(TutorialType::TUTORIAL_START))) {
        KVOLogController::logi("Starting the first tutorial");
        if (mainUI) mainUI->onShow();
        MulverInputManager::setVisibility(true);
        showTutorialFor(TutorialType::TUTORIAL_START, dailyGift);
    } else {
        dailyGift();
    }
}

void GameController::showHudAndResume() {
    KVOLogController::logi("The HUD is up");
    if (GameActions* hud = getMainUI()) hud->onShow();
    MulverInputManager::setVisibility(true);
    resumeGame();
    // The panels made at creation rasterise their pictures and lay out their texts over the first frames of
    // play, so that their first opening does not do it all in one frame.
    for (KVOGuiPanelInterface* panel : std::initializer_list<KVOGuiPanelInterface*>{
             screen<UserPanelActions>(), screen<PanelMyShoopsActions>(), mapUI.get()})
        if (panel) platform::UIRoot::warmUp(panel->object());
}

// Index i ties together a position, its built flag and the number handed to the base. Positions
// are drawn only when the slot has none, so a loaded game keeps its sites.
void GameController::createBases() {
    KVOLogController::logi("Placing the bases");
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    if (!slot->basePosition || slot->basePosition->empty()) slot->randomBases();
    arrayBases.clear();
    auto& built = ensure(slot->activeBaseBuilded);
    const auto& positions = *slot->basePosition;
    if (!baseBuilder) {
        KVOLogController::logw("The scene has no base template: no base sites");
        return;
    }
    GameWorld* world = getGameWorld();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A site that fails is logged and the loop goes on with the next. arrayBases can therefore
        // be shorter than the positions, and an index into it is not a base number.
        try {
            platform::SceneObject& copy = platform::clone(*baseBuilder);
            auto* base = copy.get<BuildBaseScript>();
            if (!base) {
                // The clone is already in the scene, so it is removed before the exception leaves
                // the block.
                copy.destroy();
                throw std::runtime_error("the base template has no BuildBaseScript");
            }
            if (world) copy.setParent(&world->object(), true);
            // Set before activation and createBase so that both find the right state. A flag list
            // shorter than the positions means the remaining sites are not built.
            base->isAlreadyBuild = i < built.size() && built[i];
            copy.setActive(true);
            base->createBase(positions[i], int(i));
            arrayBases.emplace_back(base);
        } catch (const std::exception& error) { KVOLogController::logexc(error, "Placing base " + std::to_string(i)); }
    }
    KVOLogController::logi("Bases placed: " + std::to_string(arrayBases.size()));
}

// A missing slot or missing bars count as not alive, which sends onFrame down the death path.
bool GameController::isMulverAlive() const {
    GameSaveData* slot = RuvOruz::game();
    return slot && slot->activeProgressBars && PlayerLogic::isAlive(*slot->activeProgressBars);
}

bool GameController::isHudActive() const { return isShown(mainUI.get()); }

// The view and the back key are handled before the life check; checkBackButton makes its own.
// While the map is open the foreground stays on whatever the Mulver's height, and no one-time
// message is offered.
void GameController::onFrame() {
    keepViewCovered();
    checkBackButton();
    if (!isMulverAlive()) {
        showDeathDialogOnce();
        return;
    }
    // Alive again, so the next death is handled afresh.
    deathHandled = false;
    if (isMapOpened()) {
        setForegroundActive(true);
        return;
    }
    if (mainGS == GameLiveStatus::Run) dialogHandler();
    if (Player* player = getPlayer()) setForegroundActive(player->getPlayerPosY() >= FOREGROUND_LOWEST_Y);
}

// Called on every frame while the Mulver is dead. It waits for the dying animation to end and
// stops at once when the dialog is already up, so pausing and showing happen once per death.
void GameController::showDeathDialogOnce() {
    Player* player = getPlayer();
    if (player && player->isDyingAnimation) return;
    RespawnUI* dialog = getEndGameUI();
    if (isShown(dialog)) return;
    // Without a death dialog the scene is paused once, not on every frame.
    if (!dialog && deathHandled) return;
    deathHandled = true;
    KVOLogController::logi("Showing the death dialog");
    pauseGame();
    if (dialog) dialog->onShow();
}

void GameController::setForegroundActive(bool active) {
    // Compares first, since this is called every frame and the state seldom changes.
    if (staticForegroundObjects && staticForegroundObjects->activeSelf() != active)
        staticForegroundObjects->setActive(active);
}

// Widens the grid when the camera could see past its edge. With a cell of 1, a half view of 10, an
// offset of 1 and 20 columns, needed is 10 + 1 + 2 = 13 and covered is 10 - 1 = 9, so 4 * 2 = 8
// columns are asked for. At 28 columns covered is 13 and the check passes.
void GameController::keepViewCovered() {
    GameWorld* world = gameWorldObj.get();
    const platform::Camera* camera = platform::Camera::main();
    // The object count must match the map size; until it does the grid is not complete and must
    // not be widened.
    if (!world || !camera || !world->movableObject || world->getObjectsSize() != world->mapX * world->mapY) return;
    const float cell = RuvOruz::worldBoxSize.x;
    // The grid is centred on its watched object, up to a cell off, and moves a tick behind it; the camera may
    // look ahead up to its factor before it gets there.
    float lookAhead = 0;
    if (const auto* follow = camera->object().get<KVOCamera2DFollow>()) lookAhead = std::fabs(follow->lookAheadFactor);
    const float offCentre =
        std::max(std::fabs(camera->viewPosition().x - world->movableObject->position().x), lookAhead);
    const float needed = camera->halfExtent().x + offCentre + 2 * cell;
    // Integer halving rounds an odd column count down, so the covered width is never
    // overestimated.
    const int halfColumns = world->mapX / 2;
    const float covered = float(halfColumns) * cell - cell;
    if (needed <= covered) return;
    // Doubled because the shortfall is measured on one side while the columns serve both.
    int columns = int(std::ceil((needed - covered) / cell)) * 2;
    world->addColumns(columns);
}

void GameController::checkBackButton() {
    if (!KVOUtils::GetKeyDown(int(platform::Key::Escape))) return;
    // The key acts only in running play with the HUD on screen, so it cannot open the pause panel
    // over an ad, a tutorial, the death dialog or a game that is already paused.
    if (timeScale() <= 0 || KVOAdsMgr::isAdsOpen() || isAnyTutorialOpened() || !isMulverAlive() || !isHudActive())
        return;
    KVOLogController::logi("Paused by the back key");
    // Pausing hides every panel, so the pause panel has to be shown after it.
    pauseGame();
    if (PauseActions* pausePanel = screen<PauseActions>()) pausePanel->onShow();
}

bool GameController::isMapOpened() const { return isShown(mapUI.get()); }

// Puts up whatever lets the player go on: the pause panel while the Mulver lives, the death dialog
// otherwise. An open tutorial is left alone, and so is a panel that expects an answer. The result
// is false on every path.
bool GameController::needToPauseGame() {
    if (isAnyTutorialOpened()) return false;
    if (isMulverAlive()) {
        // Going to the background paused the scene and hid the HUD with every other panel: nothing on screen
        // counts as the HUD, or the player would be left without a way back. So does a message without an
        // answer, such as one that waited for the hidden one and took its place: closing it resumes nothing.
        const KVOGuiPanelInterface* active = KVO::getActivePanel();
        const bool onlyInforms = isShown(active) && active->object().name() == DialogUtils::dialogName &&
                                 !active->delegateDialog && !active->delegateReturnDialog;
        if (isHudActive() || !isShown(active) || onlyInforms) {
            pauseGame();
            KVOLogController::logi("The pause panel is up");
            if (PauseActions* pausePanel = screen<PauseActions>()) pausePanel->onShow();
        }
    } else if (RespawnUI* dialog = getEndGameUI(); dialog && !isShown(dialog)) {
        dialog->onShow();
    }
    return false;
}

void GameController::dialogHandler() {
    // An open message first: the gift asks again once it has closed.
    if (timeScale() < 0.1f || DialogUtils::isBusy()) return;
    GameSaveData* slot = RuvOruz::game();
    // Rows grow downwards: the gift waits 500 rows up in the sky, where the Mulver must fly to find it.
    if (slot && slot->activeHeight == -GIFT_ROWS_ABOVE_GROUND)
        showDialogMessage(DialogActionsTypes::DIALOG_GIFT_MINUS_500);
}

// Shows a message once per slot. The mark is set in messageClicked when the message is closed, not
// here, and an id outside the mark list shows nothing.
void GameController::showDialogMessage(DialogActionsTypes id) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    const auto& shown = ensure(slot->activeDialogs);
    const int index = int(id);
    if (index >= 0 && std::size_t(index) < shown.size() && shown[std::size_t(index)] != 1) showDialog(id);
}

// Ignores the mark, so the message can repeat, but the id must still lie within the mark list.
void GameController::showAlwaysDialogMessage(DialogActionsTypes id) {
    GameSaveData* slot = RuvOruz::game();
    const int index = int(id);
    if (slot && index >= 0 && std::size_t(index) < ensure(slot->activeDialogs).size()) showDialog(id);
}

// Returns the pause as a callback so that it runs when the message appears and not when it is
// queued.
DialogUtils::BeforeShow GameController::pauseWhenShown() {
    return [self = platform::Ref<GameController>(this)] {
        if (GameController* live = self.get()) live->pauseGame();
    };
}

// Pausing hides every panel: each of these pauses when its message shows, so that a message open before it keeps
// its answer and this one waits for it.
void GameController::showDialog(DialogActionsTypes id) {
    // The text key is built from the number of the id: DIALOG_GIFT_MINUS_500 is 1 and reads
    // "dialog_1".
    DialogUtils::showOKDialog(
        KVOLoc::Get("dialog_" + std::to_string(int(id))), KVOLoc::Get("dialog_title_message"),
        [self = platform::Ref<GameController>(this), id](int, KVODialogButtonType) {
            if (GameController* live = self.get()) live->messageClicked(false, id);
        },
        pauseWhenShown());
}

// Closing a message is what settles it: the gift is paid and the mark is set in the same call, so
// showDialogMessage does not offer it again. Id 1 uses entry 1, so the list needs at least two
// entries.
void GameController::messageClicked(bool /*isOK*/, DialogActionsTypes messageID) {
    const int index = int(messageID);
    if (index < 0) return;
    if (messageID == DialogActionsTypes::DIALOG_GIFT_MINUS_500)
        RuvOruz::addMoney(GIFT_MONEY, EventSpendOn::Earn_ClaimedReward);
    if (GameSaveData* slot = RuvOruz::game()) {
        auto& shown = ensure(slot->activeDialogs);
        if (std::size_t(index) < shown.size()) shown[std::size_t(index)] = 1;
    }
    resumeGame();
}

// The flag is shared between two callbacks that both run after this method has returned, hence the
// shared pointer. A game that was already paused when the message appeared stays paused after it
// closes.
void GameController::showInfoDialog(const std::string& stringTextId) {
    // Whether the game ran is read when the message shows, after any message before it has answered.
    auto resumeAfter = std::make_shared<bool>(false);
    auto& hooks = RuvOruz::hooks();
    DialogUtils::showOKDialog(
        hooks.controlsText("info_dialog_" + stringTextId), hooks.controlsText("dialog_title_info"),
        [self = platform::Ref<GameController>(this), resumeAfter](int, KVODialogButtonType) {
            if (GameController* live = self.get(); live && *resumeAfter) live->resumeGame();
        },
        [pause = pauseWhenShown(), resumeAfter] {
            *resumeAfter = timeScale() >= 0.1f;
            // Must follow the reading of the time scale, or the flag would describe the pause made
            // here.
            pause();
        });
}

// Whatever the text, closing it counts as an answer to the "not enough resources" message: that id
// is marked and the game resumes.
void GameController::showOKDialog(const std::string& msg) {
    DialogUtils::showOKDialog(
        msg, KVOLoc::Get("dialog_title_message"),
        [self = platform::Ref<GameController>(this)](int, KVODialogButtonType) {
            if (GameController* live = self.get())
                live->messageClicked(false, DialogActionsTypes::DIALOG_BUILD_BASE_FAILED_NOT_ENOUGHT_RESOURCES);
        },
        pauseWhenShown());
}

// Revives the Mulver at the position stored in the slot.
void GameController::buyNewLifeForMulvi(bool isFreeLife) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    buyNewLifeForMulvi(isFreeLife, slot->activePositionX, slot->activePositionY);
}

// Refills the bars, moves the slot's position, restarts the player from the slot, saves and
// resumes. It takes no money itself.
void GameController::buyNewLifeForMulvi(bool /*isFreeLife*/, float posX, float posY) {
    GameSaveData* slot = RuvOruz::game();
    if (!slot) return;
    auto& bars = ensure(slot->activeProgressBars);
    const auto& maxima = ensure(slot->maxProgressBars);
    // Only ever grows the list: with 2 bars and 3 maxima a third is added, while bars beyond the
    // last maximum keep their values.
    bars.resize(std::max(bars.size(), maxima.size()));
    for (std::size_t i = 0; i < maxima.size(); ++i) bars[i] = maxima[i];
    // Written before the restart, which is handed this slot.
    slot->activePositionX = posX;
    slot->activePositionY = posY;
    deathHandled = false;
    if (InGameController* players = InGameController::get()) players->restartPlayerAfterDeath(slot, false);
    if (GameActions* hud = getMainUI())
        hud->showActionAs(RuvOruz::hooks().controlsText("action_player_new_life_bought"), ActionTextType::ACTION_NORMAL,
                          true);
    // Saved after the restart so that the record holds the refilled bars and the new position.
    if (RuvOruz* facade = RuvOruz::get()) facade->forceSave();
    resumeGame();
}

// Rows count downwards while y points up, hence the minus: with cells 2 high, row 3 lies at y =
// -6.
void GameController::forceRepositionWorldForPlayerToField(std::int64_t fieldX, std::int64_t fieldY) {
    forceRepositionWorldForPlayerToPos(double(fieldX) * double(RuvOruz::worldBoxSize.x),
                                       -double(fieldY) * double(RuvOruz::worldBoxSize.y));
}

// Clears the landing place first and then moves the Mulver, the camera and the grid, in that
// order. Also ends boss mode.
void GameController::forceRepositionWorldForPlayerToPos(double posX, double posY) {
    RuvOruz::isBossMode = false;
    WorldLogic::clampTeleportPosition(posX, posY);
    // Only ground level and below have cells to clear; a target in the sky skips this.
    if (posY <= 0) {
        // The cell the Mulver will stand in, by the same rule it reads its own cell with.
        const int cellX = WorldLogic::worldToFieldX(float(posX), RuvOruz::worldBoxSize.x, RuvOruz::halfWorldBoxSize.x);
        const int cellY = WorldLogic::worldToFieldY(float(posY), RuvOruz::worldBoxSize.y);
        if (!GameWorldHelper::isEmptyInWorld(cellX, cellY))
            GameWorldHelper::setWorld(cellX, cellY, MineralType::mineralNone);
        // Rows grow downwards, so cellY - 1 is the cell overhead. Stone there becomes an ordinary
        // field, leaving none directly above the arriving Mulver.
        if (WorldLogic::isStone(GameWorldHelper::getWorld(cellX, cellY - 1)))
            GameWorldHelper::setWorld(cellX, cellY - 1, MineralType::mineralField);
    }
    Player* player = getPlayer();
    if (!player) return;
    player->waitForMapUpdate(true);
    const platform::Vec2 target{float(posX), float(posY)};
    player->object().setPosition(target);
    if (InGameController* players = InGameController::get()) players->updatePlayerCam();
    if (GameWorld* world = getGameWorld()) {
        // The grid is centred on this object, so it has to be set before repositioning.
        world->movableObject = &player->object();
        world->repositionWorld();
        // Set again so that the Mulver stands exactly on the target whatever the first pass did,
        // and the second pass works from that final place.
        player->object().setPosition(target);
        world->repositionWorld();
    }
}

// Gives the position of the nearest unbuilt site, NO_BASE when every site is built, and
// AT_BASE_OR_NO_DATA both when there is nothing to measure and when the Mulver is there already.
// The distance is cut to a whole number: 1.9 becomes 1 and counts as arrived, 2.0 still gives a
// position.
platform::Vec2 GameController::getNearestBaseToBuild(platform::Label* tvDistance) {
    try {
        GameSaveData* slot = RuvOruz::game();
        Player* player = getPlayer();
        if (!slot || !slot->basePosition || arrayBases.empty() || !player) return AT_BASE_OR_NO_DATA;
        NearestPlace nearest{{player->getPlayerPosX(), player->getPlayerPosY()}};
        for (const auto& entry : arrayBases)
            if (BuildBaseScript* base = entry.get(); base && !base->isAlreadyBuild)
                nearest.consider(base->object().position());
        const int whole = platform::truncToInt(nearest.distance);
        // Checked before the label is written, so the placeholder distance is not displayed.
        if (whole == NearestPlace::NONE) return NO_BASE;
        if (tvDistance) tvDistance->setText(std::to_string(whole));
        return whole <= 1 ? AT_BASE_OR_NO_DATA : nearest.position;
    } catch (const std::exception& error) {
        KVOLogController::logexc(error, "getNearestBaseToBuild");
        return AT_BASE_OR_NO_DATA;
    }
}

// Like getNearestBaseToBuild, but for built bases, with the surface stations counted among them.
// An empty base list still answers AT_BASE_OR_NO_DATA before the stations are considered.
platform::Vec2 GameController::getNearestBuildedBase(platform::Label* tvDistance) {
    try {
        GameSaveData* slot = RuvOruz::game();
        Player* player = getPlayer();
        if (!slot || !slot->basePosition || arrayBases.empty() || !player) return AT_BASE_OR_NO_DATA;
        NearestPlace nearest{{player->getPlayerPosX(), player->getPlayerPosY()}};
        for (platform::Vec2 station : SURFACE_STATIONS) nearest.consider(station);
        for (const auto& entry : arrayBases)
            if (BuildBaseScript* base = entry.get(); base && base->isAlreadyBuild)
                nearest.consider(base->object().position());
        const int whole = platform::truncToInt(nearest.distance);
        if (tvDistance) tvDistance->setText(std::to_string(whole));
        if (whole == NearestPlace::NONE) return NO_BASE;
        return whole <= 1 ? AT_BASE_OR_NO_DATA : nearest.position;
    } catch (const std::exception& error) {
        KVOLogController::logexc(error, "getNearestBuildedBase");
        return AT_BASE_OR_NO_DATA;
    }
}

// Without a controller nothing can be bought.
bool GameController::checkMoney(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool allowBuyViaAds) {
    if (instance) return instance->checkIfEnoughtMoney(totalMoney, delegateBuy, allowBuyViaAds);
    return false;
}

// The answer of the panel is inverted: true from onShowFor gives false here. Without a panel the
// price is taken at once, so true then means already paid; money equal to the price is enough.
bool GameController::checkIfEnoughtMoney(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool allowBuyViaAds) {
    if (BuyPanelActions* panel = screen<BuyPanelActions>())
        return !panel->onShowFor(totalMoney, delegateBuy, allowBuyViaAds);
    // Without the panel only money that covers the price buys.
    GameSaveData* slot = RuvOruz::game();
    if (!slot || slot->activeMoney < totalMoney) return false;
    RuvOruz::addMoney(-totalMoney, EventSpendOn::Spend_UpgradeMulver);
    return true;
}

// The end callback runs at once when the tutorial is not due or has no overlay. With no
// controller, or with another tutorial open, the call returns without running it.
void GameController::showTutorialFor(TutorialType typeTut, AdsDelegateEndAds endTutorialDel) {
    if (!TutorialGui::canShowTutorialFor(int(typeTut))) {
        if (endTutorialDel) endTutorialDel();
        return;
    }
    if (!instance || instance->isAnyTutorialOpened()) return;
    // The first tutorial is played with time running; the others stop it.
    KVOUtils::updateTime(typeTut == TutorialType::TUTORIAL_START ? 1.f : 0.f);
    TutorialGui* tutorial = instance->createTutorialIfNotExist();
    if (!tutorial) {
        // No overlay to show it on: the game goes on as if it had ended.
        if (endTutorialDel) endTutorialDel();
        return;
    }
    // Set before showing, so that the callback is in place however soon the tutorial ends.
    tutorial->endDelegate = std::move(endTutorialDel);
    tutorial->onShowTutorial(int(typeTut));
}

TutorialGui* GameController::createTutorialIfNotExist() {
    if (!tutorialUI) tutorialUI = screen<TutorialGui>();
    return tutorialUI.get();
}

// Only looks at an overlay that exists and does not create one.
bool GameController::isAnyTutorialOpened() const { return isShown(tutorialUI.get()); }

bool GameController::isTutorialOpened(TutorialType type) const {
    // The first test also rules out a null overlay before it is dereferenced.
    return isAnyTutorialOpened() && tutorialUI->currentOpenTutorial == type;
}

void GameController::onGoNextWithTutorial() {
    if (tutorialUI) tutorialUI->onGoNextWithTutorial();
}

// Marks the boss as beaten in the slot, clears the screen and opens the end panel after a short
// delay with time stopped. A repeated call while the panel is up changes nothing on screen.
void GameController::finishAndEndGame() {
    if (GameSaveData* slot = RuvOruz::game()) slot->isBossDead = GameSaveData::BOSS_BEATEN;
    KVOUtils::updateTime(1);
    if (isShown(screen<EndGamePanelActions>())) return;
    hideAllUI();
    if (RuvOruz* facade = RuvOruz::get()) facade->saveAchievements();
    later(this, *this, END_PANEL_DELAY_MS, [](GameController&) {
        EndGamePanelActions* panel = screen<EndGamePanelActions>();
        // Asked again because the panel may have opened during the delay, for instance through a
        // second call.
        if (isShown(panel)) return;
        KVOUtils::updateTime(0);
        if (panel) panel->onShow();
    });
}

// lastLang is the index to use next, not the one in use. With three languages the calls take 0, 1
// and 2; the counter then stands at 3 and the next call wraps it to 0.
void GameController::nextLanguage() {
    const auto& languages = KVOLocalization::languages();
    if (languages.empty()) return;
    if (lastLang >= int(languages.size())) lastLang = 0;
    // Stored before the facade loads the language and requests the save, so both come after the
    // change.
    if (Config* config = RuvOruz::cf()) config->language = languages[std::size_t(lastLang)];
    if (RuvOruz* facade = RuvOruz::get()) {
        facade->loadLanguage();
        facade->requestConfigSave();
    }
    ++lastLang;
}

// Bound by name in describe, so the two must be changed together.
void GameController::onStackUserClicked() {
    if (GameActions* hud = getMainUI()) hud->onShowTeleportScript();
}

void GameController::share(const std::string& toShare, bool /*withImage*/) {
    // The outcome of sharing is ignored.
    GCShare().shareAll(toShare, [](bool) {});
}
