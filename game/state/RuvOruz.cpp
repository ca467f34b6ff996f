/*
 * Runs the facade's start-up, session and background handling, and gives the rest of the game its
 * way to the hooks, the slot state, the configuration and the save files. After waking, `gameInit`
 * asks the hooks for the remote configuration and either shows an update dialog or goes on to the
 * start callback. Going to the background stores the current minute, from which the return
 * measures the time away. The hooks and the installed file system belong to the process, not to
 * one facade.
 */
#include "game/state/RuvOruz.h"

#include "framework/files/KVOFilesUtils.h"
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVOButton.h"
#include "framework/gui/KVODialogBase.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/OtherSettingsFile.h"
#include "game/state/RuvOruzHooks.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveHost.h"
#include "game/state/saves/SaveStore.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PosixFileSystem.h"
#include "services/ads/AdvertiseUtils.h"

MULVER_REGISTER_COMPONENT(RuvOruz)

namespace {

// A function-local static is made at its first use, so installing hooks does not depend on the
// initialisation order of other statics.
std::shared_ptr<RuvOruzHooks>& installedHooks() {
    static std::shared_ptr<RuvOruzHooks> hooks;
    return hooks;
}

std::shared_ptr<platform::FileSystem>& installedSaveFiles() {
    static std::shared_ptr<platform::FileSystem> files;
    return files;
}

} // namespace

/// The save store and the game's entry to it over the data folder; without a data folder nothing is written.
struct RuvOruz::SaveFiles final : SaveHost {
    std::string folder;
    /// The file system installed when these were made; another one installed since makes them anew.
    std::shared_ptr<platform::FileSystem> installed = installedSaveFiles();
    std::shared_ptr<platform::FileSystem> fileSystem;
    std::shared_ptr<const platform::Clock> clock = KVOUtils::clock();
    platform::RandomGuidSource guids;
    // The store and the entry are built from the members above, so they come last: members are
    // destroyed in reverse order, and these two go first.
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<MulverUtils> utils;

    explicit SaveFiles(std::string dataFolder) : folder(std::move(dataFolder)) {
        // Without a folder both pointers stay null, and `saveUtils` returns null.
        if (folder.empty()) return;
        fileSystem = installed;
        if (!fileSystem) fileSystem = std::make_shared<platform::PosixFileSystem>();
        store = std::make_unique<SaveStore>(*fileSystem, *clock, guids);
        utils = std::make_unique<MulverUtils>(*fileSystem, *store, *this, folder);
    }

    bool canShowAccessDeniedDialog() override {
        // Asks under the id that `countAccessDeniedDialog` counts up; the two must keep using the
        // same one.
        return AdvertiseUtils::canShowAdsFor(AdvertiseUtils::ERROR_UnauthorizedAccessException);
    }
    void countAccessDeniedDialog() override {
        AdvertiseUtils::incrementAdsFor(AdvertiseUtils::ERROR_UnauthorizedAccessException);
    }
    void showOKDialog(const std::string& text, const std::string& title) override {
        DialogUtils::showOKDialog(text, title, {});
    }
};

RuvOruz::RuvOruz() {
    // The settings' language dialog is made by its name alone, as the framework's dialogs are.
    templatePaths.emplace_back("NEWUI/LanguageDialogUI");
}
// Defined here because the header only declares `SaveFiles`, `Config` and `GameSaveData`, and
// their owning pointers need the full types to delete them.
RuvOruz::~RuvOruz() = default;

void RuvOruz::installHooks(std::shared_ptr<RuvOruzHooks> hooks) { installedHooks() = std::move(hooks); }

// Never null: without installed hooks the shared do-nothing object answers, so callers need no
// check.
RuvOruzHooks& RuvOruz::hooks() {
    static RuvOruzHooks none;
    auto& installed = installedHooks();
    return installed ? *installed : none;
}

void RuvOruz::setSaveFileSystem(std::shared_ptr<platform::FileSystem> files) {
    installedSaveFiles() = std::move(files);
}

RuvOruz::SaveFiles& RuvOruz::files() {
    // Made on first use and again when the data folder or the installed file system has changed.
    // Remaking destroys the old store and entry, so a pointer from `saveUtils` must not be kept
    // across calls.
    if (!saveFiles || saveFiles->folder != KVOConst::gameSavePath || saveFiles->installed != installedSaveFiles())
        saveFiles = std::make_unique<SaveFiles>(KVOConst::gameSavePath);
    return *saveFiles;
}

MulverUtils* RuvOruz::saveUtils() { return files().utils.get(); }

// No facade gives null, which callers must expect; a facade of another class is a programming
// error and throws.
RuvOruz* RuvOruz::get() {
    KVO* facade = KVO::instance();
    if (!facade) return nullptr;
    auto* game = dynamic_cast<RuvOruz*>(facade);
    if (!game) throw std::logic_error("the facade is not the game's");
    return game;
}

GameSaveData* RuvOruz::game() {
    RuvOruz* facade = get();
    if (!facade) return nullptr;
    if (!facade->newGameData) facade->newGameData = std::make_unique<GameSaveData>();
    return facade->newGameData.get();
}

Config* RuvOruz::cf() {
    RuvOruz* facade = get();
    return facade ? facade->configGameOld.get() : nullptr;
}

// Whole seconds, cut off rather than rounded: 1,999 ms gives 1.
std::int64_t RuvOruz::getTime() { return KVOUtils::clock()->utcNowMs() / 1000; }

float RuvOruz::unscaledNow() const {
    return platform::Engine::exists() ? platform::Engine::current().time().unscaledTime : 0.f;
}

// Build indexes 0 and 1 count as the menu, and so does running without an engine.
bool RuvOruz::isMainMenu() {
    return !platform::Engine::exists() || platform::Engine::current().activeScene().buildIndex() < 2;
}

void RuvOruz::onAwake() {
    currentSessionStart = KVOUtils::getTimeInSecondsAsInt();
    // The console logger and the display settings belong to the platform shell; the game's own steps follow.
    getCountry();
    loadOtherSettings();
    resetDeathCounterForToday();
    KVOFilesUtils::createNewLogFile();
    updateTimeStats();
}

void RuvOruz::loadOtherSettings() {
    // Without a data folder (tools, world tests) the settings live in memory only.
    if (KVOConst::gameSavePath.empty()) {
        otherSet.emplace(getTime());
        return;
    }
    if (auto stored = OtherSettingsFile::load()) {
        otherSet = *stored;
        return;
    }
    // Nothing could be loaded: start from the current time and write it at once, so that the next
    // start finds a file.
    otherSet.emplace(getTime());
    OtherSettingsFile file;
    file.save(*otherSet);
}

void RuvOruz::resetDeathCounterForToday() {
    const std::int32_t today = KVOUtils::getTodaysDay();
    // The counter is restarted at most once per stored day; the counter and its day are then saved
    // together.
    if (settingsGet("userDeathTodayDay", 1) == today) return;
    KVOPrefs::store().setInt("userDeathToday", 1);
    KVOPrefs::store().setInt("userDeathTodayDay", today);
    KVOPrefs::save();
}

void RuvOruz::updateTimeStats() { settingsSave("time_LastGameOpen", KVOUtils::getTimeInMinutesAsInt()); }

void RuvOruz::gameInit(Action delegateStart) {
    // The fetch may answer after the facade is gone, so the update callback checks this reference
    // before it builds the dialog.
    auto self = platform::Ref<RuvOruz>(this);
    hooks().fetchRemoteConfig(
        gameName,
        [self](const std::string& storeLink) {
            if (!self) return;
            auto* dialog = KVO::create<TulvoDialogPanel>("", "DialogUpdateGame");
            if (!dialog) return;
            if (dialog->btnOK)
                if (auto* ok = dialog->btnOK->get<KVOButton>())
                    ok->addOnClickDelegate([storeLink] { hooks().openLink(storeLink); });
            dialog->onShow();
        },
        [delegateStart = std::move(delegateStart)] {
            hooks().updateTrackingStatus();
            i("Start the game!!");
            if (delegateStart) delegateStart();
        });
}

void RuvOruz::startGame() {
    KVOUtils::printFullInfo();
    hooks().trackStart();
    stopLoadingScreen();
    // The first open ends with the intro: neither the scene load nor the start events below happen
    // then.
    if (KVOConst::isFirstOpen) {
        hooks().showIntro();
        return;
    }
    onLoadScene(1, true);
    hooks().sendStartEvents();
}

void RuvOruz::loadLanguage() {
    try {
        Config* config = cf();
        if (!config) return;
        // The default is put into the configuration itself, so later readers see the same
        // language.
        if (!config->language) config->language = "English";
        KVOLocalization::Set(*config->language);
        if (KVOFontMgr* fonts = KVOFontMgr::mgr()) fonts->forceNotifyRefreshFont();
    } catch (const std::exception& error) { KVOLogController::logexc(error, std::nullopt); }
}

void RuvOruz::onGameIsInactive(std::int32_t sceneID) {
    try {
        KVOFilesUtils::attachToLog("I: Going to the background", true);
        if (sceneID > 1 && hooks().hasGameController()) {
            // A scale of 0 means the game was already standing still before the background, so it
            // is not paused again; it is saved either way.
            if (timeScaleBeforeBackground > 0) hooks().pauseGame();
            saveBeforeBackground();
        }
    } catch (const std::exception& error) { exc(error, "Error in onGameIsInactive"); }
    // Outside the `try`, so the minute is stored even when pausing or saving threw.
    settingsSave("session_time", KVOUtils::getTimeInMinutesAsInt());
}

bool RuvOruz::onGameIsActive(std::int32_t sceneId) {
    KVOFilesUtils::attachToLog("I: Going from background", true);
    const std::int32_t now = KVOUtils::getTimeInMinutesAsInt();
    // With no stored minute the default is `now`, which gives 0 minutes away. Left at minute 1000,
    // a return at 1030 gives 30 and keeps the session; at 1031 it gives 31 and starts a new one.
    const std::int32_t minutesAway = now - settingsGet("session_time", now);
    i("Time from last session: " + std::to_string(minutesAway));
    if (minutesAway > SESSION_GAP_MINUTES) onStartedNewSession(sceneId);
    if (sceneId < 2 || !hooks().hasGameController()) return true;
    // The ad flag is taken only in a game scene, and taking it clears it: a return from an ad
    // shows no pause panel, the next return does.
    if (!hooks().takeResumeFromAd()) hooks().needToPauseGame();
    return false;
}

void RuvOruz::onStartedNewSession(std::int32_t /*sceneId*/) {
    KVOConst::isFirstOpen = false;
    currentSessionStart = KVOUtils::getTimeInSecondsAsInt();
}

void RuvOruz::onPaused(bool pause) {
    // The framework stops time before it tells the game: a running game scene is known by the scale it had.
    if (pause && platform::Engine::exists()) timeScaleBeforeBackground = platform::Engine::current().time().timeScale;
    KVO::onPaused(pause);
}

// A failed save is caught and logged so that the framework's own quitting still runs.
void RuvOruz::onQuitting() {
    // The background event has saved a game scene already; what is still pending (a closed panel in the main
    // menu, say) is written now, before the process ends.
    try {
        if (saveSchedule.hasUnsavedChanges()) saveEvenInBackground();
    } catch (const std::exception& error) { exc(error, "Error in the save at quit"); }
    KVO::onQuitting();
}

void RuvOruz::grantFirstOpenDiamonds(std::int32_t diamonds) {
    // Sets the balance instead of adding to it, leaves the total alone and requests no save.
    if (Config* config = cf()) config->activeCoins = diamonds;
}

void RuvOruz::turnOffTutorial() { hooks().turnOffTutorials(); }

// Creates an empty id when there is none. The pointer leads into the configuration, which a slot
// load replaces, so use it at once and do not store it.
std::string* RuvOruz::configUserId() {
    Config* config = cf();
    return config ? &ensure(config->userID) : nullptr;
}

void RuvOruz::markAdsRemoved() {
    // Changes the configuration in memory only; writing it is left to the caller.
    if (Config* config = cf()) config->isFullVersionBought = true;
}
