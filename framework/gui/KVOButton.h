#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class Button;
class Label;
class UISprite;
class Widget;
} // namespace platform

/// The framework's button behaviour, beside the UI package's button and the widget whose box takes the
/// pointer (the button's collider). It replaces the click handlers from code, enables and disables the button
/// with or without its collider, scales on hover and press, plays the click sound on a press and recolours
/// its icon and text while pressed or selected. Enabling and disabling work before its create hook has run.
class KVOButton : public KVOBehaviour, public platform::PointerHandler {
    MULVER_COMPONENT(KVOButton, KVOBehaviour)
public:
    bool forceClearButtonColors = false;
    bool enableAutoSound = true;
    bool enableAutoColor = true;
    bool enableAutoBckColor = true;
    bool changeColorForChildren = false;
    platform::Color normalTextColor = platform::Color::white();
    platform::Color selectedTextColor = {0.5f, 0.5f, 0.5f, 1};
    platform::Color normalBckColor = platform::Color::white();
    platform::Color selectedBckColor = {0.5f, 0.5f, 0.5f, 1};
    /// The object scaled.
    platform::Ref<platform::SceneObject> tweenTarget;
    platform::Vec2 hover = {1.02f, 1.02f};
    platform::Vec2 pressed = {0.95f, 0.95f};
    /// Seconds each scale tween takes.
    float duration = 0.02f;
    platform::Ref<platform::UISprite> icoButton;
    platform::Ref<platform::Label> txtButton;
    platform::Vec2 mScale = {1, 1};
    bool mStarted = false;
    platform::Ref<platform::Button> btnAction;
    platform::Ref<platform::Widget> boxColider;

    static void describe(platform::Describe<KVOButton>& d);

    /// Replaces every click handler by a call of `parent`'s handler named `functionName`.
    void addOnClickDelegate(platform::Component* parent, const std::string& functionName);
    void addOnClickDelegate(std::function<void()> clickAction);
    void enableBtn();
    /// Disabled look, no clicks, and the collider off; the button component stays enabled.
    void disableBtn();
    /// Disabled look and the button component off; the collider stays.
    void disableBtnWithoutCollision();
    void onSelectIco(platform::SceneObject& go, bool state);
    void onClickIco(platform::SceneObject& go);

    virtual void onAwake() {}

    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    /// The object's click, heard beside the UI button's own handlers and after them.
    void onPointerClick(const platform::PointerEvent&) override;

protected:
    /// The button and collider on this object, looked up when not known yet.
    platform::Button* button();
    platform::Widget* collider();
    void hookScaleAndSound();
    void firstUse();

private:
    void setCollider(bool on);
    void onHoverChange(bool over);
    void onPressChange(bool isPressed);
    void tweenTo(platform::Vec2 factors);
    bool highlighted() const;

    /// The collider state asked for before the UI button's own create hook made its box hittable.
    std::optional<bool> colliderWanted_;
    /// The icon and text colour steps are hooked: the object had a first child at creation.
    bool colourHooks_ = false;
};

/// The close button of panels: leaves the icon and text colours alone and scales its own object.
class TulvoButton : public KVOButton {
    MULVER_COMPONENT(TulvoButton, KVOButton)
public:
    void onCreated() override;
};
