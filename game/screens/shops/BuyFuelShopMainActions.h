#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/ProgressType.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Label;
}
class TulvoButton;
class BuyFuelShopActions;

/// The refill view: one row per bar buying as much of it as the money pays for, and a free refill of both
/// bars for one rewarded ad a day.
class BuyFuelShopMainActions : public TulvoPanel {
    MULVER_COMPONENT(BuyFuelShopMainActions, TulvoPanel)
public:
    std::vector<platform::Ref<BuyFuelShopActions>> actions;
    platform::Ref<platform::SceneObject> btnAdsBuy;

    static void describe(platform::Describe<BuyFuelShopMainActions>& d);

    void onShowUpdate() override;
    void onBtnAdsClicked();
    void updateAdsButton();
    /// Every row quotes again from the money held now.
    void recountRows();
};

/// One refill row.
class BuyFuelShopActions : public KVOBehaviour {
    MULVER_COMPONENT(BuyFuelShopActions, KVOBehaviour)
public:
    platform::Ref<BuyFuelShopMainActions> parent;
    ProgressType typeId = ProgressType::Fuel;
    platform::Ref<platform::Label> tvCost;
    platform::Ref<TulvoButton> btnBuy;
    float missingProgress = 0;
    float costNeeded = 0;
    float costOneItem = 1;

    static void describe(platform::Describe<BuyFuelShopActions>& d);

    void onShowUpdate() { recountForCurrentProgressType(); }
    void recountForCurrentProgressType();
    void onBtnBuyClicked();
    /// Whether the quote can be bought now.
    bool canBuy() const;

private:
    void updateButton();
};
