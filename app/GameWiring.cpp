/*
 * Connects the game's facade, widgets and sound switches to the objects that do the work, such as
 * the ads manager, the scene's controller and the sound factory. `GameWiring` installs the two
 * hook classes and a few callbacks, and the framework then calls into them. Most hooks look up
 * their target anew on each call and hold no pointer to it, so a target that is missing gives a
 * plain answer such as false or an empty string, or no action. The state kept here is the remote
 * configuration's initializer, filled by `fetchRemoteConfig` and read again by
 * `updateTrackingStatus`.
 */
#include "app/GameWiring.h"

#include "framework/audio/KVOSoundSwitches.h"
#include "framework/facade/KVO.h"
#include "framework/gui/KVOGuiSoundHooks.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameActions.h"
#include "game/screens/menu/IntroScriptActions.h"
#include "game/screens/tutorials/TutorialGui.h"
#include "game/state/Config.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySoundManager.h"
#include "game/state/rules/GameServicesLogic.h"
#include "game/world/cells/MineralType.h"
#include "game/world/mulver/InGameController.h"
#include "game/world/mulver/Player.h"
#include "platform/scene/Engine.h"
#include "platform/services/ServicePreferences.h"
#include "services/ads/AdId.h"
#include "services/ads/AdPolicy.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/AdsPrivacyUI.h"
#include "services/ads/KVOAdsMgr.h"
#include "services/analytics/FacadeAnalyticsHub.h"
#include "services/analytics/GameEvents.h"
#include "services/game_services/GenAchievement.h"
#include "services/game_services/GenLeaderboard.h"
#include "services/game_services/KVOGame.h"
#include "services/remote_config/KVOBaseInitializer.h"
#include "services/remote_config/UpdateDialogLink.h"

namespace app {
namespace {

/// The game's facade; none while the facade is another kind (tools, framework tests).
RuvOruz* gameFacade() { return dynamic_cast<RuvOruz*>(KVO::instance()); }

// Borrowed from the facade, which keeps ownership, so callers use the pointer at once and do not
// store it. Null without the game's facade, and also while the facade holds no configuration.
Config* gameConfig() {
    RuvOruz* facade = gameFacade();
    return facade ? facade->configGameOld.get() : nullptr;
}

// Runs `call` before returning, and drops it silently when there is no sound factory. Lambdas
// passed here may therefore capture locals.
template <class Call>
void withSounds(Call call) {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) call(*sounds);
}

} // namespace

GameFacadeHooks::GameFacadeHooks() = default;
// Defined here and not in the header because `initializer_` is a `unique_ptr` to a type the header
// only declares; deleting it needs the full class.
GameFacadeHooks::~GameFacadeHooks() = default;

// Each call replaces the former initializer and its callbacks. The new one is kept after the
// fetch, since `updateTrackingStatus` takes the ad policy from it.
void GameFacadeHooks::fetchRemoteConfig(const std::string& gameName, OpenLink forceUpdate, Action startGame) {
    initializer_ = std::make_unique<KVOBaseInitializer>();
    initializer_->delegateForceNeedGameUpdate = std::move(forceUpdate);
    initializer_->delegateOnStartGame = std::move(startGame);
    // Captures nothing and finds the configuration when it runs, so it holds no pointer that could
    // go stale in the meantime. The accepted version is stored before the save, which is what puts
    // it into the saved configuration.
    initializer_->onVersionAccepted = [](const std::string& gameVersion) {
        if (Config* config = gameConfig()) config->prevGameVersion = gameVersion;
        if (RuvOruz* facade = gameFacade()) facade->saveConfig();
    };
    // Comes last, so that all three callbacks are in place before the initializer can report
    // anything.
    initializer_->onStartInit(gameName);
}

void GameFacadeHooks::updateTrackingStatus() {
    if (KVOAnalytics* analytics = KVOAnalytics::installed())
        analytics->updateTrackingStatus(AdsPrivacyUI::isAdsTrackingAllowed());
    // Stays empty when nothing was fetched yet or the record has no policy; `applyRemoteConfig` is
    // called in that case too, with `nullopt`.
    std::optional<std::string> policy;
    if (initializer_) policy = initializer_->adPolicyJson();
    // The view points into the local `policy`, which lives until the call has returned.
    AdPolicy::applyRemoteConfig(policy ? std::optional<std::string_view>(*policy) : std::nullopt);
}

void GameFacadeHooks::openLink(const std::string& link) { UpdateDialogLink::openStoreLink(link); }

void GameFacadeHooks::trackStart() {
    if (GCAnalytics* analytics = FacadeAnalyticsHub::ofFacade()) analytics->trackStart();
}

void GameFacadeHooks::sendStartEvents() {
    // Needs its name: a named object lives to the end of the function and so spans all three
    // events, while an unnamed one would be gone before the first.
    const platform::ServicePreferences::Hold oneWrite;
    GameEvents::sendEventStartGame();
    GameEvents::sendEventSecondStartGame();
    GameEvents::logDailyGameOpen();
}

void GameFacadeHooks::logSuccessWatchingRewardAds(int adPlacement) {
    GameEvents::logSuccessWatchingRewardAds(adPlacement);
}

bool GameFacadeHooks::isRewardAdsAvailable() {
    AdsMgr* ads = AdsMgr::get();
    return ads && ads->isRewardAdsAvailable();
}

// `done` is answered even without an ads manager: it gets false at once, before this method
// returns, so a caller waiting for the outcome is not left hanging. A caller must be ready for
// that immediate call.
void GameFacadeHooks::showRewardedAds(int adPlacement, std::function<void(bool)> done) {
    AdsMgr* ads = AdsMgr::get();
    if (!ads) {
        if (done) done(false);
        return;
    }
    ads->showRewardedAds(AdId::DefaultRewards, std::move(done), AdsPlacements::toString(adPlacement));
}

void GameFacadeHooks::requestRewardAds() {
    if (AdsMgr* ads = AdsMgr::get()) ads->requestRewardAds();
}

// Without an ads manager `done` runs at once, as if the ad were over, so the flow behind the ad
// goes on. Unlike the rewarded ad, it carries no result.
void GameFacadeHooks::showInterstitialAds(int adPlacement, Action done) {
    AdsMgr* ads = AdsMgr::get();
    if (!ads) {
        if (done) done();
        return;
    }
    ads->showInterstitialAds(AdId::DefaultInterstitial, std::move(done), AdsPlacements::toString(adPlacement));
}

bool GameFacadeHooks::isAdsOpen() { return KVOAdsMgr::isAdsOpen(); }

bool GameFacadeHooks::takeResumeFromAd() { return KVOAdsMgr::takeResumeFromAd(); }

void GameFacadeHooks::showIntro() {
    KVOLogController::logi("Showing the intro");
    if (IntroScriptActions* intro = IntroScriptActions::create()) intro->onShow();
}

bool GameFacadeHooks::hasGameController() { return GameController::get() != nullptr; }

void GameFacadeHooks::pauseGame() {
    if (GameController* controller = GameController::get()) controller->pauseGame();
}

void GameFacadeHooks::needToPauseGame() {
    if (GameController* controller = GameController::get()) controller->needToPauseGame();
}

// False without a player, so callers need not check for a running game scene first.
bool GameFacadeHooks::isDigInProgress() {
    Player* player = InGameController::getPlayer();
    return player && player->isDigInProgress();
}

void GameFacadeHooks::showAction(const std::string& text, ActionTextType type) {
    // The HUD is asked for only while a game controller exists; the same guard stands in the two
    // methods below.
    if (!GameController::get()) return;
    if (GameActions* hud = GameController::getMainUI()) hud->showActionAs(text, type, false);
}

void GameFacadeHooks::playAddingMineralToBackpack() {
    if (!GameController::get()) return;
    if (GameActions* hud = GameController::getMainUI()) hud->playAddingMineralToBackpack();
}

void GameFacadeHooks::showAchievementDialog(int mineralType) {
    if (!GameController::get()) return;
    if (GameActions* hud = GameController::getMainUI()) hud->showAchievementDialog(MineralType(mineralType));
}

// Without a game controller nothing is shown, yet the tutorial is still turned off.
void GameFacadeHooks::offerTutorialOnce(TutorialType type) {
    if (GameController::get()) GameController::showTutorialFor(type, {});
    // Offered once: finished from now on, also when another tutorial kept it from showing.
    TutorialGui::turnOffTutorialFor(int(type));
}

void GameFacadeHooks::turnOffTutorials() { TutorialGui::turnOffTutorial(); }

void GameFacadeHooks::playFoundSomething() {
    withSounds([](FactorySoundManager& s) { s.playFoundSomething(); });
}
void GameFacadeHooks::playFoundNewItem() {
    withSounds([](FactorySoundManager& s) { s.playFoundNewItem(); });
}
void GameFacadeHooks::playItemUnavailable() {
    withSounds([](FactorySoundManager& s) { s.playItemUnavailable(); });
}
void GameFacadeHooks::playHits() {
    withSounds([](FactorySoundManager& s) { s.playHits(); });
}

// Fills two places: the facade's own lists and the static id lists of `KVOMobileServices`. Without
// the game's facade neither is touched.
void GameFacadeHooks::registerGameServiceIds() {
    RuvOruz* facade = gameFacade();
    if (!facade) return;
    for (const auto& [index, id] : KVOGame::ACHIEVEMENTS_LIST()) facade->addAchievement(id);
    facade->addLeaderboard(KVOGame::LEADERBOARD_SCORE());
    const bool iOS = KVOUtils::isiOS();
    // Both tables are kept in named locals because the spans passed to `platformIds` only view
    // them; the data must outlive those calls.
    const auto leaderboards = GenLeaderboard::leaderboardList();
    const auto achievements = GenAchievement::achievementList();
    const auto leaderboardIds = GameServicesLogic::platformIds(std::span(leaderboards), iOS);
    const auto achievementIds = GameServicesLogic::platformIds(std::span(achievements), iOS);
    // Builds a new list from the range and replaces the old one, so a second call does not pile up
    // duplicates in these static lists.
    KVOMobileServices::leaderboardIds = {leaderboardIds.begin(), leaderboardIds.end()};
    KVOMobileServices::achievementIds = {achievementIds.begin(), achievementIds.end()};
    KVOMobileServices::mainLeaderboardId = KVOGame::LEADERBOARD_SCORE();
}

// A number that matches none of the four types passes the switch and gives an empty id. The switch
// has no default, which lets a compiler warn when a new type is not handled.
std::string GameFacadeHooks::leaderboardId(int leaderboardType) {
    switch (LeaderboardType(leaderboardType)) {
    case LeaderboardType::TYPE_HEIGHT: return KVOGame::LEADERBOARD_HEIGHT();
    case LeaderboardType::TYPE_MONEY: return KVOGame::LEADERBOARD_MONEY();
    case LeaderboardType::TYPE_SCORE: return KVOGame::LEADERBOARD_SCORE();
    case LeaderboardType::TYPE_DIAMOND: return KVOGame::LEADERBOARD_DIAMOND();
    }
    return {};
}

// An index without an achievement gives an empty string, not an error.
std::string GameFacadeHooks::wikiAchievementId(int wikiIndex) {
    return KVOGame::achievementFor(wikiIndex).value_or(std::string());
}

std::string GameFacadeHooks::controlsText(const std::string& key) { return KVOLocalization::Get(key); }

// Without a configuration the sound counts as off; `setSound` then drops the new value.
bool GameWidgetHooks::isSound() const {
    const Config* config = gameConfig();
    return config && config->isSound;
}

// Changes the value in memory only; `saveConfig` is the separate step that stores it.
void GameWidgetHooks::setSound(bool on) {
    if (Config* config = gameConfig()) config->isSound = on;
}

bool GameWidgetHooks::isMusic() const {
    const Config* config = gameConfig();
    return config && config->isMusic;
}

void GameWidgetHooks::setMusic(bool on) {
    if (Config* config = gameConfig()) config->isMusic = on;
}

// Falls back to "English" both without a configuration and while no language has been chosen.
std::string GameWidgetHooks::language() const {
    const Config* config = gameConfig();
    return config && config->language ? *config->language : std::string("English");
}

void GameWidgetHooks::updateLanguage(const std::string& language) {
    RuvOruz* facade = gameFacade();
    Config* config = gameConfig();
    if (!facade || !config) return;
    // Has to precede `loadLanguage`, which takes no argument and so cannot be told the choice
    // directly. Saving follows, so the new language is part of what is written.
    config->language = language;
    facade->loadLanguage();
    facade->saveConfig();
}

void GameWidgetHooks::saveConfig() {
    if (RuvOruz* facade = gameFacade()) facade->saveConfig();
}

void GameWidgetHooks::updateMusic(int sceneBuildIndex) {
    withSounds([sceneBuildIndex](FactorySoundManager& s) { s.updateMusic(sceneBuildIndex); });
}

void GameWidgetHooks::stopMusic() {
    withSounds([](FactorySoundManager& s) { s.stopMusic(); });
}

void GameWidgetHooks::stopAllSounds() {
    withSounds([](FactorySoundManager& s) { s.stopAllSounds(); });
}

std::string GameWidgetHooks::uniqueId() const { return KVOUtils::getUniqueID(); }

// All checks come before the first change, so a refused call leaves the current slot and game data
// alone. Worlds run from 0 to 2 and slots count from 1.
bool startNewGame(int world, int slot) {
    RuvOruz* facade = gameFacade();
    if (!facade || world < 0 || world > 2 || slot < 1) return false;
    // The slot and the fresh game data are set before `restartGame`, which is given only the
    // world.
    facade->activeSaveSlot = slot;
    facade->newGameData = std::make_unique<GameSaveData>();
    facade->restartGame(world);
    // The worlds' scenes follow each other from index 2: world 0 loads scene 2 and world 2 loads
    // scene 4.
    KVO::onLoadScene(world + 2, true);
    return true;
}

// The cell is passed on without a range check here. True means that the move was requested; it
// does not depend on whether an `InGameController` was there to start the players.
bool teleportMulver(int column, int row) {
    GameController* controller = GameController::get();
    if (!controller || !controller->getPlayer()) return false;
    controller->forceRepositionWorldForPlayerToField(column, row);
    if (InGameController* players = InGameController::get()) players->startPlayers();
    return true;
}

// Installs process-wide hooks, so two of these objects alive at once would overwrite each other,
// and the first to go would clear them for both.
GameWiring::GameWiring(std::shared_ptr<platform::FileSystem> saveFiles) {
    RuvOruz::setSaveFileSystem(std::move(saveFiles));
    RuvOruz::installHooks(std::make_shared<GameFacadeHooks>());
    // Hands out the address of a member, so this object must stay where it is while installed;
    // that is why it cannot be copied.
    KVOWidgetHooks::install(&widgetHooks_);
    // Reads the configuration on every query, so a switch changed in the settings counts from the
    // next sound on. `nullopt` says that there is no configuration to ask.
    KVOSoundSwitches::setReader([]() -> std::optional<KVOSoundSwitches> {
        const Config* config = gameConfig();
        if (!config) return std::nullopt;
        return KVOSoundSwitches{config->isSound, config->isMusic};
    });
    KVOGuiSoundHooks::playClickButton = [] { withSounds([](FactorySoundManager& s) { s.playClickButton(); }); };
    KVOGuiSoundHooks::playChangeTab = [] { withSounds([](FactorySoundManager& s) { s.playChangeTab(); }); };
}

// Undoes the constructor's steps in reverse order. The body runs before the members are destroyed,
// so the widgets' pointer is cleared while `widgetHooks_` still exists.
GameWiring::~GameWiring() {
    KVOGuiSoundHooks::playChangeTab = {};
    KVOGuiSoundHooks::playClickButton = {};
    KVOSoundSwitches::setReader({});
    KVOWidgetHooks::install(nullptr);
    RuvOruz::installHooks(nullptr);
    RuvOruz::setSaveFileSystem(nullptr);
}

} // namespace app
