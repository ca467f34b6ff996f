/*
 * Loads, creates and saves the framework configuration under one lock, applies its language, fills
 * the translation cache and stops or restarts time as the app leaves and returns. loadLanguage
 * does nothing until gameConfig exists, so it belongs after loadConfig. Exceptions are caught in
 * each of these steps and do not reach the caller.
 */
#include "framework/facade/KVOGameServices.h"

#include "framework/files/KVOCipherSettings.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "framework/utils/KVOUtils.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Aes128.h"

MULVER_REGISTER_COMPONENT(KVOGameServices)

namespace {

std::int32_t activeSceneNumber() { return platform::Engine::current().activeScene().buildIndex(); }

} // namespace

void KVOGameServices::saveConfig() {
    // The mutex is not recursive, so code holding it must not call saveConfig; loadConfig writes
    // its new file directly for that reason.
    std::lock_guard guard(fileLockThis);
    try {
        if (!gameConfig) gameConfig = std::make_unique<KVOGameConfigFile>();
        gameConfig->incSync();
        KVOFilesUtils::Save(*gameConfig, configFileName, "");
    } catch (...) {
        KVOLogController::loge("Error while saving config");
        KVOLogController::logexc(std::current_exception(), std::nullopt);
    }
}

bool KVOGameServices::loadConfig() {
    std::lock_guard guard(fileLockThis);
    bool created = false;
    try {
        if (auto loaded = KVOFilesUtils::Load<KVOGameConfigFile>(configFileName, "")) {
            gameConfig = std::make_unique<KVOGameConfigFile>(std::move(*loaded));
            return false;
        }
        // An unreadable file is not replaced here, and false tells the caller that this is no
        // first run.
        if (KVOFilesUtils::ExistSave(configFileName, "")) return false; // there, but unreadable
        i("Creating game config file");
        created = true;
        // Moved into gameConfig only once it has its userID, so a throw before that leaves the
        // member as it was.
        auto fresh = std::make_unique<KVOGameConfigFile>();
        fresh->userID = KVOUtils::getUniqueID();
        gameConfig = std::move(fresh);
        KVOFilesUtils::Save(*gameConfig, configFileName, "");
    } catch (...) {
        KVOLogController::loge("loadConfig - Error while loading config");
        KVOLogController::logexc(std::current_exception(), std::nullopt);
    }
    return created;
}

void KVOGameServices::loadLanguage() {
    try {
        if (!gameConfig) return;
        // The default goes into the record itself, so the next save stores it too.
        if (gameConfig->language.empty()) gameConfig->language = "English";
        KVOLocalization::Set(gameConfig->language);
        // Fonts are refreshed after the language is set, so that listeners see the new one.
        if (KVOFontMgr* fonts = KVOFontMgr::mgr()) fonts->forceNotifyRefreshFont();
    } catch (...) { KVOLogController::logexc(std::current_exception(), std::nullopt); }
}

void KVOGameServices::checkAndLoadTranslationsFromLocal() {
    static constexpr const char* cacheName = "Localization - Localization";
    static constexpr const char* cacheFolder = "data/";
    if (!KVOFilesUtils::ExistSave(cacheName, cacheFolder)) return;
    auto bytes = KVOFilesUtils::LoadFastBinary(cacheName, cacheFolder);
    if (!bytes) return;
    try {
        const KVOCipherSettings& settings = KVOCipherSettings::current();
        platform::Aes128 cipher(settings.keyText, settings.localizationCacheVector);
        // When decryption gives nothing, localizableBytes keeps its earlier content.
        if (auto plain = cipher.decrypt(*bytes)) KVOConst::localizableBytes = std::move(*plain);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "checkAndLoadTranslationsFromLocal"); }
}

void KVOGameServices::onPaused(bool pause) {
    // A failure ends this branch quietly: the app must get to the background or back whatever happens.
    try {
        if (pause) {
            KVOConst::isInBackground = true;
            // Time stops before the hook runs, so the game's own handler already sees it stopped.
            KVOUtils::updateTime(0);
            onGameIsInactive(activeSceneNumber());
        } else {
            KVOConst::isInBackground = false;
            checkConnectionOnResume();
            // When the hook answers false, time stays stopped and the game has to restart it
            // itself.
            if (onGameIsActive(activeSceneNumber())) KVOUtils::updateTime(1);
        }
    } catch (...) {}
}
