#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/localization/KVOLocalizedLabel.h"
#include "platform/ui/Label.h"

#include <string>

/// Puts the text of a localization key into the label on its object, and again after every language change,
/// once the font manager has it registered. Without a font manager the label keeps the template's text.
class KVOFont : public KVOBehaviour, public KVOLocalizedLabel {
    MULVER_COMPONENT(KVOFont, KVOBehaviour)
public:
    /// Empty leaves the label's text alone.
    std::string localizeKey;
    platform::Ref<platform::Label> labelText;
    /// The text is in for the present language.
    bool wasInitialized = false;

    static void describe(platform::Describe<KVOFont>& d);

    void setNeedRefresh() override { wasInitialized = false; }
    void refreshText() override;

    void onCreated() override;
    void onStarted() override { refreshText(); }
};

class TulvoFont : public KVOFont {
    MULVER_COMPONENT(TulvoFont, KVOFont)
};
