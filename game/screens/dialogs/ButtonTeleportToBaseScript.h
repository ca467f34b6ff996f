#pragma once

#include "framework/gui/KVOButtonBaseScript.h"

#include <cstdint>

namespace platform {
class Button;
class Label;
class UISprite;
} // namespace platform

/// One row of the teleport list: a surface station (-2 left, -1 right), a base (0 and up) or nothing (-10).
class ButtonTeleportToBaseScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(ButtonTeleportToBaseScript, KVOButtonBaseScript)
public:
    static constexpr std::int32_t EMPTY_ROW = -10;
    static constexpr std::int32_t LEFT_STATION = -2;
    static constexpr std::int32_t RIGHT_STATION = -1;

    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::Label> tvDesc;
    platform::Ref<platform::UISprite> imageSprite;
    platform::Ref<platform::Button> btnInside;
    std::int32_t baseID = EMPTY_ROW;

    static void describe(platform::Describe<ButtonTeleportToBaseScript>& d);

    void onClickedTeleport();

    void onAwake() override;
    void initButton() override;
    void refresh() override;
};
