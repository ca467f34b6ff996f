#pragma once

#include "framework/gui/KVOButtonBaseScript.h"

#include <cstdint>
#include <string>

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// One cell of the reward dialog: the reward's icon and its amount.
class GlobalRewardBtnScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(GlobalRewardBtnScript, KVOButtonBaseScript)
public:
    platform::Ref<platform::UISprite> icoSprite;
    platform::Ref<platform::Label> tvCount;

    static void describe(platform::Describe<GlobalRewardBtnScript>& d);

    void initButton() override {}
    void onShowTooltip() override {}
    virtual void showButton() {}
    /// The amount shortened to "K" and "M" and the icon sprite named `spriteID`.
    void attachValues(std::int64_t amount, const std::string& spriteID);
    /// The sprite that draws a reward's icon name; a name that is already a sprite path stays as it is.
    static std::string spriteFor(const std::string& icon);
};
