#pragma once

#include "framework/gui/DialogUtils.h"
#include "framework/scene/KVOGameSceneController.h"
#include "game/state/DialogActionsTypes.h"
#include "game/state/TutorialType.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BossController;
class BuildBaseScript;
class GameActions;
class GameWorld;
class MapActions;
class Player;
class RespawnUI;
class TutorialGui;
namespace platform {
class Label;
}

/// Whether a game scene runs; `Run` from the first game start on, for the rest of the process.
enum class GameLiveStatus : std::int32_t { Pause = 0, Run = 1 };

/// A buyer that the pay-the-difference panel calls back once the rest of a price is paid.
class IBuyInterface {
public:
    virtual ~IBuyInterface() = default;
    virtual void onBuyElement() = 0;
};

/// The controller of a game scene: it makes the HUD and the in-game panels, starts the scene (bases, the Mulver,
/// the start tutorial or the daily gift, the HUD), and every frame watches the back key, the Mulver's death, the
/// map and the one-time gift. It pays for revives, moves the world under teleports, answers the compass and
/// settles prices. One per game scene; others reach it through the statics.
class GameController : public KVOGameSceneController {
    MULVER_COMPONENT(GameController, KVOGameSceneController)
public:
    using AdsDelegateEndAds = std::function<void()>;

    /// "No such base" and "already there, or no data", the compass's two answers without a target.
    static constexpr platform::Vec2 NO_BASE{9999999, 9999999};
    static constexpr platform::Vec2 AT_BASE_OR_NO_DATA{9999998, 9999998};
    /// The two surface stations, in world units.
    static constexpr std::array<platform::Vec2, 2> SURFACE_STATIONS{{{78, 1}, {107.5f, 1}}};
    /// The one-time gift waits for this depth (the depth meter shows it as -500).
    static constexpr std::int64_t GIFT_ROWS_ABOVE_GROUND = 500;
    static constexpr std::int64_t GIFT_MONEY = 10'000;
    /// The foreground scenery shows while the Mulver is at least this high.
    static constexpr float FOREGROUND_LOWEST_Y = -10;

    static void describe(platform::Describe<GameController>& d);

    static inline GameLiveStatus mainGS = GameLiveStatus::Pause;
    static inline GameController* instance = nullptr;

    /// Cloned once for every base site.
    platform::Ref<platform::SceneObject> baseBuilder;
    platform::Ref<BossController> bossObj;
    /// The surface scenery in front of the world.
    platform::Ref<platform::SceneObject> staticForegroundObjects;
    std::vector<platform::Ref<BuildBaseScript>> arrayBases;
    platform::Ref<GameWorld> gameWorldObj;
    platform::Ref<RespawnUI> endGameUI;
    platform::Ref<GameActions> mainUI;
    platform::Ref<MapActions> mapUI;
    platform::Ref<Player> playerObj;
    int lastLang = 0;
    platform::Ref<TutorialGui> tutorialUI;

    static GameController* get() { return instance; }
    static GameActions* getMainUI();
    static RespawnUI* getEndGameUI();
    static MapActions* getMapUI();
    /// The scene's tile grid; null outside a game scene.
    static GameWorld* getGameWorld();
    static BossController* getBossCtr();
    /// True when the money covered the price and was taken; false when the pay-the-difference panel opened and
    /// will call the buyer back.
    static bool checkMoney(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool allowBuyViaAds);
    /// Shows a tutorial that was never finished, unless another one is open; a finished one calls back at once.
    static void showTutorialFor(TutorialType typeTut, AdsDelegateEndAds endTutorialDel);

    Player* getPlayer();
    void nextLanguage();
    void createBases();
    void forceRepositionWorldForPlayerToField(std::int64_t fieldX, std::int64_t fieldY);
    /// Moves the Mulver and the world under it; the landing cell is cleared. The caller releases the wait.
    void forceRepositionWorldForPlayerToPos(double posX, double posY);
    void onStackUserClicked();
    bool isMapOpened() const;
    /// Back from the background: the pause panel or the death dialog. Never asks the facade to resume.
    bool needToPauseGame();
    bool isAnyTutorialOpened() const;
    void checkBackButton();
    void dialogHandler();
    void showDialogMessage(DialogActionsTypes id);
    void showAlwaysDialogMessage(DialogActionsTypes id);
    void showDialog(DialogActionsTypes id);
    void messageClicked(bool isOK, DialogActionsTypes messageID);
    void showInfoDialog(const std::string& stringTextId);
    void showOKDialog(const std::string& msg);
    void showErrorMessage(const std::string&) {}
    platform::Vec2 getNearestBaseToBuild(platform::Label* tvDistance);
    platform::Vec2 getNearestBuildedBase(platform::Label* tvDistance);
    bool checkIfEnoughtMoney(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool allowBuyViaAds);
    TutorialGui* createTutorialIfNotExist();
    bool isTutorialOpened(TutorialType type) const;
    void onGoNextWithTutorial();
    /// The boss is beaten: the end-of-game panel.
    void finishAndEndGame();

    void share(const std::string& toShare, bool withImage) override;
    void hideAllUI() override;
    void enableAllUIForCreate() override;
    void pause() override;
    void resume() override;
    void start() override;
    virtual void buyNewLifeForMulvi(bool isFreeLife);
    /// The death dialog's revive at the death position.
    virtual void buyNewLifeForMulvi(bool isFreeLife, float posX, float posY);

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

private:
    /// Pauses this scene, if it still exists, as a message shows.
    DialogUtils::BeforeShow pauseWhenShown();
    /// The start's second phase: the Mulver, then the tutorial or the daily gift, then the HUD.
    void startPlayersAndGreet();
    void showHudAndResume();
    bool isMulverAlive() const;
    bool isHudActive() const;
    void showDeathDialogOnce();
    void setForegroundActive(bool active);
    /// Adds tile columns while the camera's view, with its look-ahead, reaches past the grid.
    void keepViewCovered();

    /// The death was answered with a pause already; cleared when the Mulver lives again.
    bool deathHandled = false;
};

/// The controller of a tutorial scene; it behaves as the game's.
class TutorialGameController : public GameController {
    MULVER_COMPONENT(TutorialGameController, GameController)
};
