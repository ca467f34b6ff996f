#pragma once

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

#include <optional>
#include <string>

namespace platform {

class Widget;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

/// A clickable widget: four looks (colours and, on a sprite, sprite names) for normal, hover, pressed and
/// disabled, a replaceable list of click handlers and press, hover and select notifications.
/// It needs a widget on its object, whose box it makes hittable. State colours tint the target's own colour,
/// as it was when the button first showed a state.
class Button : public Component, public PointerHandler {
    MULVER_COMPONENT(Button, Component)
public:
    /// The widget recoloured; the widget on this object when not set.
    Ref<Widget> tweenTarget;
    Color normalColor = Color::white();
    Color hoverColor = Color::rgb(0xe1e1e1);
    Color pressedColor = Color::rgb(0xb7b7b7);
    Color disabledColor = Color::rgb(0x808080);
    /// On a sprite target: the sprite for each state; empty keeps the normal one.
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    /// Seconds a colour change takes, in real time.
    float duration = 0.2f;
    CallbackList onClick;
    Signal<bool> onPress;
    Signal<bool> onHover;
    Signal<bool> onSelect;

    static void describe(Describe<Button>& d);

    bool isEnabled() const { return isEnabled_; }
    /// A disabled button shows its disabled look and takes no clicks; it still covers what is beneath it.
    void setIsEnabled(bool enabled);
    ButtonState state() const { return state_; }
    /// Shows a state's look; `immediate` skips the colour transition.
    void setState(ButtonState state, bool immediate = false);
    Widget* target() const;
    /// Takes the target's present colour as the one the state colours tint.
    void resetBaseColor();

    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void onPointerPress(bool pressed, const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerHover(bool over) override;
    void onPointerSelect(bool selected) override;
    void onPointerDragOver(SceneObject& pressed) override;
    void onPointerDragOut(SceneObject& pressed) override;
    bool isClickable() const override { return isEnabled_; }

private:
    Color colorFor(ButtonState state) const;
    const std::string& spriteFor(ButtonState state) const;
    bool hoveredNow() const;
    ButtonState restingState() const;

    bool isEnabled_ = true;
    bool held_ = false;
    ButtonState state_ = ButtonState::Normal;
    std::optional<Color> base_;
    Color fromColor_;
    float blend_ = 1;
};

} // namespace platform
