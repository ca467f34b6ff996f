#pragma once

#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "game/state/RuvOruzHooks.h"

#include <memory>

class KVOBaseInitializer;

namespace platform {
class FileSystem;
}

namespace app {

/// What the game facade asks of the parts built beside it, answered by the real ones: the remote configuration,
/// the ads manager, the analytics events, the game scene's controller and HUD, the tutorials, the sound factory
/// and the game-service id tables.
class GameFacadeHooks : public RuvOruzHooks {
public:
    GameFacadeHooks();
    ~GameFacadeHooks() override;

    void fetchRemoteConfig(const std::string& gameName, OpenLink forceUpdate, Action startGame) override;
    void updateTrackingStatus() override;
    void openLink(const std::string& link) override;

    void trackStart() override;
    void sendStartEvents() override;
    void logSuccessWatchingRewardAds(int adPlacement) override;

    bool isRewardAdsAvailable() override;
    void showRewardedAds(int adPlacement, std::function<void(bool)> done) override;
    void requestRewardAds() override;
    void showInterstitialAds(int adPlacement, Action done) override;
    bool isAdsOpen() override;
    bool takeResumeFromAd() override;

    void showIntro() override;

    bool hasGameController() override;
    void pauseGame() override;
    void needToPauseGame() override;
    bool isDigInProgress() override;
    void showAction(const std::string& text, ActionTextType type) override;
    void playAddingMineralToBackpack() override;
    void showAchievementDialog(int mineralType) override;
    void offerTutorialOnce(TutorialType type) override;
    void turnOffTutorials() override;

    void playFoundSomething() override;
    void playFoundNewItem() override;
    void playItemUnavailable() override;
    void playHits() override;

    void registerGameServiceIds() override;
    std::string leaderboardId(int leaderboardType) override;
    std::string wikiAchievementId(int wikiIndex) override;

    std::string controlsText(const std::string& key) override;

private:
    /// Kept so that the start can read the fetched record.
    std::unique_ptr<KVOBaseInitializer> initializer_;
};

/// The toolkit's widgets over the game's configuration and sound factory.
class GameWidgetHooks : public KVOWidgetHooks {
public:
    bool isSound() const override;
    void setSound(bool on) override;
    bool isMusic() const override;
    void setMusic(bool on) override;
    std::string language() const override;
    void updateLanguage(const std::string& language) override;
    void saveConfig() override;
    void updateMusic(int sceneBuildIndex) override;
    void stopMusic() override;
    void stopAllSounds() override;
    std::string uniqueId() const override;
};

/// Developer entries of the driver: a new game of world `world` in save slot `slot`, loaded into its scene (false
/// without the game's facade), and a jump of the Mulver to a cell of the running game scene (false without one).
bool startNewGame(int world, int slot);
bool teleportMulver(int column, int row);

/// Installs the game into the framework for its lifetime: the facade's hooks and save files, the widgets'
/// hooks, the sound switches and the toolkit's sounds. The destructor puts every default back.
class GameWiring {
public:
    explicit GameWiring(std::shared_ptr<platform::FileSystem> saveFiles);
    ~GameWiring();
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

private:
    GameWidgetHooks widgetHooks_;
};

} // namespace app
