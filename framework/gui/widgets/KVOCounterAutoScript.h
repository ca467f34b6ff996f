#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <cstdint>
#include <string>

/// A counter on the throttled base, wired at creation and again at start. Its `customUpdate` is left to
/// subclasses.
class KVOCounterAutoScript : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(KVOCounterAutoScript, KVOCustomTimeRefreshScript)
public:
    /// Always its own object's button.
    platform::Ref<platform::Button> btnCounter;
    platform::Ref<platform::Label> lValue;
    platform::Ref<platform::UISprite> lIco;
    /// Shown only while the counter can be pressed.
    platform::Ref<platform::SceneObject> icoClicable;
    static void describe(platform::Describe<KVOCounterAutoScript>& d);

    virtual void updateValue();
    virtual std::int64_t getValue() { return -1; }
    virtual std::string getImage() { return {}; }
    virtual bool isClicable() { return false; }

    void onCreated() override { createCounterScript(); }
    void onStarted() override { createCounterScript(); }

protected:
    void createCounterScript();
};
