#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <array>
#include <string>

namespace platform {
class Label;
}

/// One row of the diamond shop: a pack, its store price and its amount.
class ButtonIAPMoneyScript : public KVOBehaviour {
    MULVER_COMPONENT(ButtonIAPMoneyScript, KVOBehaviour)
public:
    static const std::array<std::string, 4> moneyTable;
    static constexpr std::array<int, 4> editorTable{30, 70, 250, 1300};

    std::string skiToConsume;
    platform::Ref<platform::Label> tvPrice;
    platform::Ref<platform::Label> tvMoney;
    platform::Ref<platform::Label> lSpecial;
    int posID = 0;

    static void describe(platform::Describe<ButtonIAPMoneyScript>& d);

    void initWithIAP(const std::string& id, int position, bool isSpecial);
    /// The store's localized price, again.
    void refreshPrice();
    void onConsumeItem();
};
