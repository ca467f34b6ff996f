#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <array>
#include <vector>

class BtnChoseSavePosScript;

/// The new-game slot chooser: five slot rows; a chosen slot hands over to the world chooser.
class ChooseSaveUI : public TulvoPanel {
    MULVER_COMPONENT(ChooseSaveUI, TulvoPanel)
public:
    static void describe(platform::Describe<ChooseSaveUI>& d);

    /// The world pictures by world: grass, ice, cloud.
    static constexpr std::array<const char*, 3> worldSpriteNames = {"menu/greenWorld", "menu/iceWorld",
                                                                    "menu/cloudWorld"};

    /// The five rows, in slot order.
    std::vector<platform::Ref<BtnChoseSavePosScript>> btnsSaves;

    static ChooseSaveUI* create();

    void onAwake(KVOData* data) override;
    void onShowUpdate() override;
    void onNotifyFromButton(int btnID, int actionID) override;
};
