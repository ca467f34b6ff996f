#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"
#include "game/state/rules/GlobalRewardItems.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one dialog that grants and shows every gift: mission rewards, the daily gift, balloons, rewarded ads and
/// bought packs. It can grant its gifts a second time, once, for a rewarded ad. It pauses the game while it is
/// open and leaves resuming to its opener's result callback; opened with none, its close gives back the time
/// scale it found.
class RewardAchieveGUI : public TulvoGridPanel {
    MULVER_COMPONENT(RewardAchieveGUI, TulvoGridPanel)
public:
    using AdsDelegateEndAds = std::function<void()>;

    static constexpr const char* templatePath = "NEWUI/RewardAchieveGUI";
    static constexpr const char* panelName = "RewardAchieveGUI";
    /// Real time between hiding the cells and showing them again, one after the other.
    static constexpr int CELLS_DELAY_MS = 100;

    std::vector<GlobalRewardItems> itemsToShow;
    bool allowsDoubleByAds = false;
    /// How many of the first items the doubling offer covers; items appended later are never doubled.
    int doubleableCount = 0;
    platform::Ref<platform::SceneObject> btnAds;
    std::string eventSpendOn{"claimed_reward"};

    static void describe(platform::Describe<RewardAchieveGUI>& d);

    static RewardAchieveGUI* create();

    /// Money, diamonds and the slot's item counts; item kinds without an active slot are not granted.
    static void grantItems(const std::vector<GlobalRewardItems>& items, std::string_view reason);
    /// Grants, saves, then shows.
    RewardAchieveGUI* onShowWithItems(std::string_view evSpendOn, const std::vector<GlobalRewardItems>& items,
                                      bool allowsDouble);
    RewardAchieveGUI* onShowWithItem(std::string_view evSpendOn, const GlobalRewardItems& item, bool allowsDouble);
    /// Shows without granting. While the dialog is open the items are appended, and the offer stays as it was.
    RewardAchieveGUI* onShowAlreadyGranted(std::string_view evSpendOn, const std::vector<GlobalRewardItems>& items,
                                           bool allowsDouble);
    /// The daily random gift; `finishDelegate` runs when its dialog closes, or at once when there is none today.
    static void onShowRandomDailyReward(AdsDelegateEndAds finishDelegate);

    void onClickedDoubleReward();
    void onClickedOK() { onClickClose(); }
    void onClickClose() override;

    void onShowUpdate() override;
    void onEnable() override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;
    using KVOGridGuiPanelInterface::OnUpdateButton;

    /// The doubling button's visibility from the offer, the ad, the day's cap and the connection.
    void updateAds();

private:
    /// The time scale in force when the dialog opened; none while it is closed.
    std::optional<float> timeScaleBeforeShow;

    void startPlayingAnimations(int count);
    void centreGrid(int count);
    void fillCell(platform::SceneObject& cell, int position);
    bool isOpen() const;
};
