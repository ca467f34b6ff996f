/*
 * Ties a UI button to scaling, sound and colour feedback on the same object. Creation looks up the
 * button and its widget and adds listeners to the button's hover, press and select events; those
 * listeners start scale tweens relative to a resting scale captured once, and recolour the first
 * child's icon and text. The wanted collider state is remembered, because it may be requested
 * before the button has finished its own set-up, and it is applied again at creation and at start.
 */
#include "framework/gui/KVOButton.h"

#include "framework/gui/KVOGuiSoundHooks.h"
#include "framework/logging/KVOLogController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(KVOButton)
MULVER_REGISTER_COMPONENT(TulvoButton)

void KVOButton::describe(platform::Describe<KVOButton>& d) {
    d.field("forceClearButtonColors", &KVOButton::forceClearButtonColors)
        .field("enableAutoSound", &KVOButton::enableAutoSound)
        .field("enableAutoColor", &KVOButton::enableAutoColor)
        .field("enableAutoBckColor", &KVOButton::enableAutoBckColor)
        .field("changeColorForChildren", &KVOButton::changeColorForChildren)
        .field("normalTextColor", &KVOButton::normalTextColor)
        .field("selectedTextColor", &KVOButton::selectedTextColor)
        .field("normalBckColor", &KVOButton::normalBckColor)
        .field("selectedBckColor", &KVOButton::selectedBckColor)
        .field("tweenTarget", &KVOButton::tweenTarget)
        .field("hover", &KVOButton::hover)
        .field("pressed", &KVOButton::pressed)
        .field("duration", &KVOButton::duration);
}

platform::Button* KVOButton::button() {
    if (!btnAction) btnAction = object().get<platform::Button>();
    return btnAction.get();
}

platform::Widget* KVOButton::collider() {
    if (!boxColider) boxColider = object().get<platform::Widget>();
    return boxColider.get();
}

void KVOButton::setCollider(bool on) {
    // Recorded even when no widget is found yet, so that the later set-up steps can apply it.
    colliderWanted_ = on;
    if (platform::Widget* box = collider()) box->receivesEvents = on;
}

void KVOButton::addOnClickDelegate(platform::Component* parent, const std::string& functionName) {
    platform::Button* btn = button();
    if (!btn || !parent) return;
    // Looked up before the old handlers are cleared: an unknown name logs an error and leaves the
    // existing click handlers working.
    const platform::HandlerInfo* handler = parent->classInfo().findHandler(functionName);
    if (!handler) {
        KVOLogController::loge("addOnClickDelegate - " + parent->classInfo().name + " has no handler " + functionName);
        return;
    }
    btn->onClick.clear();
    btn->onClick.addHandler(*parent, *handler);
}

void KVOButton::addOnClickDelegate(std::function<void()> clickAction) {
    if (platform::Button* btn = button()) btn->onClick.set(std::move(clickAction));
}

// Undoes both ways of disabling: the look, the component's enabled flag and the collider are all
// restored, whichever of them was switched off.
void KVOButton::enableBtn() {
    if (platform::Button* btn = button()) {
        btn->setIsEnabled(true);
        btn->setEnabled(true);
    }
    setCollider(true);
}

void KVOButton::disableBtn() {
    if (platform::Button* btn = button()) btn->setIsEnabled(false);
    setCollider(false);
}

void KVOButton::disableBtnWithoutCollision() {
    if (platform::Button* btn = button()) {
        btn->setIsEnabled(false);
        btn->setEnabled(false);
    }
}

void KVOButton::onCreated() {
    platform::Button* btn = button();
    collider();
    // Overwrites a target loaded through the described field: a plain KVOButton scales its own
    // object.
    tweenTarget = &object();
    if (object().childCount() > 0) {
        platform::SceneObject& first = object().child(0);
        icoButton = first.get<platform::UISprite>();
        txtButton = first.get<platform::Label>();
        if (changeColorForChildren) {
            if (icoButton) icoButton->color = normalTextColor;
            if (txtButton) txtButton->color = normalTextColor;
        }
        colourHooks_ = true;
        if (btn) {
            // The listeners hold a Ref instead of a bare this, so an event arriving after this
            // component is gone does nothing.
            platform::Ref<KVOButton> self(this);
            btn->onPress.add([self](bool state) {
                if (self) self->onSelectIco(self->object(), state);
            });
            btn->onSelect.add([self](bool state) {
                if (self) self->onSelectIco(self->object(), state);
            });
        }
    }
    if (btn && enableAutoBckColor) {
        btn->normalColor = normalBckColor;
        btn->pressedColor = selectedBckColor;
        btn->hoverColor = platform::Color::white();
    }
    // Comes after the background colours on purpose: with both flags set, white wins for all three
    // states.
    if (btn && forceClearButtonColors)
        btn->normalColor = btn->pressedColor = btn->hoverColor = platform::Color::white();
    hookScaleAndSound();
    onAwake();
}

// Adds listeners without removing earlier ones, so it must run once per button; a second call
// would double the click sound.
void KVOButton::hookScaleAndSound() {
    if (colliderWanted_) setCollider(*colliderWanted_);
    platform::Button* btn = button();
    if (!btn) return;
    platform::Ref<KVOButton> self(this);
    btn->onHover.add([self](bool over) {
        if (self) self->onHoverChange(over);
    });
    btn->onPress.add([self](bool isPressed) {
        if (self) self->onPressChange(isPressed);
    });
    btn->onSelect.add([self](bool selected) {
        // Selecting is a hover only under a game controller, which this game does not read.
        if (self && !selected) self->onHoverChange(false);
    });
}

void KVOButton::onStarted() {
    // The UI button makes its box hittable when it is created, which may come after a disable.
    if (colliderWanted_) setCollider(*colliderWanted_);
    firstUse();
}

// Captures the resting scale a single time. Reading it again during a tween would take a
// half-scaled size as the new rest, and the button would drift with each press.
void KVOButton::firstUse() {
    if (mStarted) return;
    if (!tweenTarget) tweenTarget = &object();
    mScale = tweenTarget->localScale();
    mStarted = true;
}

bool KVOButton::highlighted() const {
    platform::UIInput* input = platform::UIInput::current();
    return input && input->isHovered(object());
}

void KVOButton::tweenTo(platform::Vec2 factors) {
    if (!tweenTarget) return;
    auto& tween = platform::TweenScale::begin(*tweenTarget, duration, {mScale.x * factors.x, mScale.y * factors.y});
    tween.curve = platform::TweenCurve::EaseInOut;
}

void KVOButton::onHoverChange(bool over) {
    if (!enabled()) return;
    firstUse();
    tweenTo(over ? hover : platform::Vec2{1, 1});
}

void KVOButton::onPressChange(bool isPressed) {
    if (!enabled()) return;
    firstUse();
    if (isPressed) {
        tweenTo(pressed);
        if (enableAutoSound) KVOGuiSoundHooks::clickButton();
    } else {
        // A release over the button returns to the hover size, elsewhere to the resting size.
        tweenTo(highlighted() ? hover : platform::Vec2{1, 1});
    }
}

void KVOButton::onEnabled() {
    // Before the first use there is no captured scale to return to, so the first enable does
    // nothing.
    if (mStarted) onHoverChange(highlighted());
}

// Snaps back to rest instead of tweening. The running tween is also retargeted and stopped, so it
// cannot pull the scale away again.
void KVOButton::onDisabled() {
    if (!mStarted || !tweenTarget) return;
    if (auto* tween = tweenTarget->get<platform::TweenScale>()) {
        tween->to = mScale;
        tween->setEnabled(false);
    }
    tweenTarget->setLocalScale(mScale);
}

void KVOButton::onSelectIco(platform::SceneObject&, bool state) {
    // Checked at each event, not when hooking, so the flag can be changed while the button is in
    // use.
    if (!enableAutoColor) return;
    const platform::Color& color = state ? selectedTextColor : normalTextColor;
    if (icoButton) icoButton->color = color;
    if (txtButton) txtButton->color = color;
}

void KVOButton::onClickIco(platform::SceneObject&) {
    if (!enableAutoColor) return;
    if (icoButton) icoButton->color = normalTextColor;
    if (txtButton) txtButton->color = normalTextColor;
}

void KVOButton::onPointerClick(const platform::PointerEvent&) {
    // False when the object had no child at creation, and for TulvoButton, which never sets it.
    if (colourHooks_) onClickIco(object());
}

// Does not call the base version, so no colour listeners are added and a loaded tweenTarget is
// kept; firstUse falls back to the own object when there is none.
void TulvoButton::onCreated() {
    if (platform::Button* btn = button())
        btn->normalColor = btn->pressedColor = btn->hoverColor = platform::Color::white();
    collider();
    hookScaleAndSound();
    onAwake();
}
