#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

/// The pause menu of a running game: resume, restart this world, the main menu, another slot, or removing
/// the ads. It opens with the game already paused.
class PauseActions : public TulvoPanel {
    MULVER_COMPONENT(PauseActions, TulvoPanel)
public:
    static constexpr std::int32_t LEAVE_DELAY_MS = 50;

    /// A connectivity probe started by this panel is running.
    std::atomic<bool> isWorking = false;

    static void describe(platform::Describe<PauseActions>& d);
    static PauseActions* create();

    void onClickedResume();
    void onClickedRestart();
    void onClickedMainMenu();
    void onClickedLoad();
    void onClickedRemoveAds();
    void restartGame();
    void checkNet();

    void onShowUpdate() override;
    void onFrame() override;

private:
    /// Without its remove-ads button the frame closes up under the four answers, its top edge and contents moving
    /// down together; with it the frame is as designed.
    void fitFrame();

    std::optional<bool> framedWithAds_;
    float designHeight_ = 0;
    std::vector<std::pair<platform::Ref<platform::SceneObject>, platform::Vec2>> designPlaces_;
};
