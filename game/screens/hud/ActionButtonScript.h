#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "game/state/ActionButtonType.h"

namespace platform {
class Button;
class Label;
class UISprite;
} // namespace platform

/// A button of one fixed item type that counts one off per click; it applies no effect of its own.
class ActionButtonScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(ActionButtonScript, CustomTimeRefreshScript)
public:
    platform::Ref<platform::Label> numberOfItems;
    ActionButtonType actionButtonType = ActionButtonType::MedKit;
    platform::Ref<platform::UISprite> spriteButton;
    platform::Ref<platform::Button> btn;

    static void describe(platform::Describe<ActionButtonScript>& d);

    void customUpdate() override { updateText(); }
    virtual void updateText();
    virtual void onRunAction();

    void onStarted() override;
};

/// A label showing the count of one item type, 4 times a second.
class ActionNumberScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(ActionNumberScript, CustomTimeRefreshScript)
public:
    ActionButtonType actionButtonType = ActionButtonType::MedKit;
    platform::Ref<platform::Label> numberOfItems;
    platform::Ref<platform::UISprite> spriteButton;

    static void describe(platform::Describe<ActionNumberScript>& d);

    void initButtonAs(ActionButtonType type);
    void customUpdate() override;
};
