#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

#include <array>
#include <string>

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// A store row for an upgrade product; kept for content, no screen of this game shows one.
class ButtonIAPLvlScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(ButtonIAPLvlScript, CustomTimeRefreshScript)
public:
    static inline const std::array<std::string, 1> moneyTable{"Full upgrade!!"};

    std::string skiToBuy;
    platform::Ref<platform::UISprite> icoSpecial;
    platform::Ref<platform::Label> tvLevel;
    platform::Ref<platform::Label> tvPrice;
    int lvl = 0;

    static void describe(platform::Describe<ButtonIAPLvlScript>& d);

    void initWithIAP(const std::string& id, int position, bool isSpecial);
    void onBuyItem();
    void customUpdate() override {}
};
