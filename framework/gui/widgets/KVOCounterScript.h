#pragma once

#include "framework/behaviours/KVOFunctionsBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <cstdint>
#include <string>

/// A number with an optional icon and button; a subclass supplies the value, the icon and whether it can be
/// pressed, and calls `updateValue` whenever the value changes. It is wired once, at creation.
class KVOCounterScript : public KVOFunctionsBase {
    MULVER_COMPONENT(KVOCounterScript, KVOFunctionsBase)
public:
    /// Its own object's button when not set.
    platform::Ref<platform::Button> btnCounter;
    platform::Ref<platform::Label> lValue;
    platform::Ref<platform::UISprite> lIco;
    /// Shown only while the counter can be pressed.
    platform::Ref<platform::SceneObject> icoClicable;
    /// Read by nothing; kept for templates.
    bool clicable = true;

    static void describe(platform::Describe<KVOCounterScript>& d);

    virtual void updateValue();
    virtual std::int64_t getValue() { return -1; }
    /// The icon's sprite name; empty for none.
    virtual std::string getImage() { return {}; }
    virtual bool isClicable() { return false; }

    void onCreated() override { createCounterScript(); }

protected:
    KVOCounterScript() = default;
    void createCounterScript();
};

/// The plain counter placed in content.
class TulvoCounter : public KVOCounterScript {
    MULVER_COMPONENT(TulvoCounter, KVOCounterScript)
};
