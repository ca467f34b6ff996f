/*
 * Gives the in-game screens one object through which they reach the game controller, the player,
 * the map, the ads, the purchases and the other dialogs. get() hands out the installed object or a
 * built-in default, and almost every method looks its target up afresh at each call, so nothing
 * found is kept between calls. When a target does not exist, commands do nothing and queries
 * answer with a neutral value such as false, 0 or an empty string. Methods that open a screen with
 * a callback still report back when the screen cannot be made, so a caller that paused the game
 * can rely on the callback to resume it.
 */
#include "game/screens/hud/GameScreenServices.h"

#include "framework/facade/KVO.h"
#include "framework/localization/KVOLoc.h"
#include "framework/net/KVODataRequestUtils.h"
#include "game/screens/menu/InfoDialogAction.h"
#include "game/screens/menu/PanelMultipleSaveLoadActions.h"
#include "game/screens/rewards/RewardAchieveGUI.h"
#include "game/screens/shops/AskIAPAction.h"
#include "game/screens/shops/MissionsButtonScript.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/UserPanelActions.h"
#include "game/screens/store/ShopIAPAction.h"
#include "game/screens/store/SpecialOfferDialogGUI.h"
#include "game/screens/store/SpecialPackDialog.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/GameController.h"
#include "game/state/RuvOruz.h"
#include "game/state/TutorialType.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/media/FactorySpriteManager.h"
#include "game/world/bases/BuildBaseScript.h"
#include "game/world/boss/BossController.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/hazards/GUtils.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/MulverInputManager.h"
#include "game/world/mulver/Player.h"
#include "game/world/preview/MapWorld.h"
#include "services/ads/AdsMgr.h"

#include <utility>

namespace {

// The holder is created on first use, so install() and get() work in any order at startup. It is
// returned by reference because install() assigns through it.
std::shared_ptr<GameScreenServices>& installed() {
    static std::shared_ptr<GameScreenServices> services;
    return services;
}

/// The panel's answer runs `closed` once; a panel that could not be made answers at once.
void answerOnClose(KVOGuiPanelInterface* panel, GameScreenServices::Action closed) {
    // A missing panel counts as closed at once, so the callback may run before the opening method
    // returns. Callers must have finished their own preparation, such as pausing, before they open
    // a screen.
    if (!panel) {
        if (closed) closed();
        return;
    }
    // The button that closed the panel is ignored: every answer leads to the same callback. An
    // empty callback is allowed and skipped.
    panel->setDelegate([closed = std::move(closed)](int, KVODialogButtonType) {
        if (closed) closed();
    });
}

Player* mulver() { return InGameController::getPlayer(); }

} // namespace

// The installed object wins; with none, the function-local default serves. Look the services up at
// each use instead of storing the reference, since a later install() can destroy the object behind
// it.
GameScreenServices& GameScreenServices::get() {
    static GameScreenServices fallback;
    auto& services = installed();
    return services ? *services : fallback;
}

// Passing null brings the default back, as get() tests the pointer on each call.
void GameScreenServices::install(std::shared_ptr<GameScreenServices> services) { installed() = std::move(services); }

void GameScreenServices::pauseGame() {
    if (auto* controller = GameController::instance) controller->pauseGame();
}

void GameScreenServices::resumeGame() {
    if (auto* controller = GameController::instance) controller->resumeGame();
}

bool GameScreenServices::isGameRunning() { return GameController::mainGS == GameLiveStatus::Run; }

bool GameScreenServices::isAnyTutorialOpened() {
    return GameController::instance && GameController::instance->isAnyTutorialOpened();
}

// Both calls must name the same tutorial type, so that the tutorial being shown is the one turned
// off.
void GameScreenServices::offerLowFuelTutorial() {
    GameController::showTutorialFor(TutorialType::TUTORIAL_LOW_FUEL, {});
    TutorialGui::turnOffTutorialFor(int(TutorialType::TUTORIAL_LOW_FUEL));
}

// The number is cast without a range check, so the caller must pass a valid MissionType value.
bool GameScreenServices::canCloseMission(int missionType) {
    return MissionsButtonScript::canCloseTaskChecker(nullptr, MissionType(missionType));
}

// Without a controller both coordinates are 9999998, not zero as in mulverPosition(), and the
// distance label is left untouched.
platform::Vec2 GameScreenServices::nearestBaseToBuild(platform::Label* tvDistance) {
    return GameController::instance ? GameController::instance->getNearestBaseToBuild(tvDistance)
                                    : platform::Vec2{9999998, 9999998};
}

platform::Vec2 GameScreenServices::nearestBuiltBase(platform::Label* tvDistance) {
    return GameController::instance ? GameController::instance->getNearestBuildedBase(tvDistance)
                                    : platform::Vec2{9999998, 9999998};
}

// Any nonzero isFreeLife means a free life: 1 and 2 both pass true, 0 passes false.
void GameScreenServices::buyNewLife(int isFreeLife, float posX, float posY) {
    if (auto* controller = GameController::instance) controller->buyNewLifeForMulvi(isFreeLife != 0, posX, posY);
}

void GameScreenServices::restartBoss() {
    auto* boss = GameController::getBossCtr();
    if (!boss) return;
    // The boss object is activated first, so the restart runs on an active object even if it had
    // been switched off.
    boss->object().setActive(true);
    boss->restartBoss();
}

void GameScreenServices::setArrowsVisible(bool visible) {
    if (auto* arrows = MulverInputManager::input()) arrows->setVisibility(visible);
}

void GameScreenServices::hideArrowsOnly() {
    if (auto* arrows = MulverInputManager::input()) arrows->onlyHide();
}

void GameScreenServices::releaseArrows() {
    if (auto* arrows = MulverInputManager::input()) arrows->reset();
}

bool GameScreenServices::hasMulver() { return mulver() != nullptr; }
platform::SceneObject* GameScreenServices::mulverObject() { return mulver() ? &mulver()->object() : nullptr; }
bool GameScreenServices::mulverBusy() { return mulver() && mulver()->userIsBusy(); }
bool GameScreenServices::mulverMoving() { return mulver() && mulver()->userIsMoving(); }
// No player also gives 0, for both field coordinates, so ask hasMulver() first where that
// difference matters.
int GameScreenServices::mulverFieldX() { return mulver() ? mulver()->getPlayerFieldX() : 0; }
int GameScreenServices::mulverFieldY() { return mulver() ? mulver()->getPlayerFieldY() : 0; }

platform::Vec2 GameScreenServices::mulverPosition() {
    auto* player = mulver();
    return player ? platform::Vec2{player->getPlayerPosX(), player->getPlayerPosY()} : platform::Vec2{};
}

int GameScreenServices::cellAt(int x, int y) { return int(GameWorldHelper::getWorld(x, y)); }
void GameScreenServices::destroyNearPlayer(int bombSize) { GUtils::destroyNearPlayer(bombSize); }
bool GameScreenServices::useWoodenHolder(int fieldX, int fieldY) { return GUtils::useWoodenHolder(fieldX, fieldY); }
// Tests the same condition teleportTo() depends on: when this is false, teleportTo() silently does
// nothing.
bool GameScreenServices::canTeleport() { return InGameController::get() != nullptr; }
void GameScreenServices::teleportTo(float x, float y) {
    if (auto* scene = InGameController::get()) scene->teleportPlayerToCoordinates(x, y);
}
void GameScreenServices::restartAfterDeath() {
    if (auto* scene = InGameController::get()) scene->restartPlayerAfterDeath();
}

void GameScreenServices::setTileGridVisible(bool visible) {
    if (auto* grid = InGameController::getGameWorld()) grid->object().setActive(visible);
}

std::int64_t GameScreenServices::baseDiamondCost(BuildBaseScript& site) { return site.getDiamondCost(); }
std::int64_t GameScreenServices::baseMoneyCost(BuildBaseScript& site) { return site.getMoneyCost(); }
bool GameScreenServices::baseHasEnoughDiamonds(BuildBaseScript& site) { return site.hasEnoughDiamonds(); }
bool GameScreenServices::buildBase(BuildBaseScript& site) { return site.buildBase(); }

void GameScreenServices::enableMapPreview() {
    if (auto* map = MapWorld::get()) map->enableMapPreview();
}

void GameScreenServices::disableMapPreview() {
    if (auto* map = MapWorld::get()) map->disableMapPreview();
}

void GameScreenServices::mapShowPlayer() {
    if (auto* map = MapWorld::get()) map->onShowPlayer();
}

int GameScreenServices::mapDeep() { return MapWorld::get() ? MapWorld::get()->getDeep() : 0; }

void GameScreenServices::openShop(Action closed) {
    auto* shop = PanelMyShoopsActions::create();
    // The callback is attached before onShow(), so a close that happens during the show is still
    // reported. The other openers built on answerOnClose() keep this order.
    answerOnClose(shop, std::move(closed));
    if (shop) shop->onShow();
}

void GameScreenServices::openUserPanel(int tab, Action closed) {
    auto* panel = UserPanelActions::create();
    answerOnClose(panel, std::move(closed));
    if (!panel) return;
    panel->onShow();
    // A negative tab, such as -1, leaves the tab as onShow() set it; 0 and above are opened
    // explicitly, after the show.
    if (tab >= 0) panel->openTab(tab);
}

void GameScreenServices::openDiamondShop(Action closed) {
    auto* shop = ShopIAPAction::create();
    answerOnClose(shop, std::move(closed));
    if (shop) shop->onShow();
}

// Takes no callback, so the caller is not told when this dialog closes or that it could not be
// made.
void GameScreenServices::openRefill(int coinSpendType) {
    if (auto* refill = AskIAPAction::create()) refill->onShowAs(CoinSpendType(coinSpendType));
}

void GameScreenServices::openSpecialPack(int packIndex, Action closed) {
    auto* dialog = SpecialPackDialog::create();
    answerOnClose(dialog, std::move(closed));
    if (dialog) dialog->onShowAs(packIndex);
}

void GameScreenServices::openSpecialOffer(Action closed) {
    auto* dialog = SpecialOfferDialogGUI::create();
    // A purchase closes the offer just after the gift it bought is shown: the game goes on once that is closed.
    answerOnClose(dialog, [closed = std::move(closed)]() mutable {
        // With a gift on screen, the offer's close only passes the callback on to the gift panel,
        // and the gift's close runs it. Without one, it runs right here.
        KVOGuiPanelInterface* gift = KVO::findUI("RewardAchieveGUI");
        // The panel may exist but be hidden; waiting on a hidden one would hold the callback back,
        // hence the check that it is active.
        if (gift && gift->object().activeInHierarchy()) {
            // The callback is moved out, which is why the lambda is mutable, and the return below
            // keeps it from being used twice.
            answerOnClose(gift, std::move(closed));
            return;
        }
        if (closed) closed();
    });
    if (dialog) dialog->onShow();
}

void GameScreenServices::openLoadList(Action cancelled) {
    auto* list = PanelMultipleSaveLoadActions::create();
    // A list that cannot be made is treated as cancelled, so the caller still gets its answer.
    if (!list) {
        if (cancelled) cancelled();
        return;
    }
    list->onShowAs();
    // This screen reports through its own cancel field, not through the delegate that
    // answerOnClose() sets.
    list->canceledLoadingSavingDel = std::move(cancelled);
}

void GameScreenServices::showInfo(const std::string& messageKey, const std::string& titleKey,
                                  const std::string& sprite) {
    // The message and the title are localization keys, translated here; the sprite name is passed
    // on unchanged.
    if (auto* info = InfoDialogAction::create()) info->onShowAs(KVOLoc::Get(messageKey), KVOLoc::Get(titleKey), sprite);
}

void GameScreenServices::showReward(const std::string& label, const GlobalRewardItems& reward, Action closed) {
    auto* panel = RewardAchieveGUI::create();
    answerOnClose(panel, std::move(closed));
    if (panel) panel->onShowWithItem(label, reward, false);
}

bool GameScreenServices::isRewardAdAvailable() {
    auto* ads = AdsMgr::get();
    return ads && ads->isRewardAdAvailable(50);
}

void GameScreenServices::addRewardedListener(RewardAdsInterface* listener) {
    if (auto* ads = AdsMgr::get()) ads->addRewardedListener(listener);
}

bool GameScreenServices::isProductBought(const std::string& productId) {
    auto* facade = RuvOruz::get();
    return facade && facade->isProductBought(productId);
}

// With no facade the purchase is reported as failed straight away, before this method returns;
// otherwise the facade receives the callback.
void GameScreenServices::purchase(const std::string& productId, std::function<void(bool)> done) {
    if (auto* facade = RuvOruz::get())
        facade->onPurchaseItem(productId, std::move(done));
    else if (done)
        done(false);
}

void GameScreenServices::checkInternetConnection() { KVODataRequestUtils::checkInternetConnection(); }

std::string GameScreenServices::actionSprite(int actionType) {
    // The factory's item names are atlas names that no sprite of ours carries; the item pictures are these.
    return ShopSprites::action(actionType);
}

// Returns the sprite's name, not the sprite; an empty name means there is no sprite factory.
std::string GameScreenServices::mineralSprite(int mineralType) {
    auto* sprites = FactorySpriteManager::factory();
    return sprites ? sprites->getMineral(MineralType(mineralType)).name : std::string();
}

std::string GameScreenServices::missionBoardSprite() {
    auto* sprites = FactorySpriteManager::factory();
    return sprites ? sprites->boardIcoTexture.name : std::string();
}

void GameScreenServices::playLowFuel() {
    if (auto* sounds = FactorySoundManager::factory()) sounds->playLowFuel();
}

void GameScreenServices::playBtnBack() {
    if (auto* sounds = FactorySoundManager::factory()) sounds->playBtnBack();
}
