#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

/// The world chooser: starts a new game of the chosen world in the slot picked before.
class ChooseWorldPanel : public TulvoPanel {
    MULVER_COMPONENT(ChooseWorldPanel, TulvoPanel)
public:
    static void describe(platform::Describe<ChooseWorldPanel>& d);

    static constexpr int WORLD_COUNT = 3;
    /// Real milliseconds the waiting panel covers the screen before the new game is made.
    static constexpr int START_DELAY_MS = 200;

    /// The slot, 1 to 5.
    int choosedSlot = 1;

    static ChooseWorldPanel* create();

    /// World 0 grass, 1 ice, 2 cloud; the game is played in scene world + 2.
    void playWorld(int worldID);
    void onClickedNormalWorld() { playWorld(0); }
    void onClickedIceWorld() { playWorld(1); }
    void onClickedCloudWorld() { playWorld(2); }

    /// Back to the main menu, not to the slot chooser.
    void onClickClose() override;
};
