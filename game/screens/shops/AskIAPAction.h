#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <array>
#include <cstdint>

namespace platform {
class Label;
}

/// The kind of a full refill for diamonds, and the index of its price.
enum class CoinSpendType : std::int32_t { COIN_FUEL = 0, COIN_LIFE = 1, COIN_TST = 2 };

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
