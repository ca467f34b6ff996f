#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UISprite.h"

/// A dimming backdrop that fades in from transparent each time its object is switched on.
class BackgroundDarkScript : public KVOBehaviour {
    MULVER_COMPONENT(BackgroundDarkScript, KVOBehaviour)
public:
    bool isLightColor = false;
    platform::Color backgroundDarkColor = {0, 0, 0, 0.1f};
    platform::Color backgroundLightColor = {0, 0, 0, 0.1f};
    /// Its own sprite when not set.
    platform::Ref<platform::UISprite> backgroundSprite;
    platform::Ref<platform::TweenAlpha> alphaTween;
    float startAlpha = 1;

    static void describe(platform::Describe<BackgroundDarkScript>& d);

    /// Takes the chosen colour. Its alpha is the one the fade ends on: the sprite's colour is set opaque and
    /// the widget's alpha, which multiplies it, is faded.
    void setAsDark();

    void onEnabled() override;
    void onDisabled() override;
};
