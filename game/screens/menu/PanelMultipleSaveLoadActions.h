#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>
#include <vector>

class ButtonLoadGameScript;

/// The load panel of the main menu and the pause panel: five slot rows; a used slot is loaded and its world's
/// scene started. A slot that cannot be loaded leaves the previous game as it was and says so.
class PanelMultipleSaveLoadActions : public TulvoPanel {
    MULVER_COMPONENT(PanelMultipleSaveLoadActions, TulvoPanel)
public:
    using OnCancelLoadingSaving = std::function<void()>;

    static void describe(platform::Describe<PanelMultipleSaveLoadActions>& d);

    /// Real milliseconds the waiting panel covers the screen before the slot is read.
    static constexpr int LOAD_DELAY_MS = 50;

    std::vector<platform::Ref<ButtonLoadGameScript>> btnsSavesLoad;
    /// Set by the opener; run when the player cancels.
    OnCancelLoadingSaving canceledLoadingSavingDel;

    static PanelMultipleSaveLoadActions* create();
    /// Shows the panel and returns it; null when it cannot be made.
    static PanelMultipleSaveLoadActions* onShowAs();

    void onShowUpdate() override;
    void onNotifyFromButton(int btnID, int actionID) override;
    void onClickedCancel();

    /// Loads the slot and starts its scene; false, with everything as it was before, when that fails.
    static bool loadSlotAndPlay(int slot);
};
