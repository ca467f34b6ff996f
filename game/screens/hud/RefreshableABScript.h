#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <vector>

namespace platform {
class Button;
class Label;
class UISprite;
} // namespace platform

/// One quick-use slot of the HUD: shows the item put into slot `btnPosId` with its count, uses one on a
/// click and then stays locked for the cooldown of the Mulver's upgrades, drawn as a draining overlay.
/// In remove mode a click takes the item out of the slot instead.
class RefreshableABScript : public KVOBehaviour {
    MULVER_COMPONENT(RefreshableABScript, KVOBehaviour)
public:
    static constexpr int EMPTY_SLOT_ABOVE = 250;
    /// The player panel's tab of the quick-slot choice.
    static constexpr int ITEM_CHOICE_TAB = 2;
    static constexpr int AIR = 101;

    int btnPosId = 0;
    bool removeOnTap = false;
    platform::Ref<platform::Label> numberOfItems;
    platform::Ref<platform::UISprite> spriteButton;
    platform::Ref<platform::UISprite> refreshButton;
    float waitingTime = 0;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Button> cachedButton;
    int activeActionButtonType = -1;

    static void describe(platform::Describe<RefreshableABScript>& d);

    void onRunAction();
    void updateText();
    platform::Button* getButton();
    void setButtonEnabled(bool enabled);
    void disableButtonForTime();
    void removeOnTapItem();
    bool isCoolingDown() const { return waitingTime > 0; }

    void onCreated() override;
    void onFrame() override;

private:
    /// The item would be taken for nothing: a bomb that the world ignores now keeps its item in the slot.
    static bool isIgnoredNow(int type);
    bool isUsable(int type);
    void runEffect(int type);
};

/// Holds the HUD's three quick-use slots.
class GameActionMenuScript : public KVOBehaviour {
    MULVER_COMPONENT(GameActionMenuScript, KVOBehaviour)
public:
    std::vector<platform::Ref<RefreshableABScript>> actionButtons;

    static void describe(platform::Describe<GameActionMenuScript>& d);

    void onGoAction(int actionNumber);
};
