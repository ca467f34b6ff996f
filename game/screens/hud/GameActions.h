#pragma once

#include "framework/gui/KVOCustomTimeRefreshGUIScript.h"
#include "game/screens/hud/ActionText.h"
#include "game/screens/hud/CompasType.h"
#include "game/world/cells/MineralType.h"
#include "services/ads/RewardAdsInterface.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

class AchievementPanelScript;
class BalloonController;
class BuildBaseScript;
class ConsoleTextScript;
class GameActionMenuScript;
class PlayerCompasScript;
class SpecialUserPacks;
namespace platform {
class Label;
class TweenPosition;
class TweenRotation;
class Widget;
} // namespace platform

/// The heads-up display of a running game: depth, backpack, money, diamonds and bars, the message queue, the
/// low-bar warnings, the mission badge and the new-find popup, the boss bar, the quick-use slots, the
/// reward-ad and special-pack buttons, and the buttons of every in-game screen. A screen opened from here
/// pauses the game (which hides the HUD); its close resumes it (which shows the HUD again).
class GameActions : public KVOCustomTimeRefreshGUIScript, public RewardAdsInterface {
    MULVER_COMPONENT(GameActions, KVOCustomTimeRefreshGUIScript)
public:
    static constexpr int MESSAGE_LABELS = 10;
    /// UI units between two rising messages.
    static constexpr float MESSAGE_SPACING = 6;
    /// UI units kept between a message and the HUD controls on either side of its path.
    static constexpr float MESSAGE_MARGIN = 12;
    static constexpr std::int32_t MESSAGE_DELAY_MS = 300;
    static constexpr std::int32_t DAILY_OFFER_DELAY_MS = 2000;
    static constexpr float POPUP_COUNTDOWN = 60;
    static constexpr float POPUP_STEP = 0.2f;
    static constexpr float WARNING_REPEAT = 5;
    static constexpr int MISSION_TYPES = 40;

    platform::Ref<BalloonController> balloonCtrl;
    platform::Ref<platform::SceneObject> badgeGameObj;
    platform::Ref<GameActionMenuScript> gameActionsScript;
    platform::Ref<platform::SceneObject> bossLife;
    platform::Ref<platform::Label> tvActionLabel;
    platform::Ref<platform::Label> tvHeight;
    platform::Ref<platform::Label> tvBackpack;
    platform::Ref<PlayerCompasScript> compasScriptObj;
    platform::Ref<AchievementPanelScript> achevementDialog;
    platform::Ref<platform::SceneObject> btnStack;
    platform::Ref<platform::SceneObject> btnBackpack;
    platform::Ref<platform::Label> lRewardText;
    platform::Ref<platform::SceneObject> btnRewardAds;
    platform::Ref<SpecialUserPacks> specialPacksScript;
    std::vector<platform::Ref<ConsoleTextScript>> arrayActionLabel;
    /// The counters and controls beside the messages' path; a message passes between them, however high the
    /// messages above it lift it.
    std::vector<platform::Ref<platform::Widget>> messagesPassBetween;
    /// The controls above the messages' path: a tall stack stays below those it would pass over, and below the
    /// top of the screen, its oldest message leaving early.
    std::vector<platform::Ref<platform::Widget>> messagesStayBelow;
    std::deque<ActionText> actionArray;
    bool canShow = true;
    float timeToShowAchievePanel = POPUP_COUNTDOWN;
    std::int64_t shownHeight = std::numeric_limits<std::int64_t>::min();
    std::int32_t shownBackpack = -1;
    std::int32_t shownBackpackMax = -1;
    float timeoutForChecking = 0;
    std::int32_t valToSound = 0;
    platform::Ref<platform::SceneObject> btnShoop;
    bool isInBase = false;
    platform::Ref<BuildBaseScript> baseToBuild;
    platform::Ref<platform::SceneObject> btnBuild;
    platform::Ref<platform::TweenRotation> btnCompasChild;

    static void describe(platform::Describe<GameActions>& d);

    /// The HUD of this scene, made once from its template.
    static GameActions* create();
    /// The HUD when it exists; never creates it.
    static GameActions* find();

    // The message queue.
    void showActionAs(const std::string& text, ActionTextType type, bool timeout);
    void clearConsole() { clearTexts(); }
    void clearTexts();
    void updateActionTextAnimation();
    /// Sends off every shown message that has risen as high as its way is free.
    void sendOffRisenMessages();

    // Popups and buttons switched by the world.
    void showAchievementDialog(MineralType minType);
    void updateBtnStackVisibility(bool isBtnVisible);
    void showShoopButton();
    void hideShoopButton();
    void showBuildButton(bool isVisible, platform::SceneObject* gameObj);
    void showBossLife();
    void hideBossLife();
    void onClickedBalloon(int balloonID);
    void playAddingMineralToBackpack() {}
    void updateSpecialPacks();

    // The compass.
    void enableCompasAnim(CompasType type);
    void disableCompas();
    void onChangeCompasState();

    // The buttons; each screen is opened under the pause protocol.
    void onClickedPause();
    void onShowMap();
    void onClickedOpenShop();
    void onClickedUserPanel();
    void onClickedOpenDiamonds();
    void onClickedOpenBuyLife();
    void onClickedOpenBuyFuel();
    void onClickedRewardAds();
    void onBuildButton();
    void onShowTeleportScript();
    void onClickedPack1();
    void onClickedPack2();
    void onClickedPack3();

    // The daily offer's dialogs.
    void showPack1();
    void showPack2();
    void showBigPack3();

    void updateText();
    void checkBarsState();
    void updateAdsVisibility();
    /// The popup countdown ran out: shows the mission popup when a mission can be closed.
    void tryShowMissionPopup();
    /// The daily special offer, posted after every show.
    void checkDailyOffer();

    void onHide() override;
    void onShowUpdate() override;
    void onAwake(KVOData* data) override;
    void onUpdate() override;
    void customUpdate() override;
    void onRewardedAdsIsUpdated() override;

private:
    void makeMessageLabels();
    void stackMessagesAbove(ConsoleTextScript& newest);
    void fitBetweenControls(ConsoleTextScript& message);
    /// The highest a text in `text`'s column may reach, in world UI units.
    float messageCeiling(const platform::Rect& text) const;
    void popupEnded();
    void showDailyPack(int packIndex);
};
