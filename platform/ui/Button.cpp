#include "platform/ui/Button.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/Widget.h"

namespace platform {

MULVER_REGISTER_COMPONENT(Button)

namespace {
Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
} // namespace

void Button::describe(Describe<Button>& d) {
    d.field("tweenTarget", &Button::tweenTarget)
        .field("normalColor", &Button::normalColor)
        .field("hoverColor", &Button::hoverColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("normalSprite", &Button::normalSprite)
        .field("hoverSprite", &Button::hoverSprite)
        .field("pressedSprite", &Button::pressedSprite)
        .field("disabledSprite", &Button::disabledSprite)
        .field("duration", &Button::duration)
        .field("isEnabled", &Button::isEnabled_)
        .field("onClick", &Button::onClick);
}

Widget* Button::target() const {
    if (Widget* w = tweenTarget.get()) return w;
    return object().get<Widget>();
}

Color Button::colorFor(ButtonState s) const {
    Color base = base_.value_or(Color::white());
    switch (s) {
    case ButtonState::Hover: return base * hoverColor;
    case ButtonState::Pressed: return base * pressedColor;
    case ButtonState::Disabled: return base * disabledColor;
    case ButtonState::Normal: break;
    }
    return base * normalColor;
}

void Button::resetBaseColor() {
    if (Widget* w = target()) base_ = w->color;
}

const std::string& Button::spriteFor(ButtonState s) const {
    const std::string* name = &normalSprite;
    if (s == ButtonState::Hover) name = &hoverSprite;
    if (s == ButtonState::Pressed) name = &pressedSprite;
    if (s == ButtonState::Disabled) name = &disabledSprite;
    return name->empty() ? normalSprite : *name;
}

bool Button::hoveredNow() const {
    UIInput* input = UIInput::current();
    return input && input->isHovered(object());
}

ButtonState Button::restingState() const {
    if (!isEnabled_) return ButtonState::Disabled;
    if (held_) return ButtonState::Pressed;
    return hoveredNow() && isActiveAndEnabled() ? ButtonState::Hover : ButtonState::Normal;
}

void Button::setState(ButtonState s, bool immediate) {
    state_ = s;
    Widget* w = target();
    if (!w) return;
    if (!base_) base_ = w->color;
    if (auto* sprite = dynamic_cast<UISprite*>(w); sprite && !spriteFor(s).empty()) sprite->setSprite(spriteFor(s));
    if (immediate || duration <= 0 || !isActiveAndEnabled()) {
        w->color = colorFor(s);
        blend_ = 1;
    } else {
        fromColor_ = w->color;
        blend_ = 0;
    }
}

void Button::setIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    setState(restingState(), true);
}

void Button::onAwake() {
    if (auto* w = object().get<Widget>()) w->receivesEvents = true;
}

void Button::onEnable() { setState(restingState(), true); }

void Button::onDisable() { setState(isEnabled_ ? ButtonState::Normal : ButtonState::Disabled, true); }

void Button::onUpdate() {
    if (blend_ >= 1) return;
    Widget* w = target();
    if (!w) return;
    blend_ = std::min(1.f, blend_ + frameTime().unscaledDeltaTime / duration);
    w->color = mix(fromColor_, colorFor(state_), blend_);
}

void Button::onPointerPress(bool pressed, const PointerEvent&) {
    if (pressed) {
        if (!isEnabled_) return;
        held_ = true;
        setState(ButtonState::Pressed);
        onPress.emit(true);
        return;
    }
    bool wasHeld = std::exchange(held_, false);
    setState(restingState());
    if (wasHeld) onPress.emit(false);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!isEnabled_ || !isActiveAndEnabled()) return;
    onClick.invoke();
}

void Button::onPointerHover(bool over) {
    if (!isEnabled_) return;
    if (!held_) setState(over ? ButtonState::Hover : ButtonState::Normal);
    onHover.emit(over);
}

void Button::onPointerSelect(bool selected) {
    if (isEnabled_) onSelect.emit(selected);
}

void Button::onPointerDragOver(SceneObject& pressed) {
    if (held_ && &pressed == &object()) setState(ButtonState::Pressed);
}

void Button::onPointerDragOut(SceneObject& pressed) {
    if (held_ && &pressed == &object()) setState(ButtonState::Normal);
}

} // namespace platform
