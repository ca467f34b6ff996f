#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <optional>
#include <string>
#include <vector>

/// Shows the configured language's own name and flag, checked four times a second of real time.
class KVOButtonDefaultLanguageScript : public KVOCustomTimeRefreshScript {
    MULVER_COMPONENT(KVOButtonDefaultLanguageScript, KVOCustomTimeRefreshScript)
public:
    /// The language shown last; none at first.
    std::optional<std::string> prevStr;
    platform::Ref<platform::UISprite> icoFlag;
    platform::Ref<platform::Label> tvText;
    /// Named "flag" + the language's code.
    std::vector<platform::SpriteName> flagSprites;

    static void describe(platform::Describe<KVOButtonDefaultLanguageScript>& d);

    /// Does nothing without a configuration or when the language shown is still the configured one.
    void initButton();
    std::optional<platform::SpriteName> findFlagForName(const std::string& code) const;

    void customUpdate() override;
    void onCreated() override;
};

/// Set once, at creation: its own empty steps stand in for the throttled refresh.
class TulvoShowDefaultLanguageScript : public KVOButtonDefaultLanguageScript {
    MULVER_COMPONENT(TulvoShowDefaultLanguageScript, KVOButtonDefaultLanguageScript)
public:
    void onStarted() override {}
    void onFrame() override {}
};
