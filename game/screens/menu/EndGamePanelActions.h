#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"
#include "game/state/StatisticsType.h"

#include <array>

class StatisticsButtonScript;

/// The end of a game, after the boss: eight of the slot's statistics, and the ways on: rate, share the high
/// score, back to the main menu, or keep digging in the same world.
class EndGamePanelActions : public TulvoGridPanel {
    MULVER_COMPONENT(EndGamePanelActions, TulvoGridPanel)
public:
    static void describe(platform::Describe<EndGamePanelActions>& d);

    /// The statistics shown, in display order: score, lava, gas, fuel used, repair kits, fuel tanks, small and
    /// huge bombs gained.
    static constexpr std::array<int, 8> IDS_WORLDS = {37, 40, 41, 42, 44, 45, 47, 48};

    static EndGamePanelActions* create();

    void createButton(StatisticsButtonScript& cell, int position);

    void onAwake(KVOData* data) override;
    void onShowUpdate() override;
    void onShowLateUpdate() override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override;
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override;

    void onRateApp();
    void onShareEndGame();
    void onClickedMainMenu();
    void onClickedContinue();
};
