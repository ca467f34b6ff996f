/*
 * Colours the backdrop and fades it in through one alpha tween, which is added on the first
 * switch-on and used again on later ones. `setAsDark` passes the final alpha to the fade through
 * `startAlpha`. Switching off stops the tween and rewinds it.
 */
#include "framework/gui/widgets/BackgroundDarkScript.h"

MULVER_REGISTER_COMPONENT(BackgroundDarkScript)

void BackgroundDarkScript::describe(platform::Describe<BackgroundDarkScript>& d) {
    d.field("isLightColor", &BackgroundDarkScript::isLightColor)
        .field("backgroundDarkColor", &BackgroundDarkScript::backgroundDarkColor)
        .field("backgroundLightColor", &BackgroundDarkScript::backgroundLightColor)
        .field("backgroundSprite", &BackgroundDarkScript::backgroundSprite);
}

void BackgroundDarkScript::setAsDark() {
    const platform::Color chosen = isLightColor ? backgroundLightColor : backgroundDarkColor;
    startAlpha = chosen.a;
    if (!backgroundSprite) backgroundSprite = object().get<platform::UISprite>();
    if (auto* sprite = backgroundSprite.get()) sprite->color = {chosen.r, chosen.g, chosen.b, 1};
}

void BackgroundDarkScript::onEnabled() {
    // Must come before the tween is set up, as it writes the `startAlpha` that `to` reads: with
    // the default colours the fade runs from 0 to 0.1.
    setAsDark();
    if (!alphaTween) alphaTween = &object().add<platform::TweenAlpha>();
    auto& tween = *alphaTween;
    tween.duration = 0.6f;
    tween.delay = 0;
    tween.from = 0;
    tween.to = startAlpha;
    tween.curve = platform::TweenCurve::EaseIn;
    tween.style = platform::TweenStyle::Once;
    // The backdrop fades in even while game time is paused.
    tween.ignoreTimeScale = true;
    tween.playForward();
    tween.resetToBeginning();
}

void BackgroundDarkScript::onDisabled() {
    if (auto* tween = alphaTween.get()) {
        tween->stopAllRoutines();
        tween->resetToBeginning();
    }
}
