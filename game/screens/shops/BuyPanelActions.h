#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>

class IBuyInterface;
namespace platform {
class Label;
}

/// Pay the difference: completes a purchase that the money does not cover, with all the money plus diamonds
/// for the rest, or with one rewarded ad for a small shortfall where the buyer allows it, and then calls the
/// buyer back once. When the money covers the price it is taken at once and the panel stays closed.
class BuyPanelActions : public TulvoPanel {
    MULVER_COMPONENT(BuyPanelActions, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/BuyPanelActions";

    IBuyInterface* delBuy = nullptr;
    bool allowViaAds = true;
    std::int64_t totalMoneyNeeded = 0;
    std::int64_t spendMoney = 0;
    std::int64_t spendCoins = 0;
    platform::Ref<platform::SceneObject> btnAds;
    platform::Ref<platform::SceneObject> bothPayments;
    platform::Ref<platform::SceneObject> onePayments;
    platform::Ref<platform::Label> tvOnePriceCoins;
    platform::Ref<platform::Label> tvPriceMoney;
    platform::Ref<platform::Label> tvPriceCoins;

    static void describe(platform::Describe<BuyPanelActions>& d);
    static BuyPanelActions* create();

    /// True when the panel opened (the buyer is called back if the player pays); false when the money
    /// covered the price and was taken, and the caller completes the purchase itself.
    bool onShowFor(std::int64_t totalMoney, IBuyInterface* delegateBuy, bool nAllowViaAds);
    bool canShowAdsButton() const;

    void onClickedBuy();
    void onClickedCancel();
    void onClickedBuyItemViaAds();

    void onAwake(KVOData*) override {}

private:
    /// The buyer of the open purchase, dropped so that it is called at most once.
    IBuyInterface* takeBuyer();
};
