#pragma once

#include "framework/facade/KVOGameConfigFile.h"
#include "framework/facade/KVOMobileServices.h"
#include "framework/settings/KVOInterfaceData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

/// The facade's layer that keeps the framework's own configuration file, loads the language, holds the data
/// bag handed to panels, loads the local translation cache and reacts to the app going to the background and
/// coming back.
class KVOGameServices : public KVOMobileServices {
    MULVER_COMPONENT(KVOGameServices, KVOMobileServices)
public:
    static constexpr const char* configFileName = "gameConfigSave";

    std::string gameSaveName = "Save-Only-Android";
    /// Loaded or made by `loadConfig`; stays empty for a game that keeps its own configuration.
    std::unique_ptr<KVOGameConfigFile> gameConfig;
    KVOData dataGame;
    /// Serialises reads and writes of the framework configuration file.
    std::mutex fileLockThis;

    virtual void updateStatus(const std::string& /*newStatus*/) {}
    void loadOnlineGameState() override {}
    void saveOnlineGameState() override {}
    virtual std::optional<Bytes> getNewOnlineSaveArray() { return getOnlineSave(); }
    /// Every panel asks for it when it hides.
    virtual void requestConfigSave() { saveConfig(); }
    virtual void saveConfig();
    /// True only when there was no file (also when making or writing the new one then failed).
    virtual bool loadConfig();
    virtual void loadLanguage();
    virtual void onGameIsInactive(std::int32_t /*sceneID*/) {}
    /// True lets the time scale return to 1.
    virtual bool onGameIsActive(std::int32_t /*sceneId*/) { return true; }

    /// Reads the enciphered localization cache, when there is one, into `KVOConst::localizableBytes`.
    void checkAndLoadTranslationsFromLocal();

    void onPaused(bool pause) override;

protected:
    /// The throttled connectivity check run on the way back from the background; the facade fills it.
    virtual void checkConnectionOnResume() {}
};
