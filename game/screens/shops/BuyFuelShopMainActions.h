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

/// The kind of a full refill for diamonds, and the index of its price.
enum class CoinSpendType : std::int32_t { COIN_FUEL = 0, COIN_LIFE = 1, COIN_TST = 2 };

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

/// A full refill of one bar for a fixed number of diamonds, from the HUD's bar buttons.
class AskIAPAction : public TulvoPanel {
    MULVER_COMPONENT(AskIAPAction, TulvoPanel)
public:
    static constexpr std::array<int, 2> PRICE_TABLE{10, 15};

    CoinSpendType typeId = CoinSpendType::COIN_FUEL;
    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::Label> tvDesc;
    platform::Ref<platform::Label> tvPrice;

    static void describe(platform::Describe<AskIAPAction>& d);
    static AskIAPAction* create();

    AskIAPAction* onShowAs(CoinSpendType type);
    void onBuy();
    void closeWithoutBuying() { onClickClose(); }
    /// Closes and resumes the game.
    void onClickClose() override;
};
