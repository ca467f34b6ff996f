// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>

enum class CoinSpendType : std::int32_t { COIN_FUEL = 0, COIN_LIFE = 1, COIN_TST = 2 };

class AskIAPAction : public TulvoPanel {
    MULVER_COMPONENT(AskIAPAction, TulvoPanel)
public:
    static AskIAPAction* create();
    AskIAPAction* onShowAs(CoinSpendType type);
};
