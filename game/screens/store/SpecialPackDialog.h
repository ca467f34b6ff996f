#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <string>

namespace platform {
class Label;
}

/// One of three special packs of money and diamonds, for real money. It pauses the game while it is open.
class SpecialPackDialog : public TulvoPanel {
    MULVER_COMPONENT(SpecialPackDialog, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/SpecialPackDialog";
    static constexpr const char* panelName = "SpecialPackDialog";

    platform::Ref<platform::SceneObject> pack1, pack2, pack3;
    platform::Ref<platform::Label> realItemPrice;
    platform::Ref<platform::Label> addGems1, addGems2, addGems3;
    platform::Ref<platform::Label> addMoney1, addMoney2, addMoney3;
    int packID = 0;
    std::string currentSki;

    static void describe(platform::Describe<SpecialPackDialog>& d);

    static SpecialPackDialog* create();
    static SpecialPackDialog* getIfExist();

    /// Pack 0, 1 or 2; any other id leaves the pack shown before.
    SpecialPackDialog* onShowAs(int id);
    void onClickedBuyItem();

    void onShowUpdate() override;

private:
    void showPack(int index);
};
