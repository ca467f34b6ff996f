#pragma once

#include "framework/gui/KVOGuiShopPanel.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Grid;
}
class ButtonIAPMoneyScript;

/// The diamond shop: four packs for real money. Closing it may show an interstitial first.
class ShopIAPAction : public TulvoShopPanel {
    MULVER_COMPONENT(ShopIAPAction, TulvoShopPanel)
public:
    static constexpr const char* templatePath = "NEWUI/ShopIAPAction";
    static constexpr const char* panelName = "ShopIAPAction";
    /// The row that the caption "most popular" marks.
    static constexpr int SPECIAL_ROW = 2;

    std::vector<platform::Ref<ButtonIAPMoneyScript>> btnDiamonds;
    platform::Ref<platform::Grid> gridMoney;

    static void describe(platform::Describe<ShopIAPAction>& d);
    static std::array<std::string, 4> iapMoneyList();

    static ShopIAPAction* create();

    void closeWithoutBuying();

    void onAwake(KVOData* data) override;
    /// Prices only: no connectivity probe runs when the shop shows.
    void onShowUpdate() override;
    void onHide() override { TulvoShopPanel::onHide(); }

private:
    bool pricesFilledOnce_ = false;
};
