#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

namespace platform {
class Label;
}

/// The offer of the largest diamond pack. It is made anew for every show.
class SpecialOfferDialogGUI : public TulvoPanel {
    MULVER_COMPONENT(SpecialOfferDialogGUI, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/SpecialOfferDialogGUI";
    static constexpr const char* panelName = "SpecialOfferDialogGUI";

    platform::Ref<platform::Label> costOfItem;
    platform::Ref<platform::Label> lToAddDiamonds;

    static void describe(platform::Describe<SpecialOfferDialogGUI>& d);

    static SpecialOfferDialogGUI* create();

    /// Closes once the purchase has an outcome, whatever it is.
    void onClickedBuyItem();

    void onAwake(KVOData* data) override;
    void onShowUpdate() override;
};
